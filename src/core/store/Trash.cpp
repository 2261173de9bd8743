// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/Trash.h"
#include "core/store/TextFile.h"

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
    return place(name, [](const QString &from, const QString &to) {
        // Never over a copy kept earlier in the same minute.
        return !TextFile::exists(to) && !TextFile::isFolder(to)
               && TextFile::rewriteBytes(to, TextFile::readRaw(from)) == TextFile::WriteStatus::Ok;
    });
}

bool Trash::place(const QString &name, bool (*put)(const QString &from, const QString &to))
{
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString sub = slash < 0 ? QString() : name.left(slash + 1);
    const QString file = name.mid(slash + 1);
    const QString folder = m_folder + u'/' + sub;
    if (!TextFile::makeFolder(folder))
        return false;
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString stem = dot > 0 ? file.left(dot) : file;
    const QString extension = dot > 0 ? file.mid(dot) : QString();
    // Another deletion in the same minute may have kept a file of that name.
    for (int n = 1; n < 1000; ++n) {
        const QString kept = n == 1 ? file : stem + QStringLiteral(" (%1)").arg(n) + extension;
        if (put(name, folder + kept)) {
            m_last = folder + kept;
            return true;
        }
        if (!TextFile::exists(name))
            return false;
    }
    return false;
}
