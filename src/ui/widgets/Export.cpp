// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Export.h"
#include "core/classroom/MenuTable.h"
#include "core/store/TextFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Services.h"
#include <QDir>

namespace Export {

QString spreadsheetCaption()
{
    // The caption is read from the menu table's row for the export command, taken as UTF-8, so
    // that every export button and menu item carries the same words.
    return QString::fromUtf8(MenuTable::row(MenuTable::Command::ExportResults).caption);
}

QString savedText(const QString &path)
{
    return QStringLiteral("Enregistré dans « %1 ».").arg(QDir::toNativeSeparators(path));
}

bool toSpreadsheet(QWidget *parent, const Services &services, const QString &proposedName,
                   const std::function<QByteArray()> &make)
{
    const QString path = services.messages->saveFile(
        parent, QStringLiteral("Exporter pour un tableur"), QDir::current().filePath(proposedName),
        QStringLiteral("Tableur, séparateur point-virgule (*.csv)"));
    // An empty path means the dialog was closed without a choice: nothing is written and no
    // message is shown.
    if (path.isEmpty())
        return false;
    // make runs only once a path has been chosen, so no bytes are built for a cancelled export;
    // any status other than Ok counts as a failure.
    if (TextFile::rewriteBytes(path, make()) != TextFile::WriteStatus::Ok) {
        services.messages->error(parent, QStringLiteral("Le fichier %1 n'a pas pu être écrit : "
                                                        "vérifiez que le dossier accepte des "
                                                        "fichiers et qu'il reste de la place.")
                                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Only a file written whole reaches this notice, which gives its path in the platform's own
    // separators.
    services.messages->notice(parent, QStringLiteral("Clignomot"), savedText(path));
    return true;
}

} // namespace Export
