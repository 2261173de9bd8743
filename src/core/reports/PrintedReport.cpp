// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reports/PrintedReport.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultsFiles.h"
#include "core/results/ResultRecord.h"
#include "core/store/TextFile.h"
#include "core/levels/LevelTable.h"
#include "core/platform/Printer.h"
#include "core/store/DataFiles.h"
#include <QLocale>

namespace PrintedReport {
namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

// Both headers share their columns; only the last word differs. Built from
// its parts so that no editor can trim or merge the runs of spaces.
QString columnHeader(const QString &lastColumn)
{
    // Column widths are worked out from the parts: 7 + 6 + 21 + 5 + 44 + 4 + 47 = 134 characters
    // before the last word, so "Critère" gives 141 and "Tables" gives 140.
    return QString(7, u' ') + QStringLiteral("Niveau") + QString(21, u' ')
           + QStringLiteral("Score") + QString(44, u' ') + QStringLiteral("Date")
           + QString(47, u' ') + lastColumn;
}

QString heading(const QString &pupil)
{
    return QStringLiteral("Résultats de ") + pupil;
}

// The results file of a listed pupil, or nothing when the name could reach
// outside the working folder or one of the program's own files.
using ResultsFiles::existingResultsFile;

// A finished document always counts as sent; whatever endDoc returns becomes the note for the
// teacher.
Outcome finish(Printer &printer)
{
    return {true, printer.endDoc()};
}

} // namespace

QString pupilHeader()
{
    return columnHeader(QStringLiteral("Critère"));
}

QString levelHeader()
{
    return columnHeader(QStringLiteral("Tables"));
}

QString levelTitle(const QString &typed)
{
    // The comparison is exact, so "3" finds level 3 but "03", " 3" or "3.0" find nothing.
    for (int n = 1; n <= Levels::Count; ++n)
        if (typed == QString::number(n))
            return Levels::level(n).title;
    return QString();
}

double leadingNumber(const QString &typed)
{
    qsizetype i = 0;
    // Only spaces and tabs are skipped. An optional sign is kept, then digits, an optional '.' and
    // more digits. "1e3" stops at 'e' and gives 1.
    while (i < typed.size() && (typed[i] == u' ' || typed[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < typed.size() && (typed[i] == u'+' || typed[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // The check below 128 keeps only ASCII 0-9, since isDigit also accepts digits from other
    // scripts.
    while (i < typed.size() && typed[i].isDigit() && typed[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < typed.size() && typed[i] == u'.') {
        ++i;
        while (i < typed.size() && typed[i].isDigit() && typed[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // A sign or a dot with no digit, such as "+" or ".", reads as 0.
    if (digits == 0)
        return 0;
    QString number = typed.mid(start, i - start);
    // "7." becomes "7" before conversion; the C locale always reads '.' as the decimal point.
    if (number.endsWith(u'.'))
        number.chop(1);
    return QLocale::c().toDouble(number);
}

bool levelAccepted(const QString &typed)
{
    const double value = leadingNumber(typed);
    // Accepting a value is not the same as finding a level: "3.7" passes here, but levelTitle
    // gives nothing for it, so printLevel prints "Ce niveau n'existe pas !".
    return value >= 1 && value <= 10;
}

Outcome printPupil(Printer &printer, const QString &pupil)
{
    // An empty name skips the file lookup; with no file, the default Outcome (not sent, no note)
    // is returned and nothing reaches the printer.
    const auto file = pupil.isEmpty() ? std::nullopt : existingResultsFile(pupil);
    if (!file)
        return {};
    const QStringList records = TextFile::readLines(*file);

    printer.setFontName(kTimes);
    printer.setFontSize(14);
    printer.printLine(QString());
    printer.setUnderline(true);
    printer.printLine(heading(pupil));
    printer.printLine(QString());
    printer.setFontSize(10);
    printer.setUnderline(false);
    printer.printLine(pupilHeader());
    // Records are printed in the fixed-pitch Courier so that their columns line up under the
    // header.
    printer.setFontName(kCourier);
    printer.setFontSize(12);
    for (const QString &record : records)
        printer.printLine(record);
    return finish(printer);
}

Outcome printLevel(Printer &printer, const QString &className, const QString &typed)
{
    printer.printLine(QString());
    printer.setFontName(kTimes);
    printer.setFontSize(16);
    printer.setUnderline(true);
    printer.setItalic(true);
    // printText leaves the title to follow on the same line; a typed text with no level still ends
    // a sent document after the message.
    printer.printText(typed + QStringLiteral("   "));
    const QString title = levelTitle(typed);
    if (title.isEmpty()) {
        printer.printLine(QStringLiteral("Ce niveau n'existe pas !"));
        return finish(printer);
    }
    printer.printLine(title);
    printer.setUnderline(false);
    printer.setFontSize(12);
    printer.printLine(QString());
    printer.setItalic(false);
    printer.setBold(true);
    printer.printLine(QString());
    printer.setBold(false);
    printer.setFontSize(10);
    printer.printLine(levelHeader());

    const auto listName = DataFiles::pupilListFile(className);
    // Without a pupil list file, the document holds only the level heading and the column header.
    if (!listName || !TextFile::exists(*listName))
        return finish(printer);

    const QStringList pupils = TextFile::readLines(*listName);
    for (const QString &pupil : pupils) {
        printer.setFontName(kTimes);
        printer.setFontSize(14);
        printer.printLine(QString());
        printer.setUnderline(true);
        printer.printLine(heading(pupil));
        printer.setFontName(kCourier);
        printer.setFontSize(12);
        printer.setUnderline(false);
        // A listed pupil still gets a heading when no results file is found, but no records under
        // it.
        const auto file = existingResultsFile(pupil);
        if (!file)
            continue;
        const QStringList records = TextFile::readLines(*file);
        for (const QString &record : records)
            if (ResultRecord::levelField(record) == typed)
                printer.printLine(record);
    }
    return finish(printer);
}

} // namespace PrintedReport
