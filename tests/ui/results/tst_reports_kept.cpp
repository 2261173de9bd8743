// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "WorkDir.h"
#include "core/results/ResultRecord.h"
#include "ui/services/QtPrinter.h"
#include "core/reports/PrintedReport.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QAction>
#include "tst_reports_pdf.h"
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

// The real printer on a computer without a printer: the report is kept as a
// PDF in the working folder, and the PDF holds the page as it would print.
class TestReportsKept : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keptInTheWorkingFolder();
    void pupilReportLayout();
    void levelReportLayout();
    void nothingPrintedNothingKept();
    void withoutThePrintPlugin();

private:
    QTemporaryDir m_noServer;
};

namespace {

const QDateTime kWhen(QDate(2026, 12, 12), QTime(21, 30, 5));

QStringList longResults(int count)
{
    QStringList records;
    for (int i = 0; i < count; ++i)
        records.append(ResultRecord::format(QString::number(i % 10 + 1), i,
                                            QDate(2007, 1, 1).addDays(i),
                                            ResultRecord::speedText(i % 2)));
    return records;
}

QStringList simplified(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out.append(l.simplified());
    return out;
}

const PdfText::Word *find(const QList<PdfText::Word> &words, const QString &text, int nth = 0)
{
    for (const auto &w : words)
        if (w.text == text && nth-- == 0)
            return &w;
    return nullptr;
}

// 10 mm, the least margin the printer leaves, in points.
constexpr double kMargin = 10 / 25.4 * 72;

} // namespace

void TestReportsKept::initTestCase()
{
    // A print server that cannot be reached: this computer has no printer,
    // whatever the machine running the test has.
    qputenv("CUPS_SERVER", m_noServer.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    QVERIFY2(PdfText::toolsPresent(), "poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm) is needed");
}

void TestReportsKept::keptInTheWorkingFolder()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), longResults(3));
    QtPrinter printer([] { return kWhen; }, testPluginFolders());

    const QString name = QStringLiteral("Impression Clignomot du 12-12-2026 à 21h30.pdf");
    QCOMPARE(QtPrinter::keptFileName(kWhen), name);
    const auto first = PrintedReport::printPupil(printer, QStringLiteral("Eleve1"));
    QVERIFY(first.sent);
    QCOMPARE(first.note,
             QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur. Le document a été "
                            "enregistré dans le fichier « %1 », dans le dossier « %2 ».")
                 .arg(name, QDir::toNativeSeparators(QDir::currentPath())));
    QVERIFY(WorkDir::readBytes(name).startsWith("%PDF"));

    // A second report in the same minute keeps the first one.
    const auto second = PrintedReport::printPupil(printer, QStringLiteral("Eleve1"));
    const QString secondName = QStringLiteral("Impression Clignomot du 12-12-2026 à 21h30 (2).pdf");
    QVERIFY2(second.note.contains(QStringLiteral("« %1 »").arg(secondName)), qPrintable(second.note));
    QVERIFY(WorkDir::readBytes(secondName).startsWith("%PDF"));
    QVERIFY(WorkDir::readBytes(name).startsWith("%PDF"));
    QCOMPARE(QDir().entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
}

void TestReportsKept::pupilReportLayout()
{
    WorkDir dir;
    const QStringList records = longResults(80);
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), records);
    QtPrinter printer([] { return kWhen; }, testPluginFolders());
    PrintedReport::printPupil(printer, QStringLiteral("Eleve1"));
    const QString pdf = QtPrinter::keptFileName(kWhen);

    // Every line in its order, the records running onto a second page.
    QCOMPARE(PdfText::pages(pdf), 2);
    QStringList lines = PdfText::lines(pdf);
    const qsizetype pageBreak = lines.indexOf(QStringLiteral("<page>"));
    QVERIFY(pageBreak > 40);
    QCOMPARE(lines.takeLast(), QStringLiteral("<page>"));
    lines.removeAt(pageBreak);
    QCOMPARE(lines, QStringList({QStringLiteral("Résultats de Eleve1"),
                                 QStringLiteral("Niveau Score Date Critère")})
                        + simplified(records));

    const QStringList fonts = PdfText::fonts(pdf);
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts.join(u',')));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts.join(u',')));

    const auto words = PdfText::words(pdf);
    // Lines start at the left margin: the heading at once, the header after
    // seven spaces of Times 10 point (2.5 pt each).
    const auto *heading = find(words, QStringLiteral("Résultats"));
    QVERIFY(heading);
    QVERIFY(qAbs(heading->xMin - kMargin) < 0.5);
    const auto *niveau = find(words, QStringLiteral("Niveau"));
    QVERIFY(niveau);
    QVERIFY2(qAbs(niveau->xMin - (kMargin + 7 * 2.5)) < 0.5, qPrintable(QString::number(niveau->xMin)));
    // Records in Courier New 12 point: every character 7.2 pt wide.
    const auto *date = find(words, QStringLiteral("11/01/2007")); // score 10: the date in column 25
    QVERIFY(date);
    QVERIFY2(qAbs(date->xMax - date->xMin - 72) < 0.5, qPrintable(QString::number(date->xMax - date->xMin)));
    QVERIFY(qAbs(date->xMin - (kMargin + 24 * 7.2)) < 0.5);
    // The second page starts at its top margin.
    const auto last = std::find_if(words.cbegin(), words.cend(), [](const auto &w) { return w.page == 2; });
    QVERIFY(last != words.cend());
    QVERIFY(last->yMin < kMargin + 14);
}

void TestReportsKept::levelReportLayout()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Eleve1")});
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), longResults(10));
    QtPrinter printer([] { return kWhen; }, testPluginFolders());
    PrintedReport::printLevel(printer, QStringLiteral("CM1"), QStringLiteral("4"));
    const QString pdf = QtPrinter::keptFileName(kWhen);

    QCOMPARE(PdfText::lines(pdf),
             (QStringList{QStringLiteral("4 Trouver un mot parmi 12 mots de même longueur (première "
                                         "lettre différente)"),
                          QStringLiteral("Niveau Score Date Tables"),
                          QStringLiteral("Résultats de Eleve1"), longResults(10).at(3).simplified(),
                          QStringLiteral("<page>")}));
    QVERIFY(PdfText::fonts(pdf).contains(QStringLiteral("LiberationSerif-Italic")));

    // The typed level and its title share one line.
    const auto words = PdfText::words(pdf);
    const auto *level = find(words, QStringLiteral("4"));
    const auto *title = find(words, QStringLiteral("Trouver"));
    QVERIFY(level && title);
    QVERIFY(qAbs(level->xMin - kMargin) < 0.5);
    QVERIFY(qAbs(level->yMin - title->yMin) < 0.5);
    QVERIFY(title->xMin > level->xMax);
}

void TestReportsKept::nothingPrintedNothingKept()
{
    WorkDir dir;
    QtPrinter printer([] { return kWhen; }, testPluginFolders());
    printer.setFontName(QStringLiteral("Courier New"));
    QCOMPARE(printer.endDoc(), QString());
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
}

void TestReportsKept::withoutThePrintPlugin()
{
    // A computer where the print plugin was not installed: the teacher's
    // report is kept as a PDF all the same, and the notice says why.
    QTemporaryDir noPlugins;
    QtPrinter printer([] { return kWhen; }, {noPlugins.path()});
    ProgramFixture f([&](TestServices &ts) { ts.services.printer = &printer; });
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), longResults(3));
    f.start();
    f.classroom().setClassName(QStringLiteral("CM1"));
    f.classroom().setPupilName(QStringLiteral("Eleve1"));
    f.classroom().rightPassword();
    f.item("mnuImpRésultElèveChoisi")->trigger();

    const QString name = QtPrinter::keptFileName(kWhen);
    QCOMPARE(f.ts.messages.shown.size(), 2); // "L'imprimante est-elle prête ?", then the notice
    QCOMPARE(f.ts.messages.shown.last().kind, QStringLiteral("notice"));
    QCOMPARE(f.ts.messages.shown.last().text,
             QStringLiteral("Clignomot ne peut pas imprimer sur cet ordinateur : le module "
                            "« libclignomot_print.so » est introuvable dans le dossier « %1 ». Le "
                            "document a été enregistré dans le fichier « %2 », dans le dossier "
                            "« %3 ».")
                 .arg(QDir::toNativeSeparators(noPlugins.path()), name,
                      QDir::toNativeSeparators(QDir::currentPath())));
    QCOMPARE(PdfText::lines(name),
             QStringList({QStringLiteral("Résultats de Eleve1"),
                          QStringLiteral("Niveau Score Date Critère")})
                 + simplified(longResults(3)) + QStringList{QStringLiteral("<page>")});
}

QTEST_MAIN(TestReportsKept)
#include "tst_reports_kept.moc"
