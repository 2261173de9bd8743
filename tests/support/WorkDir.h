// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary working folder, made current for the life of the test.
class WorkDir
{
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }

    static void writeBytes(const QString &name, const QByteArray &bytes);
    static QByteArray readBytes(const QString &name);
    // Lines encoded in Windows-1252, each followed by CR LF.
    static void writeLines(const QString &name, const QStringList &lines);

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
