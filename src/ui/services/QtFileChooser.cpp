// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/QtFileChooser.h"
#include <QDir>
#include <QFileDialog>

namespace {
QString filter()
{
    return QStringLiteral("Fichiers texte (*.txt);;Tous les fichiers (*)");
}

// Qt's own dialog, which speaks French with the program's translation
// whatever the desktop's language, as the program's other file dialog.
constexpr QFileDialog::Options kOptions = QFileDialog::DontUseNativeDialog;
} // namespace

QString QtFileChooser::openFile(QWidget *parent, const QString &title)
{
    return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter(), nullptr, kOptions);
}

QString QtFileChooser::saveFile(QWidget *parent, const QString &title, const QString &proposed)
{
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(proposed), filter(),
                                        nullptr, kOptions);
}
