// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/ResultsExport.h"
#include "core/results/ResultsCsv.h"
#include "core/platform/Clock.h"
#include "core/platform/Services.h"
#include "ui/widgets/Export.h"

namespace ResultsExport {
namespace {

// Builds the file name the save dialog proposes, from the given name and the day's date.
QString proposed(const Services &services, const QString &name)
{
    // The date comes from the services' clock when one is set, and otherwise from the system date.
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    return ResultsCsv::proposedFileName(name, today);
}

} // namespace

bool exportClass(QWidget *parent, const Services &services, const QString &className)
{
    // The lambda captures className by reference and is handed to Export::toSpreadsheet, so the
    // CSV bytes for the class are built only when that lambda is called.
    return Export::toSpreadsheet(parent, services, proposed(services, className),
                                   [&] { return ResultsCsv::forClass(className).bytes; });
}

bool exportPupil(QWidget *parent, const Services &services, const QString &className,
                 const QString &pupil, const PupilScores &scores)
{
    // Same path as exportClass, but the proposed name uses the pupil's name, and the bytes come
    // from the scores already read by the caller, with the class name passed along.
    return Export::toSpreadsheet(parent, services, proposed(services, pupil), [&] {
        return ResultsCsv::forPupil(className, pupil, scores).bytes;
    });
}

} // namespace ResultsExport
