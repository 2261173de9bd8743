// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"
#include "ProgramFixture.h"
#include "core/results/TrialLog.h"
#include "core/results/ConfusionModel.h"
#include "core/reports/PrintedTable.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/services/QtPrinter.h"
#include "tst_reports_pdf.h"
#include "ui/widgets/DifferenceDelegate.h"
#include "ui/results/WordsToReviewWindow.h"
#include "core/classroom/PasswordStore.h"
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>
#include <algorithm>

// "Mots à retravailler": from a pupil's wrong clicks to the teacher's table.
class TestWordsToReview : public QObject
{
    Q_OBJECT
private slots:
    void pupilPlaysTeacherSees();
    void pupilSeesOwnItemsInProgress();
    void tableSortsPrintsAndExports();
    void wholeClassWhoShortenedPrinted();
    void classNamesWholeOnScreen();
};

namespace {

void writeLevel4()
{
    QStringList words;
    for (int g = 0; g < 12; ++g)
        for (int k = 1; k <= 5; ++k)
            words << QString(QChar(u'b' + g)) + QStringLiteral("ain%1").arg(k);
    WorkDir::writeLines(QStringLiteral("Fichier4.txt"), words);
}

// The class CM1 of Léa (chosen by default) and Tom, and the words of level 4.
void writeClass()
{
    writeLevel4();
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa"), QStringLiteral("Tom")});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
}

// The chosen pupil plays level 4 "rapide" with two deliberate wrong clicks,
// in the first two trials whose answers differ; gives what was clicked for
// each of those answers.
QMap<QString, QString> playLevel4WithTwoMisses(ProgramFixture &f)
{
    QTest::mouseClick(child<QPushButton>(f.main(), QStringLiteral("cmd4")), Qt::LeftButton);
    ExerciseScreen *s = f.program.exerciseScreen(4);
    if (!s)
        return {};
    QTest::mouseClick(child<QLabel>(s, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    TrialEngine &e = s->engine();
    QMap<QString, QString> missed;
    while (e.phase() != TrialEngine::Phase::Finished) {
        Play::toCandidates(e);
        const QString answer = e.currentDraw().answer;
        if (missed.size() < 2 && !missed.contains(answer)) {
            const int wrong = Play::wrongBox(e);
            missed.insert(answer, e.boxTexts().at(wrong));
            QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(wrong)),
                              Qt::LeftButton);
        }
        QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(Play::rightBox(e))),
                          Qt::LeftButton);
        Play::endFeedback(e);
    }
    return missed;
}

// The table's rows are exactly the items of `missed`, each missed once and
// taken once for what was clicked.
void compareMissed(const QAbstractItemModel &shown, const QMap<QString, QString> &missed)
{
    QStringList items;
    for (int r = 0; r < shown.rowCount(); ++r)
        items.append(shown.index(r, ConfusionModel::Item).data().toString());
    items.sort();
    QCOMPARE(items, missed.keys());
    for (int r = 0; r < shown.rowCount(); ++r) {
        const QString item = shown.index(r, ConfusionModel::Item).data().toString();
        QCOMPARE(shown.index(r, ConfusionModel::Confusions).data().toString(),
                 missed.value(item) + QStringLiteral(" (1)"));
        QCOMPARE(shown.index(r, ConfusionModel::Missed).data().toString(), QStringLiteral("1"));
    }
}

QStringList column(const QAbstractItemModel &model, int c)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts.append(model.index(r, c).data().toString());
    return texts;
}

} // namespace

void TestWordsToReview::pupilPlaysTeacherSees()
{
    ProgramFixture f;
    writeClass();
    f.start();
    const QMap<QString, QString> missed = playLevel4WithTwoMisses(f);
    QCOMPARE(missed.size(), 2);

    // The teacher gives the password; the item opens the window for Léa.
    QAction *item = f.item("mnuMotsÀRetravailler");
    QVERIFY(!item->isEnabled());
    f.item("mnuMotDePasse")->trigger();
    QWidget *password = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
    QVERIFY(password);
    auto *box = child<QLineEdit>(password, QStringLiteral("txtMotDePasse"));
    QTest::keyClicks(box, QString::fromLatin1(PasswordStore::defaultPassword()));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(item->isEnabled());
    item->trigger();
    QWidget *w = ProgramFixture::window(QStringLiteral("frmMotsÀRetravailler"));
    QVERIFY(w);
    QVERIFY(item->isEnabled()); // opening it locks nothing
    QVERIFY(f.item("mnuLectRésultElèves")->isEnabled());

    auto *table = child<QTableView>(w, QStringLiteral("lstMots"));
    const QAbstractItemModel &shown = *table->model();
    compareMissed(shown, missed);
    if (QTest::currentTestFailed())
        return;

    // The whole class: Tom has no log, Léa's items are all there is.
    auto *qui = child<QComboBox>(w, QStringLiteral("cboQui"));
    QCOMPARE(qui->count(), 2);
    qui->setCurrentIndex(1);
    QCOMPARE(shown.rowCount(), 2);
    // Another level shows nothing.
    child<QComboBox>(w, QStringLiteral("cboNiveau"))->setCurrentIndex(5);
    QCOMPARE(shown.rowCount(), 0);
    w->close();
}

void TestWordsToReview::pupilSeesOwnItemsInProgress()
{
    ProgramFixture f;
    writeClass();
    // Tom's misses are his own: Léa's tab never shows them.
    QDir().mkdir(QStringLiteral("Essais"));
    WorkDir::writeLines(QStringLiteral("Essais/Tom.txt"),
                        {QStringLiteral("Exercice\t4\t01/03/2007 10:00:00\trapide\t5"),
                         QStringLiteral("1\tzèbre\tzèbre\tzébu\t3\t5")});
    f.start();
    const QMap<QString, QString> missed = playLevel4WithTwoMisses(f);
    QCOMPARE(missed.size(), 2);

    // The pupil's own menu item, no password given.
    QAction *item = f.item("mnuProgrèsElève");
    QVERIFY(item->isEnabled());
    item->trigger();
    QWidget *w = ProgramFixture::window(QStringLiteral("frmProgrèsElève"));
    QVERIFY(w);
    auto *tabs = child<QTabBar>(w, QStringLiteral("tabProgrès"));
    auto *page = child<QWidget>(w, QStringLiteral("tabMotsÀRetravailler"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The chart first; the tab's key shows the words.
    QVERIFY(child<QWidget>(w, QStringLiteral("tabNotes"))->isVisible());
    QVERIFY(!page->isVisible());
    QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(page->isVisible());
    QVERIFY(!child<QWidget>(w, QStringLiteral("tabNotes"))->isVisible());
    const QAbstractItemModel &shown = *child<QTableView>(page, QStringLiteral("lstMots"))->model();
    compareMissed(shown, missed);
    if (QTest::currentTestFailed())
        return;
    // No choice of the class, only the level and the period.
    QVERIFY(!page->findChild<QComboBox *>(QStringLiteral("cboQui")));
    child<QComboBox>(page, QStringLiteral("cboNiveau"))->setCurrentIndex(4);
    QCOMPARE(shown.rowCount(), 2);
    child<QComboBox>(page, QStringLiteral("cboNiveau"))->setCurrentIndex(5);
    QCOMPARE(shown.rowCount(), 0);
    child<QComboBox>(page, QStringLiteral("cboNiveau"))->setCurrentIndex(0);
    child<QComboBox>(page, QStringLiteral("cboPériode"))->setCurrentIndex(1); // last 30 days
    QCOMPARE(shown.rowCount(), 2);
    w->close();
}

void TestWordsToReview::tableSortsPrintsAndExports()
{
    WorkDir dir;
    QDir().mkdir(QStringLiteral("Essais"));
    WorkDir::writeLines(
        QStringLiteral("Essais/Zoé.txt"),
        {QStringLiteral("Exercice\t2\t01/03/2007 10:00:00\trapide\t11"),
         QStringLiteral("1\tbain\tbain\tdain\t3\t5"), QStringLiteral("2\tbain\tbain\tdain\tpain\t\t0"),
         QStringLiteral("3\tbain\tbain\tdain\t4\t5"), QStringLiteral("4\tfée; \"la\"\tfée; \"la\"\tfer\t2\t5"),
         QStringLiteral("5\tlune\tlune\t2\t5"), QStringLiteral("cassé")});
    TestServices ts;
    WordsToReviewWindow w(ts.services, QStringLiteral("Zoé"), QString());
    w.show();
    auto *table = child<QTableView>(&w, QStringLiteral("lstMots"));
    QVERIFY(table);
    // The most often missed first; the damaged line is said, not guessed.
    QCOMPARE(column(*table->model(), ConfusionModel::Item),
             (QStringList{QStringLiteral("bain"), QStringLiteral("fée; \"la\"")}));
    QCOMPARE(child<QLabel>(&w, QStringLiteral("lblLignesAbîmées"))->text(),
             QStringLiteral("1 ligne(s) abîmée(s) du fichier des essais ont été ignorée(s)."));
    QCOMPARE(table->model()->index(0, ConfusionModel::Confusions).data().toString(),
             QStringLiteral("dain (3), pain (1)"));
    QCOMPARE(table->model()->index(0, ConfusionModel::MeanTime).data().toString(),
             QStringLiteral("2,5 s")); // ticks 3 and 4 of one second: within 2 s and 3 s
    QCOMPARE(table->model()->index(0, ConfusionModel::Confusions).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("bain pris pour dain (3), pain (1)"));

    // Sorted by the item, as a teacher clicks the header.
    table->sortByColumn(ConfusionModel::Item, Qt::DescendingOrder);
    QCOMPARE(column(*table->model(), ConfusionModel::Item).first(), QStringLiteral("fée; \"la\""));
    // The keyboard moves through the rows.
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);

    auto *exporter = child<QPushButton>(&w, QStringLiteral("cmdExporter"));
    QCOMPARE(exporter->text(), QStringLiteral("E&xporter pour un tableur…"));
    const QString csv = QDir::current().filePath(QStringLiteral("Mots à retravailler du 07-03-2007 10h05.csv"));
    ts.messages.saveAnswers.append(csv);
    QTest::mouseClick(exporter, Qt::LeftButton);
    QCOMPARE(ts.messages.shown.at(0).text, csv); // proposed in the data folder
    QCOMPARE(ts.messages.shown.at(1).text, QStringLiteral("Enregistré dans « %1 ».").arg(csv));
    QCOMPARE(WorkDir::readBytes(csv),
             QByteArray("\xEF\xBB\xBFMot;Présenté;Manqué;Part manquée;Temps moyen;Pris pour\r\n"
                        "\"fée; \"\"la\"\"\";1;1;100 %;1,0 s;fer (1)\r\n"
                        "bain;3;3;100 %;2,5 s;dain (3), pain (1)\r\n"));

    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("cmdImprimer")), Qt::LeftButton);
    const QStringList &ops = ts.printer.ops;
    QVERIFY(ops.contains(QStringLiteral("line Mots à retravailler : Zoé")));
    // As shown, in the report's own font: the item sorted first comes
    // first, each row on one line, each column where its widest text ends.
    QVERIFY(!ops.contains(QStringLiteral("font Courier New")));
    const qsizetype header = ops.indexOf(
        QStringLiteral("cells Mot|Présenté|Manqué|Part manquée|Temps moyen|Pris pour"));
    QVERIFY2(header >= 0, qPrintable(ops.join(u'\n')));
    QCOMPARE(ops.at(header - 1), QStringLiteral("underline 1"));
    QCOMPARE(ops.at(header + 2), QStringLiteral("cells fée; \"la\"|1|1|100 %|1,0 s|fer (1)"));
    QCOMPARE(ops.at(header + 3), QStringLiteral("cells bain|3|3|100 %|2,5 s|dain (3), pain (1)"));
    const QList<double> lefts = ts.printer.cellLefts.first();
    const PrintedTable::Measure measure = PrintedTable::fontMeasure(QStringLiteral("Times New Roman"), 10);
    QCOMPARE(lefts.first(), 0.0);
    // "fée; "la"" is the widest of the first column, "Présenté" of the second.
    QCOMPARE(lefts.at(1), measure(QStringLiteral("fée; \"la\"")) + 9);
    QCOMPARE(lefts.at(2), lefts.at(1) + measure(QStringLiteral("Présenté")) + 9);
    QVERIFY(lefts.last() + measure(QStringLiteral("dain (3), pain (1)")) < ts.printer.width);
    QCOMPARE(ops.last(), QStringLiteral("end"));
}

// The whole class: who missed each item and on which level, a long sentence
// shortened only when its column is narrow and never where it differs from
// what it was taken for, and the printed table within the page, "Pris pour"
// included, after the printer's notice and with the PDF's place said.
void TestWordsToReview::wholeClassWhoShortenedPrinted()
{
    WorkDir dir;
    QTemporaryDir noServer;
    qputenv("CUPS_SERVER", noServer.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    QVERIFY2(PdfText::toolsPresent(), "poppler-utils is needed");
    const QString cat = QStringLiteral("Le petit chat gris de la voisine dort sur le mur du jardin.");
    const QString cats = QStringLiteral("Le petit chat gris de la voisine dort sur le mur du jardins.");
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Léa"), QStringLiteral("Tom")});
    QDir().mkdir(QStringLiteral("Essais"));
    WorkDir::writeLines(QStringLiteral("Essais/Léa.txt"),
                        {QStringLiteral("Exercice\t10\t01/03/2007 10:00:00\trapide\t5"),
                         QStringLiteral("1\t%1\t%1\t%2\t3\t5").arg(cat, cats)});
    WorkDir::writeLines(QStringLiteral("Essais/Tom.txt"),
                        {QStringLiteral("Exercice\t4\t02/03/2007 10:00:00\trapide\t5"),
                         QStringLiteral("1\tbain\tbain\tdain\t3\t5"),
                         QStringLiteral("Exercice\t10\t03/03/2007 10:00:00\trapide\t5"),
                         QStringLiteral("1\t%1\t%1\t%2\t3\t5").arg(cat, cats),
                         QStringLiteral("2\tbain\tbain\tpain\t3\t5")});
    TestServices ts;
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
    QtPrinter printer([when] { return when; });
    ts.services.printer = &printer;
    WordsToReviewWindow w(ts.services, QStringLiteral("Léa"), QStringLiteral("CM1"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *table = child<QTableView>(&w, QStringLiteral("lstMots"));
    const QAbstractItemModel &shown = *table->model();
    QCOMPARE(shown.columnCount(), int(ConfusionModel::Pupils)); // Léa alone: nobody to name
    child<QComboBox>(&w, QStringLiteral("cboQui"))->setCurrentIndex(1);
    QCOMPARE(shown.headerData(ConfusionModel::Pupils, Qt::Horizontal).toString(),
             QStringLiteral("élèves (niveau)"));
    // Sorted by who missed it: the most pupils last going up.
    table->sortByColumn(ConfusionModel::Pupils, Qt::AscendingOrder);
    QCOMPARE(column(shown, ConfusionModel::Pupils),
             (QStringList{QStringLiteral("Tom (4, 10)"), QStringLiteral("Léa (10), Tom (10)")}));
    QCOMPARE(column(shown, ConfusionModel::Item), (QStringList{QStringLiteral("bain"), cat}));

    // Narrow, the sentence keeps "jardin." and its confusion "jardins.".
    auto *delegate = qobject_cast<DifferenceDelegate *>(table->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex item = shown.index(1, ConfusionModel::Item);
    const QModelIndex taken = shown.index(1, ConfusionModel::Confusions);
    table->setColumnWidth(ConfusionModel::Item, 160);
    table->setColumnWidth(ConfusionModel::Confusions, 180);
    const QString itemShown = delegate->shownText(item, table->font(), 160);
    const QString takenShown = delegate->shownText(taken, table->font(), 180);
    QVERIFY2(itemShown.contains(u'…') && itemShown.endsWith(QStringLiteral(" jardin.")),
             qPrintable(itemShown));
    QVERIFY2(takenShown.contains(u'…') && takenShown.endsWith(QStringLiteral(" jardins. (2)")),
             qPrintable(takenShown));
    QCOMPARE(item.data(Qt::ToolTipRole).toString(), cat);
    // Wide enough, the whole sentence.
    table->resizeColumnToContents(ConfusionModel::Item);
    QCOMPARE(delegate->shownText(item, table->font(), table->columnWidth(ConfusionModel::Item)), cat);

    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("cmdImprimer")), Qt::LeftButton);
    const QString pdf = QtPrinter::keptFileName(when);
    QCOMPARE(ts.messages.texts().first(), QStringLiteral("L'imprimante est-elle prête ?"));
    QVERIFY2(ts.messages.texts().last().contains(pdf), qPrintable(ts.messages.texts().last()));
    const QString info = PdfText::run(QStringLiteral("pdfinfo"), {pdf});
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x")).match(info);
    QVERIFY(size.hasMatch());
    const double pageWidth = size.captured(1).toDouble();
    const QList<PdfText::Word> words = PdfText::words(pdf);
    QVERIFY(!words.isEmpty());
    for (const PdfText::Word &word : words)
        QVERIFY2(word.xMax <= pageWidth - 28, qPrintable(QStringLiteral("%1 at %2").arg(word.text).arg(word.xMax)));
    // The report's own font, columns sized to their texts: no fixed pitch.
    const QStringList fonts = PdfText::fonts(pdf);
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")) && !fonts.contains(QStringLiteral("LiberationMono")),
             qPrintable(fonts.join(u',')));
    const QStringList text = PdfText::lines(pdf);
    QVERIFY(text.contains(QStringLiteral("Mots à retravailler : la classe CM1")));
    QString all = text.join(u' ');
    QVERIFY(all.contains(QStringLiteral("Pris pour")));
    // The confusion keeps its difference, its count maybe on the next line of
    // its cell; the class's mark follows.
    QVERIFY2(all.contains(QStringLiteral("jardins.")) && all.contains(QStringLiteral("(2)")),
             qPrintable(text.join(u'\n')));
    QVERIFY(all.contains(QStringLiteral("Part de")));
    QVERIFY(all.contains(QStringLiteral("2/2 à")));
    QVERIFY2(all.contains(QStringLiteral("Léa (10),")) && all.contains(QStringLiteral("Tom (4,")),
             qPrintable(text.join(u'\n')));
    QFile::remove(pdf);
}

// The whole class: while the screen has room, no text is shortened, the
// pupils who missed an item above all; the window widens for them.
void TestWordsToReview::classNamesWholeOnScreen()
{
    WorkDir dir;
    const QStringList pupils{"Anne-Sophie", "Bérénice", "Charles-Henri", "Domitille", "Éloïse"};
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), pupils);
    QDir().mkdir(QStringLiteral("Essais"));
    for (const QString &pupil : pupils)
        WorkDir::writeLines(QStringLiteral("Essais/%1.txt").arg(pupil),
                            {QStringLiteral("Exercice\t4\t02/03/2007 10:00:00\trapide\t5"),
                             QStringLiteral("1\tbain\tbain\tdain\t3\t5"),
                             QStringLiteral("Exercice\t6\t02/03/2007 11:00:00\trapide\t5"),
                             QStringLiteral("1\tbain\tbain\tpain\t3\t5")});
    TestServices ts;
    WordsToReviewWindow w(ts.services, pupils.first(), QStringLiteral("CM1"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    child<QComboBox>(&w, QStringLiteral("cboQui"))->setCurrentIndex(1);
    QTableView *table = child<QTableView>(&w, QStringLiteral("lstMots"));
    const QAbstractItemModel &shown = *table->model();
    QVERIFY(shown.columnCount() > ConfusionModel::Pupils);
    // The width a column takes to show its texts and header whole.
    const auto natural = [table](int c) {
        return std::max(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(c),
                        table->horizontalHeader()->sectionSizeHint(c));
    };
    int whole = 0;
    for (int c = 0; c < shown.columnCount(); ++c)
        whole += natural(c);
    const int room = w.screen()->availableGeometry().width();
    QVERIFY2(whole + 60 < room, qPrintable(QStringLiteral("%1 in %2").arg(whole).arg(room)));
    QTRY_VERIFY(w.frameGeometry().right() <= w.screen()->availableGeometry().right());
    for (int c = 0; c < shown.columnCount(); ++c)
        QVERIFY2(table->columnWidth(c) >= natural(c),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(shown.headerData(c, Qt::Horizontal).toString())
                                .arg(table->columnWidth(c))
                                .arg(natural(c))));
    auto *delegate = qobject_cast<DifferenceDelegate *>(table->itemDelegate());
    const QModelIndex who = shown.index(0, ConfusionModel::Pupils);
    QCOMPARE(delegate->shownText(who, table->font(), table->columnWidth(ConfusionModel::Pupils)),
             who.data().toString());
}

QTEST_MAIN(TestWordsToReview)
#include "tst_words_to_review.moc"
