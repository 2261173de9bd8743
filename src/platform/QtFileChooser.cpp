// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtFileChooser.h"
#include <QDir>
#include <QFileDialog>

namespace {
QString filter()
{
    // Text files first, with a choice of any file.
    return QStringLiteral("Fichiers texte (*.txt);;Tous les fichiers (*)");
}
} // namespace

QString QtFileChooser::openFile(QWidget *parent, const QString &title)
{
    // Both dialogs start in the home folder; QFileDialog gives an empty string when the user
    // cancels.
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter());
}

QString QtFileChooser::saveFile(QWidget *parent, const QString &title, const QString &proposed)
{
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(proposed), filter());
}
