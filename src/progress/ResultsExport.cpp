// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ResultsExport.h"
#include "data/ResultsCsv.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include <QDir>
#include <functional>

namespace ResultsExport {
namespace {

bool save(QWidget *parent, const Services &services, const QString &name,
          const std::function<ResultsCsv::Document()> &make)
{
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    const QString proposed = QDir::current().filePath(ResultsCsv::proposedFileName(name, today));
    const QString path = services.messages->saveFile(
        parent, QStringLiteral("Exporter les résultats pour un tableur"), proposed,
        QStringLiteral("Tableur, séparateur point-virgule (*.csv)"));
    if (path.isEmpty())
        return false;
    const ResultsCsv::Document doc = make();
    if (ResultsCsv::save(path, doc.bytes) != TextFile::WriteStatus::Ok) {
        services.messages->error(parent, QStringLiteral("Le fichier %1 n'a pas pu être écrit : "
                                                        "vérifiez que le dossier accepte des "
                                                        "fichiers et qu'il reste de la place.")
                                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace

bool exportClass(QWidget *parent, const Services &services, const QString &className)
{
    return save(parent, services, className, [&] { return ResultsCsv::forClass(className); });
}

bool exportPupil(QWidget *parent, const Services &services, const QString &className,
                 const QString &pupil, const PupilScores &scores)
{
    return save(parent, services, pupil,
                [&] { return ResultsCsv::forPupil(className, pupil, scores); });
}

} // namespace ResultsExport
