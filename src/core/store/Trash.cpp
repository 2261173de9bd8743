// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/Trash.h"
#include "core/store/TextFile.h"
#include <QFileInfo>

// Every file this Trash places goes under one folder, "Corbeille/" followed by the minute in the
// form dd-MM-yyyy HHhmm, fixed once here.
Trash::Trash(const QDateTime &when)
    : m_folder(folderName() + u'/' + when.toString(QStringLiteral("dd-MM-yyyy HH'h'mm")))
{
}

QString Trash::folderName()
{
    return QStringLiteral("Corbeille");
}

bool Trash::take(const QString &name)
{
    return place(name, &TextFile::moveTo);
}

bool Trash::keepCopy(const QString &name)
{
    if (!TextFile::exists(name))
        return true;
    // The lambda captures nothing, so it converts to the function pointer place() takes. It
    // refuses a name that is already a file or a folder, so place() moves on to the next number.
    return place(name, [](const QString &from, const QString &to) {
        // Never over a copy kept earlier in the same minute.
        return !TextFile::exists(to) && !TextFile::isFolder(to)
               && TextFile::rewriteBytes(to, TextFile::readRaw(from)) == TextFile::WriteStatus::Ok;
    });
}

QString Trash::candidate(const QString &name, int n) const
{
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString sub = slash < 0 ? QString() : name.left(slash + 1);
    const QString file = name.mid(slash + 1);
    // For "notes/liste.txt", n = 1 gives "<folder>/notes/liste.txt" and n = 3 gives
    // "<folder>/notes/liste (3).txt". With dot > 0, a name such as ".cfg" has no extension and
    // becomes ".cfg (2)".
    if (n == 1)
        return m_folder + u'/' + sub + file;
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString stem = dot > 0 ? file.left(dot) : file;
    const QString extension = dot > 0 ? file.mid(dot) : QString();
    return m_folder + u'/' + sub + stem + QStringLiteral(" (%1)").arg(n) + extension;
}

QString Trash::reserve(const QString &name)
{
    // A name is handed out only once per Trash, through m_reserved, and nothing is made on disk.
    // When all 999 candidates are taken, the result is empty.
    for (int n = 1; n < 1000; ++n) {
        const QString kept = candidate(name, n);
        if (!m_reserved.contains(kept) && !TextFile::exists(kept) && !TextFile::isFolder(kept)) {
            m_reserved.append(kept);
            return kept;
        }
    }
    return QString();
}

bool Trash::place(const QString &name, bool (*put)(const QString &from, const QString &to))
{
    // Every candidate shares this parent folder, because only the file name changes with n.
    if (!TextFile::makeFolder(QFileInfo(candidate(name, 1)).path()))
        return false;
    // Another deletion in the same minute may have kept a file of that name.
    for (int n = 1; n < 1000; ++n) {
        const QString kept = candidate(name, n);
        if (put(name, kept)) {
            // Remembered for lastPlaced().
            m_last = kept;
            return true;
        }
        // While the source is still there, a failed put is treated as a clash and the next number
        // is tried. Once the source is gone, placing stops with false.
        if (!TextFile::exists(name))
            return false;
    }
    return false;
}
