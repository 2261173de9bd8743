// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Export.h"
#include "data/TextFile.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include <QDir>

namespace Export {

QString spreadsheetCaption()
{
    return QStringLiteral("E&xporter pour un tableur…");
}

QString savedText(const QString &path)
{
    return QStringLiteral("Enregistré dans « %1 ».").arg(QDir::toNativeSeparators(path));
}

// Returns true only once the file is written and a notice names its path; a cancelled dialog
// (empty path) or a failed write returns false, the latter after an error message.
bool toSpreadsheet(QWidget *parent, const Services &services, const QString &proposedName,
                   const std::function<QByteArray()> &make)
{
    // The dialog proposes the given name in the current directory.
    const QString path = services.messages->saveFile(
        parent, QStringLiteral("Exporter pour un tableur"), QDir::current().filePath(proposedName),
        QStringLiteral("Tableur, séparateur point-virgule (*.csv)"));
    if (path.isEmpty())
        return false;
    // make runs only after a path is chosen, so nothing is built when the user cancels; any status
    // other than Ok counts as failure.
    if (TextFile::rewriteBytes(path, make()) != TextFile::WriteStatus::Ok) {
        services.messages->error(parent, QStringLiteral("Le fichier %1 n'a pas pu être écrit : "
                                                        "vérifiez que le dossier accepte des "
                                                        "fichiers et qu'il reste de la place.")
                                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    services.messages->notice(parent, QStringLiteral("Clignomot"), savedText(path));
    return true;
}

} // namespace Export
