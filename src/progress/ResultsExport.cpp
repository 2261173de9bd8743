// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ResultsExport.h"
#include "data/ResultsCsv.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "widgets/Export.h"

namespace ResultsExport {
namespace {

// The injected clock, when present, dates the proposed file name; otherwise the system date is
// used.
QString proposed(const Services &services, const QString &name)
{
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    return ResultsCsv::proposedFileName(name, today);
}

} // namespace

bool exportClass(QWidget *parent, const Services &services, const QString &className)
{
    // The CSV bytes come from a lambda handed to toSpreadsheet. It captures by reference, so it is
    // valid only during this call.
    return Export::toSpreadsheet(parent, services, proposed(services, className),
                                   [&] { return ResultsCsv::forClass(className).bytes; });
}

bool exportPupil(QWidget *parent, const Services &services, const QString &className,
                 const QString &pupil, const PupilScores &scores)
{
    // The pupil's CSV is built from the scores passed in, the same ones the window already shows.
    return Export::toSpreadsheet(parent, services, proposed(services, pupil), [&] {
        return ResultsCsv::forPupil(className, pupil, scores).bytes;
    });
}

} // namespace ResultsExport
