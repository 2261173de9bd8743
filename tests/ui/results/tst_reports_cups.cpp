// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "WorkDir.h"
#include "core/results/ResultRecord.h"
#include "ui/services/QtPrinter.h"
#include "core/reports/PrintedReport.h"
#include "tst_reports_pdf.h"
#include <QImage>
#include <QPrinterInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <pwd.h>
#include <unistd.h>

// Both reports printed through a real CUPS queue. The test runs its own
// cupsd on a private socket, with a cups-pdf queue as the default printer.
// Each report is printed twice: once while the queue refuses jobs, which
// keeps the very document in the working folder, and once for real. The kept
// document is read as text; the page that cups-pdf wrote must carry the same
// lines at the same places. (cups-pdf goes through PostScript, which loses
// the character map of the fonts Qt embeds: its output can be seen but not
// read back as text.) When CUPS cannot start here the test says so by
// skipping.
class TestReportsCups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void pupilReportOnPaper();
    void levelReportOnPaper();

private:
    bool startCupsd(QString *why);
    // Prints the report refused, then accepted: the kept document and the
    // document cups-pdf wrote.
    void printTwice(const std::function<PrintedReport::Outcome(Printer &)> &report, QString *kept,
                    QString *printed);
    QString waitForPdf();
    static QString run(const QString &program, const QStringList &args, int *exitCode = nullptr);

    // Root of the private CUPS server: configuration, spool, cache, state and logs all live under
    // it.
    QTemporaryDir m_server;
    QProcess m_cupsd;
    // The folder cups-pdf writes into; m_outDirExisted records whether it existed before the test,
    // so cleanupTestCase removes only a folder the test caused.
    QString m_outDir;
    bool m_outDirExisted = true;
    // PDF names already present in m_outDir before the accepted print, plus each one waitForPdf
    // has claimed, so an older file is never taken for the new one.
    QSet<QString> m_before;
    QString m_jobTitle;
    // Counts print runs so every job title, and so every cups-pdf file name, differs within one
    // test process.
    int m_jobs = 0;
    // cups-pdf files made by the current test, removed in cleanup.
    QStringList m_made;
};

namespace {

const QString kQueue = QStringLiteral("ClignomotTest");
// Both printers get this fixed clock, so the kept file's name can be worked out beforehand with
// keptFileName.
const QDateTime kWhen(QDate(2026, 12, 12), QTime(21, 30));

QString firstExisting(const QStringList &paths)
{
    for (const QString &p : paths)
        if (QFileInfo::exists(p))
            return p;
    // An empty result means none of the paths exists; the caller skips in that case.
    return QString();
}

QString sbin(const QString &tool)
{
    // Daemons and admin tools are searched for in the system binary folders, which may be missing
    // from PATH; an empty result means not found.
    return QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                 QStringLiteral("/usr/bin")});
}

QStringList records(int count)
{
    // Record i has level i % 10 + 1, score 100 - i and the first date plus i days, and the speed
    // text alternates. For example, records 3, 13 and 23 are all level 4, with scores 97, 87 and
    // 77.
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(ResultRecord::format(QString::number(i % 10 + 1), 100 - i,
                                        QDate(2007, 3, 1).addDays(i),
                                        ResultRecord::speedText(i % 2)));
    return out;
}

QSet<QString> pdfsIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.cbegin(), names.cend());
}

QStringList simplified(const QStringList &lines)
{
    // Record fields are padded with runs of spaces, while the PDF text reader gives single spaces,
    // so records are compared after simplified().
    QStringList out;
    for (const QString &l : lines)
        out.append(l.simplified());
    return out;
}

// The folder cups-pdf writes into for this user ("Out" of its settings).
QString cupsPdfOut()
{
    // Without a settings file or an "Out" line, the folder is the home PDF folder; when several
    // "Out" lines appear, the last one wins.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray &raw : conf.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1String("Out ")) || line.startsWith(QLatin1String("Out\t")))
                out = line.mid(4).trimmed();
        }
    }
    // ${HOME} and ${USER} are filled in from the effective user's password entry. With no entry,
    // the home path falls back to QDir::homePath and the user becomes empty.
    const passwd *pw = getpwuid(geteuid());
    const QString home = pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath();
    out.replace(QLatin1String("${HOME}"), home);
    out.replace(QLatin1String("${USER}"), pw ? QString::fromLocal8Bit(pw->pw_name) : QString());
    return out;
}

// Courier New 12 point: every character of a record is 7.2 pt wide.
void checkCourierRecords(const QString &pdf, const QString &date)
{
    // The given date is ten characters wide, so at 7.2 pt each its word must span 72 pt, within
    // 0.5 pt.
    const auto words = PdfText::words(pdf);
    const auto it = std::find_if(words.cbegin(), words.cend(),
                                 [&](const auto &w) { return w.text == date; });
    QVERIFY2(it != words.cend(), qPrintable(date));
    QVERIFY2(qAbs(it->xMax - it->xMin - 72) < 0.5, qPrintable(QString::number(it->xMax - it->xMin)));
    const QStringList fonts = PdfText::fonts(pdf);
    // The embedded fonts must include LiberationMono and LiberationSerif.
    QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts.join(u',')));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts.join(u',')));
}

} // namespace

QString TestReportsCups::run(const QString &program, const QStringList &args, int *exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Waits up to 60 seconds. The exit code becomes -1 when the process did not finish or did not
    // exit normally, and the merged output read so far is returned either way.
    const bool done = p.waitForFinished(60000);
    if (exitCode)
        *exitCode = done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

bool TestReportsCups::startCupsd(QString *why)
{
    const QString root = m_server.path();
    // The filters run as the lp user and must reach the spool.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    for (const char *sub : {"spool", "spool/tmp", "cache", "state", "log"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Every path of the server points under the temporary root, so this run touches none of the
    // system's CUPS folders.
    WorkDir::writeBytes(root + QStringLiteral("/cups-files.conf"),
                        QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                       "CacheDir %1/cache\nStateDir %1/state\n"
                                       "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                       "PageLog %1/log/page_log\nSystemGroup root\nPeerCred on\n")
                            .arg(root)
                            .toLocal8Bit());
    // The server listens only on a socket inside the root, with browsing and the web interface
    // off.
    WorkDir::writeBytes(root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing No\n"
                                       "WebInterface No\nDefaultAuthType None\n"
                                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                       "  </Limit>\n</Policy>\n")
                            .arg(root)
                            .toLocal8Bit());
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // The -f option keeps cupsd in the foreground, so QProcess owns it and cleanupTestCase can
    // stop it; -c and -s name the two configuration files written above.
    m_cupsd.start(sbin(QStringLiteral("cupsd")),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        *why = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // CUPS_SERVER sends lpstat, lpadmin and the printing library of this process to the private
    // socket.
    qputenv("CUPS_SERVER", (root + QStringLiteral("/cups.sock")).toLocal8Bit());
    // Bounded wait for the scheduler to answer on its socket.
    for (int i = 0; i < 150; ++i) {
        if (m_cupsd.state() != QProcess::Running)
            break;
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QLatin1String("is running")))
            return true;
        QTest::qWait(200);
    }
    *why = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_cupsd.readAll())
           + WorkDir::readBytes(root + QStringLiteral("/log/error_log")).right(2000);
    return false;
}

void TestReportsCups::initTestCase()
{
    // PRINTER and LPDEST would override the default printer that CUPS reports, so both are removed
    // before the queue is made default.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY2(PdfText::toolsPresent(), "poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm) is needed");
    // Skipping rather than failing: without these programs or rights the test cannot run at all
    // here.
    if (geteuid() != 0)
        QSKIP("CUPS cannot start: cupsd and the cups-pdf backend need root");
    const QString ppd = firstExisting({QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                                       QStringLiteral("/usr/share/cups/model/CUPS-PDF_opt.ppd")});
    if (sbin(QStringLiteral("cupsd")).isEmpty() || sbin(QStringLiteral("lpadmin")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty()
        || !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) || ppd.isEmpty())
        QSKIP("CUPS cannot start: cups, cups-bsd and printer-driver-cups-pdf are not installed");
    QVERIFY(m_server.isValid());
    QString why;
    if (!startCupsd(&why))
        QSKIP(qPrintable(QStringLiteral("CUPS cannot start: ") + why));

    int rc = 0;
    // Creates the queue enabled (-E), with the cups-pdf backend as its device and the cups-pdf PPD
    // as its driver.
    const QString added = run(sbin(QStringLiteral("lpadmin")),
                              {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                               QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd},
                              &rc);
    QVERIFY2(rc == 0, qPrintable(added));
    // The default printer of this private server; the system's own settings
    // are left alone.
    const QString made = run(sbin(QStringLiteral("lpadmin")), {QStringLiteral("-d"), kQueue}, &rc);
    QVERIFY2(rc == 0, qPrintable(made));
    // Qt must see the new queue as the default printer, since the reports print to it without
    // naming a queue.
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);

    m_outDir = cupsPdfOut();
    m_outDirExisted = QFileInfo::exists(m_outDir);
}

QString TestReportsCups::waitForPdf()
{
    // Bounded polling until the queue is empty and cups-pdf has written the
    // document.
    for (int i = 0; i < 600; ++i) {
        // Only once the queue has no pending jobs are new files looked for, so a file cups-pdf is
        // still writing is less likely to be taken.
        const bool queueEmpty =
            run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}).trimmed().isEmpty();
        if (queueEmpty) {
            const QStringList now = QDir(m_outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QString &name : now) {
                // A file counts only if it is new and starts with this run's job title. It is then
                // added to m_before, so a later call cannot return it again, and to m_made for
                // deletion.
                if (!m_before.contains(name) && name.startsWith(m_jobTitle)) {
                    m_before.insert(name);
                    m_made.append(QDir(m_outDir).filePath(name));
                    return m_made.last();
                }
            }
        }
        QTest::qWait(100);
    }
    // After 600 polls of 100 ms, about a minute, an empty name tells the caller cups-pdf wrote
    // nothing.
    return QString();
}

void TestReportsCups::cleanup()
{
    for (const QString &file : std::as_const(m_made))
        QFile::remove(file);
    m_made.clear();
}

void TestReportsCups::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        // cupsd is asked to stop first and killed only if it has not ended after 20 seconds.
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(20000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    if (!m_outDirExisted && !m_outDir.isEmpty())
        QDir().rmdir(m_outDir); // only when cups-pdf made it for this test and it is empty
}

namespace {

// A printed line as seen on the page: the rows and columns its ink covers.
struct Band
{
    // Pixel rows and columns, all inclusive, of one band of ink on a page image.
    int top, bottom, left, right;
};

// The bands of ink of every page, at 100 dpi.
QList<QList<Band>> inkBands(const QString &pdf)
{
    QTemporaryDir images;
    // Each page is rendered as a grayscale PNG at 100 dpi into a temporary folder, which is
    // removed when the function returns.
    PdfText::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                              QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
                                              images.filePath(QStringLiteral("page"))});
    QList<QList<Band>> pages;
    const QStringList files = QDir(images.path()).entryList({QStringLiteral("page*.png")}, QDir::Files,
                                                            QDir::Name);
    for (const QString &file : files) {
        const QImage image =
            QImage(images.filePath(file)).convertToFormat(QImage::Format_Grayscale8);
        QList<Band> bands;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *row = image.constScanLine(y);
            int left = -1, right = -1;
            for (int x = 0; x < image.width(); ++x) {
                // A pixel darker than mid-gray (below 128) counts as ink; a row without ink is
                // skipped.
                if (row[x] < 128) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
            }
            if (left < 0)
                continue;
            // An underline drawn a row or two below its text belongs to it;
            // printed lines stand further apart than that.
            if (bands.isEmpty() || y - bands.last().bottom > 3)
                bands.append({y, y, left, right});
            Band &b = bands.last();
            b.bottom = y;
            b.left = qMin(b.left, left);
            b.right = qMax(b.right, right);
        }
        pages.append(bands);
    }
    return pages;
}

QString describe(const QList<Band> &bands)
{
    // Each band is written as "left,top-right,bottom", for failure messages.
    QStringList out;
    for (const Band &b : bands)
        out.append(QStringLiteral("%1,%2-%3,%4").arg(b.left).arg(b.top).arg(b.right).arg(b.bottom));
    return out.join(u' ');
}

// The printed pages carry the kept document's lines at the same places,
// give or take the rounding of two renderings.
void checkSamePages(const QString &printed, const QString &kept)
{
    const auto a = inkBands(printed);
    const auto b = inkBands(kept);
    QCOMPARE(a.size(), b.size());
    for (qsizetype page = 0; page < a.size(); ++page) {
        QVERIFY2(a[page].size() == b[page].size(),
                 qPrintable(QStringLiteral("page %1: %2 lines against %3\n%4\n%5")
                                .arg(page + 1).arg(a[page].size()).arg(b[page].size())
                                .arg(describe(a[page]), describe(b[page]))));
        for (qsizetype i = 0; i < a[page].size(); ++i) {
            const Band &x = a[page][i];
            const Band &y = b[page][i];
            const QString where = QStringLiteral("page %1, line %2: %3,%4-%5,%6 against %7,%8-%9,%10")
                                      .arg(page + 1).arg(i + 1)
                                      .arg(x.left).arg(x.top).arg(x.right).arg(x.bottom)
                                      .arg(y.left).arg(y.top).arg(y.right).arg(y.bottom);
            // Every edge must match within 2 pixels, about 1.4 pt at 100 dpi, and both documents
            // must have the same pages and the same number of bands on each page.
            QVERIFY2(qAbs(x.top - y.top) <= 2 && qAbs(x.bottom - y.bottom) <= 2
                         && qAbs(x.left - y.left) <= 2 && qAbs(x.right - y.right) <= 2,
                     qPrintable(where));
        }
    }
}

} // namespace

void TestReportsCups::printTwice(const std::function<PrintedReport::Outcome(Printer &)> &report,
                                 QString *kept, QString *printed)
{
    int rc = 0;
    // While the queue refuses jobs, the printer keeps the document in the working folder and says
    // so in its note.
    run(sbin(QStringLiteral("cupsreject")), {kQueue}, &rc);
    QCOMPARE(rc, 0);
    QtPrinter refusing([] { return kWhen; }, testPluginFolders());
    const auto refused = report(refusing);
    // The queue is set to accept jobs again before any check, so that a failed check still leaves
    // it accepting for later prints.
    run(sbin(QStringLiteral("cupsaccept")), {kQueue}, &rc);
    QCOMPARE(rc, 0);
    *kept = QtPrinter::keptFileName(kWhen);
    QVERIFY(refused.sent);
    QVERIFY2(refused.note.startsWith(
                 QStringLiteral("L'imprimante « %1 » a refusé le document (").arg(kQueue)),
             qPrintable(refused.note));
    // The note ends with the kept file's name and the working folder in native form.
    QVERIFY2(refused.note.endsWith(QStringLiteral("). Le document a été enregistré dans le fichier "
                                                  "« %1 », dans le dossier « %2 ».")
                                       .arg(*kept, QDir::toNativeSeparators(QDir::currentPath()))),
             qPrintable(refused.note));
    QVERIFY(QFileInfo::exists(*kept));

    // Taken just before the accepted print, so waitForPdf knows which files were already there.
    m_before = pdfsIn(m_outDir);
    QtPrinter accepting([] { return kWhen; }, testPluginFolders());
    // cups-pdf names its file after the job; another run of this test on the
    // same computer writes into the same folder.
    m_jobTitle = QStringLiteral("ClignomotTest%1n%2").arg(QCoreApplication::applicationPid()).arg(++m_jobs);
    accepting.setJobTitle(m_jobTitle);
    const auto accepted = report(accepting);
    QVERIFY(accepted.sent);
    QCOMPARE(accepted.note, QString());
    // Nothing more was kept in the working folder.
    QCOMPARE(QDir().entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList{*kept});
    *printed = waitForPdf();
    QVERIFY2(!printed->isEmpty(), "cups-pdf wrote no document");
}

void TestReportsCups::pupilReportOnPaper()
{
    WorkDir dir;
    // 80 records are more than one page holds, so the pupil report runs onto a second page.
    const QStringList results = records(80);
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), results);
    QString kept, printed;
    printTwice([](Printer &p) { return PrintedReport::printPupil(p, QStringLiteral("Eleve1")); },
               &kept, &printed);
    // printTwice returns early on a failed check, leaving kept or printed empty, so nothing below
    // can use them.
    if (QTest::currentTestFailed())
        return;

    // The document: every line in its order, running onto a second page.
    QCOMPARE(PdfText::pages(kept), 2);
    QStringList lines = PdfText::lines(kept);
    // PdfText::lines marks the end of each page with "<page>". The first marker must come after at
    // least 40 lines and must not be the last line.
    const qsizetype pageBreak = lines.indexOf(QStringLiteral("<page>"));
    QVERIFY(pageBreak > 40 && pageBreak < lines.size() - 1);
    lines.removeAt(pageBreak);
    // After the first marker is removed, the text is the title, the simplified header, every
    // record in order, and the final page marker.
    QCOMPARE(lines, QStringList({QStringLiteral("Résultats de Eleve1"),
                                 QStringLiteral("Niveau Score Date Critère")})
                        + simplified(results) + QStringList{QStringLiteral("<page>")});
    checkCourierRecords(kept, QStringLiteral("01/03/2007"));

    // The paper: the same two pages.
    QCOMPARE(PdfText::pages(printed), 2);
    checkSamePages(printed, kept);
}

void TestReportsCups::levelReportOnPaper()
{
    WorkDir dir;
    // Records 3 and 13 of the first pupil are level 4. The second pupil's file holds records 5 to
    // 24, whose level-4 records are 13 and 23 of the same sequence.
    const QStringList zoe = records(14);
    const QStringList eleve = records(25).mid(5);
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"),
                        {QStringLiteral("Zoé Martin"), QStringLiteral("Eleve1")});
    WorkDir::writeLines(QStringLiteral("Zoé Martin.txt"), zoe);
    WorkDir::writeLines(QStringLiteral("Eleve1.txt"), eleve);
    QString kept, printed;
    printTwice(
        [](Printer &p) {
            return PrintedReport::printLevel(p, QStringLiteral("CM1"), QStringLiteral("4"));
        },
        &kept, &printed);
    if (QTest::currentTestFailed())
        return;

    // On a single page, the title is preceded by the typed level, then come the Tables header and
    // each pupil's name line followed only by that pupil's level-4 records.
    QCOMPARE(PdfText::lines(kept),
             (QStringList{QStringLiteral("4 Trouver un mot parmi 12 mots de même longueur (première "
                                         "lettre différente)"),
                          QStringLiteral("Niveau Score Date Tables"),
                          QStringLiteral("Résultats de Zoé Martin"), zoe.at(3).simplified(),
                          zoe.at(13).simplified(), QStringLiteral("Résultats de Eleve1"),
                          records(25).at(13).simplified(), records(25).at(23).simplified(),
                          QStringLiteral("<page>")}));
    checkCourierRecords(kept, QStringLiteral("04/03/2007"));
    // The title is printed in italic serif, so the italic Liberation Serif font must be embedded
    // too.
    QVERIFY(PdfText::fonts(kept).contains(QStringLiteral("LiberationSerif-Italic")));

    QCOMPARE(PdfText::pages(printed), 1);
    checkSamePages(printed, kept);
}

QTEST_MAIN(TestReportsCups)
#include "tst_reports_cups.moc"
