// SPDX-License-Identifier: GPL-3.0-or-later
#include "../results/tst_reports_pdf.h"
#include "Doubles.h"
#include "WorkDir.h"
#include "ui/services/QtPrinter.h"
#include "ui/progress/ProgressWindow.h"
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

// The chart printed on a computer without a printer: kept as a PDF in the
// working folder, like the reports, with its heading and the picture.
class TestProgressPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chartKeptAsPdf();

private:
    QTemporaryDir m_noServer;
};

void TestProgressPdf::initTestCase()
{
    qputenv("CUPS_SERVER", m_noServer.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    QVERIFY2(PdfText::toolsPresent(), "poppler-utils is needed");
}

void TestProgressPdf::chartKeptAsPdf()
{
    WorkDir dir;
    WorkDir::writeLines(QStringLiteral("Léa.txt"),
                        {"   4         60         10/03/2008               rapide",
                         "   4         92         11/03/2008               rapide"});
    TestServices ts;
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
    QtPrinter printer([when] { return when; });
    ts.services.printer = &printer;
    auto window = std::make_unique<ProgressWindow>(ts.services, QStringLiteral("CM1"),
                                                   QStringLiteral("Léa"));
    window->show();
    // A large window prints the same chart as any other.
    window->resize(1800, 1000);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdImprimer")), Qt::LeftButton);

    const QString pdf = QtPrinter::keptFileName(when);
    QVERIFY(ts.messages.texts().last().contains(pdf));
    QCOMPARE(PdfText::pages(pdf), 1);
    const QStringList text = PdfText::lines(pdf);
    QCOMPARE(text.mid(0, 3), (QStringList{"Progrès de Léa", "Classe : CM1", "Imprimé le 07/03/2007"}));
    QVERIFY(text.contains(QStringLiteral("4. Trouver un mot parmi 12 mots de même longueur (première "
                                         "lettre différente) : meilleure note 92, dernière note 92, "
                                         "2 exercices")));
    const QString images = PdfText::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    const QStringList rows = images.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3); // two heading lines, one image
    // Three dots per screen pixel at 300 dots per inch: the chart and its
    // legend keep on paper the size their text had on screen.
    const QStringList image = rows.at(2).split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(image.at(3).toInt(), 3 * ProgressWindow::PrintedWidth);
    QVERIFY2(qAbs(image.at(12).toInt() - 300) <= 2, qPrintable(rows.join(u'\n')));
}

QTEST_MAIN(TestProgressPdf)
#include "tst_progress_pdf.moc"
