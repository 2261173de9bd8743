// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"
#include "core/store/TextFile.h"
#include <QDir>
#include <QFile>

WorkDir::WorkDir() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

WorkDir::~WorkDir()
{
    // This body runs before m_dir is destroyed, so the old folder is current again when the
    // temporary one is removed.
    QDir::setCurrent(m_previous);
}

void WorkDir::writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray WorkDir::readBytes(const QString &name)
{
    QFile file(name);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorkDir::writeLines(const QString &name, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextFile::encode(line) + "\r\n";
    writeBytes(name, bytes);
}
