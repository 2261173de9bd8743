// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// What a deletion takes away is kept, not destroyed: each deletion moves its
// files into a folder of "Corbeille" named after the minute it happened, so
// that a teacher can bring a file back by moving it out again. The program
// itself never reads that folder.
class Trash
{
public:
    explicit Trash(const QDateTime &when);

    static QString folderName();
    // "Corbeille/<JJ-MM-AAAA HHhMM>".
    QString folder() const { return m_folder; }

    // Moves the file (a name relative to the working folder, subfolder kept)
    // into the deletion's folder; a name already taken there gets " (2)",
    // " (3)"… before its extension. False when the file stays where it was.
    bool take(const QString &name);
    // Keeps a copy of the file as it is now, named as take() would name it,
    // before a change rewrites the file: the old version can be brought
    // back the same way. True when there is no file to keep.
    bool keepCopy(const QString &name);
    // Where the last file taken or copied went.
    QString lastPlaced() const { return m_last; }

    // The name take() or keepCopy() would give the file now, never one
    // already handed out by this call: a change written down before its
    // steps names each place in advance.
    QString reserve(const QString &name);

private:
    bool place(const QString &name, bool (*put)(const QString &from, const QString &to));
    // The folder inside the Corbeille for the file's subfolder, and its
    // candidate names, " (2)", " (3)"… before the extension.
    QString candidate(const QString &name, int n) const;

    QString m_folder;
    QString m_last;
    QStringList m_reserved;
};
