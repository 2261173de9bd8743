// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Every file under a folder, by relative path, with its bytes: two
// snapshots compare equal only when nothing was created, deleted or changed.
inline QMap<QString, QByteArray> folderSnapshot(const QString &root = QStringLiteral("."))
{
    QMap<QString, QByteArray> files;
    const QDir base(QDir(root).canonicalPath());
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(base.relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}
