// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"
#include "Play.h"
#include "core/results/TrialLog.h"
#include "WorkDir.h"
#include "ui/progress/ClassTableModel.h"
#include "ui/progress/ClassTableWindow.h"
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

// The class table: its cells for a small class with known records, and the
// window around them.
class TestClassTable : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function: a new working folder and test services, then the class list
    // and Tom's and Léa's record files are written, so every test starts from the same data.
    void init();
    // Deletes the window before the services and the folder, so the window is never left alive
    // after the services it was built with are gone.
    void cleanup();
    // Each row gives a table row (0 Tom, 1 Léa, 2 Zoé), a level, which is also the column since
    // column 0 holds the name, the expected cell text and the expected colour band.
    void cells_data();
    // Reads the cells from a model built straight from the files, without opening the window.
    void cells();
    void rowsInListOrder();
    void sortsByAnyColumn();
    void rowOpensPupilProgress();
    void readByScreenReader();
    void exportsTheClass();
    void everyRowWholeOnScreen();
    void lateReviewsMarked();

private:
    // Builds the window for class CM1 with a callback that records each pupil it is asked to open.
    // The window is kept in a QPointer, which becomes null if the window is destroyed elsewhere,
    // so the delete in cleanup is then a no-op.
    ClassTableWindow *open()
    {
        auto *w = new ClassTableWindow(m_ts->services, QStringLiteral("CM1"),
                                       [this](const QString &p) { m_opened.append(p); });
        w->show();
        m_window = w;
        return w;
    }
    // Reads through view->model(), so after a sort the names come back in the order the view shows
    // them, which the sort tests rely on.
    static QStringList column(QTableView *view, int c)
    {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out.append(view->model()->index(r, c).data().toString());
        return out;
    }

    // Each test gets a new working folder and services from init.
    std::unique_ptr<WorkDir> m_dir;
    std::unique_ptr<TestServices> m_ts;
    QPointer<QWidget> m_window;
    // Pupil names passed to the window's open callback, in call order; cleared in init.
    QStringList m_opened;
};

void TestClassTable::init()
{
    // The working folder exists before any of the files below is written.
    m_dir = std::make_unique<WorkDir>();
    m_ts = std::make_unique<TestServices>();
    // Without this, names recorded by an earlier test would still be in the list.
    m_opened.clear();
    // Tom, then Léa, then Zoé who never played; an empty line and Tom again.
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Tom", "Léa", "", "Zoé", "Tom"});
    // Tom's records. Level 2 has 50 and 30, so best 50 over 2 exercises. Level 5 has its three
    // scores at other speeds, and the best, 92, is at a set duration. The level 1 review line and
    // the last line, which cannot be read, are both kept apart from the cells.
    WorkDir::writeLines(QStringLiteral("Tom.txt"),
                        {"   1         49         07/03/2008               rapide",
                         "   2         50         07/03/2008               rapide",
                         "   2         30         08/03/2008               très rapide",
                         "   10        89         08/03/2008               rapide",
                         "   10        90         09/03/2008               rapide",
                         "   5         70         09/03/2008               à ma vitesse 420 ms",
                         "   5         92         10/03/2008               1500 ms",
                         "   5         30         11/03/2008               sans limite",
                         "   1         99         12/03/2008               rapide, révision",
                         "   3         x"});
    // Léa's records. Level 4 holds 95, 40, 95 and 60, so best 95 over 4. Level 6's best, 80, has
    // no time limit, and level 7's 85 is at her own pace. Level 8 has 90 both untimed and timed.
    WorkDir::writeLines(QStringLiteral("Léa.txt"),
                        {"   4         95         07/03/2008               rapide",
                         "   4         40         08/03/2008               très rapide",
                         "   4         95         09/03/2008               rapide",
                         "   4         60         10/03/2008               rapide",
                         "   1         100         10/03/2008               rapide",
                         "   6         70         10/03/2008               rapide",
                         "   6         80         11/03/2008               sans limite",
                         "   7         85         11/03/2008               à ma vitesse 500 ms",
                         "   8         90         11/03/2008               sans limite",
                         "   8         90         12/03/2008               rapide"});
}

void TestClassTable::cleanup()
{
    delete m_window;
    m_ts.reset();
    m_dir.reset();
}

void TestClassTable::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("band");
    using B = ClassSummary::Band;
    // Tom's review of level 1 is not one of its scores.
    QTest::newRow("Tom 1: below 50") << 0 << 1 << "49 (1)" << int(B::Red);
    // 50 beats the 30 at the other speed, and both count, hence (2). Next to Tom 1's 49, which is
    // Red, this row puts 50 in Orange.
    QTest::newRow("Tom 2: 50, both speeds") << 0 << 2 << "50 (2)" << int(B::Orange);
    // The unreadable line gives no score, so the cell has no text and no band.
    QTest::newRow("Tom 3: damaged only") << 0 << 3 << "" << int(B::None);
    // Best of 70, 92 and 30. The 92 was scored at a set duration, so it carries no star.
    QTest::newRow("Tom 5: the other speeds") << 0 << 5 << "92 (3)" << int(B::Green);
    QTest::newRow("Tom 10: 90") << 0 << 10 << "90 (2)" << int(B::Green);
    // Both 95s count among the four exercises.
    QTest::newRow("Léa 4: best of four") << 1 << 4 << "95 (4)" << int(B::Green);
    QTest::newRow("Léa 1: 100") << 1 << 1 << "100 (1)" << int(B::Green);
    QTest::newRow("Léa 10: never") << 1 << 10 << "" << int(B::None);
    // 70 was timed but 80 was not, so the best is starred and the band is Orange.
    QTest::newRow("Léa 6: best without a limit") << 1 << 6 << "80* (2)" << int(B::Orange);
    QTest::newRow("Léa 7: best at her pace") << 1 << 7 << "85* (1)" << int(B::Orange);
    // The timed 90 equals the untimed one, so the cell shows no star and is Green.
    QTest::newRow("Léa 8: timed as good") << 1 << 8 << "90 (2)" << int(B::Green);
    // Zoé is in the class list but has no record file.
    QTest::newRow("Zoé 1: no file") << 2 << 1 << "" << int(B::None);
}

void TestClassTable::cells()
{
    QFETCH(int, row);
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, band);
    ClassTableModel model(ClassSummary::forClass(QStringLiteral("CM1")));
    const QModelIndex cell = model.index(row, level);
    QCOMPARE(cell.data().toString(), text);
    const QColor expected = ClassTableModel::bandColor(ClassSummary::Band(band));
    // When there is no band the role gives no value, and an empty QVariant yields an invalid
    // QColor. So this line also requires bandColor(None) to be an invalid colour.
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), expected);
    QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), band != int(ClassSummary::Band::None));
}

void TestClassTable::rowsInListOrder()
{
    ClassTableWindow *w = open();
    // This object name is what ProgramFixture::window looks windows up by in the menu tests.
    QCOMPARE(w->objectName(), QStringLiteral("frmTableauClasse"));
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    // Five list lines give three rows: the empty line and the second Tom add none.
    QCOMPARE(column(view, 0), (QStringList{"Tom", "Léa", "Zoé"}));
    // The pupil column plus one column for each of levels 1 to 10.
    QCOMPARE(view->model()->columnCount(), 11);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Élève"));
    QCOMPARE(view->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Niveau 10"));
    QCOMPARE(view->model()->headerData(10, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Niveau 10 : Trouver la phrase parmi 8 phrases"));
    auto *note = w->findChild<QLabel *>(QStringLiteral("lblIgnorées"));
    // Expected visible with this data, in which Tom's file has one unreadable line.
    QVERIFY(note->isVisibleTo(w));
}

void TestClassTable::sortsByAnyColumn()
{
    ClassTableWindow *w = open();
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    // The header must have its real geometry before it is clicked.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QHeaderView *header = view->horizontalHeader();
    // Level 1, by a click on its header: never played lowest.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // First click, ascending on level 1: Zoé (none), Tom (49), Léa (100).
    QCOMPARE(column(view, 0), (QStringList{"Zoé", "Tom", "Léa"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // A second click on the same header reverses the order.
    QCOMPARE(column(view, 0), (QStringList{"Léa", "Tom", "Zoé"}));
    view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(column(view, 0), (QStringList{"Léa", "Tom", "Zoé"}));
    // On level 4 only Léa has a score (95), so she comes first when descending.
    view->sortByColumn(4, Qt::DescendingOrder);
    QCOMPARE(column(view, 0).first(), QStringLiteral("Léa"));
}

void TestClassTable::rowOpensPupilProgress()
{
    ClassTableWindow *w = open();
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    view->sortByColumn(0, Qt::AscendingOrder); // Léa, Tom, Zoé
    // Row 1 after the sort is Tom. Column 3 is empty for him, so a click on any cell of the row
    // opens the pupil.
    const QRect cell = view->visualRect(view->model()->index(1, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_opened, QStringList{QStringLiteral("Tom")});
    // From the keyboard: down to Zoé, then Enter.
    view->setFocus();
    // The click made Tom's row current, so Down moves to Zoé.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(m_opened, (QStringList{"Tom", "Zoé"}));
}

void TestClassTable::readByScreenReader()
{
    ClassTableWindow *w = open();
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    // The view's accessibility interface, as a screen reader would query it.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Tableau des résultats de la classe CM1"));
    // Row 1 is Léa in list order; the best score and the number of exercises are spelt out in
    // words.
    QCOMPARE(view->model()->index(1, 4).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Léa, niveau 4 : meilleure note 95, 4 exercices"));
    QCOMPARE(view->model()->index(2, 4).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Zoé, niveau 4 : pas encore fait"));
    // The star of an untimed best is read out as words.
    QCOMPARE(view->model()->index(1, 6).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Léa, niveau 6 : meilleure note 80 (sans limite de temps), 2 exercices"));
    // The tooltip gives the same kind of sentence; with one exercise the noun is singular.
    QCOMPARE(view->model()->index(1, 7).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Léa, niveau 7 : meilleure note 85 (à ma vitesse), 1 exercice"));
    // Checks that the text reaches the screen reader through the table's own cells, and not only
    // through the model role.
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QAccessibleInterface *cell = cells->cellAt(1, 4);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Léa, niveau 4 : meilleure note 95, 4 exercices"));
}

void TestClassTable::exportsTheClass()
{
    ClassTableWindow *w = open();
    // A queued answer for the save dialog, so the export writes classe.csv without a real dialog.
    m_ts->messages.saveAnswers.append(QDir::current().filePath(QStringLiteral("classe.csv")));
    auto *exporter = w->findChild<QPushButton *>(QStringLiteral("cmdExporter"));
    QCOMPARE(exporter->text(), QStringLiteral("E&xporter pour un tableur…"));
    QTest::mouseClick(exporter, Qt::LeftButton);
    // First the path suggested in the save dialog, built from the class name and a date, then the
    // confirmation.
    QCOMPARE(m_ts->messages.texts(),
             (QStringList{QDir::current().filePath(QStringLiteral("Résultats CM1 du 07-03-2007.csv")),
                          QStringLiteral("Enregistré dans « %1 ».")
                              .arg(QDir::current().filePath(QStringLiteral("classe.csv")))}));
    const QString text = QString::fromUtf8(WorkDir::readBytes(QStringLiteral("classe.csv")));
    // The heading and every record that could be read: 9 of Tom (a review
    // among them), 10 of Léa, the other speeds as their records name them.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 20);
    QCOMPARE(text.count(QStringLiteral("CM1;Tom;")), 9);
    // The review and the three other speed texts are exported exactly as written in the records.
    QVERIFY(text.contains(QStringLiteral(";99;12/03/2008;rapide, révision\r\n")));
    QVERIFY(text.contains(QStringLiteral(";70;09/03/2008;à ma vitesse 420 ms\r\n")));
    QVERIFY(text.contains(QStringLiteral(";92;10/03/2008;1500 ms\r\n")));
    QVERIFY(text.contains(QStringLiteral(";30;11/03/2008;sans limite\r\n")));
}

// A class of 25 on a small screen: the window stands whole on it, and the
// table shows whole rows only, the last one too once scrolled down. The
// mark of the untimed best scores is in the legend.
void TestClassTable::everyRowWholeOnScreen()
{
    // 25 long names replace the class list; none of them has a record file.
    QStringList pupils;
    for (int i = 1; i <= 25; ++i)
        pupils.append(QStringLiteral("Élève %1 Dupont-Lefèvre").arg(i));
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), pupils);
    ClassTableWindow *w = open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // On failure the message gives the frame size.
    QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    QCOMPARE(view->model()->rowCount(), 25);
    // With 30-pixel rows, for example, the viewport must be at least 150 high and a multiple of
    // 30.
    const int row = view->rowHeight(0);
    const int shown = view->viewport()->height();
    QVERIFY(shown >= 5 * row);
    QCOMPARE(shown % row, 0);
    // Resized by the teacher, still whole rows.
    w->resize(w->width(), w->height() - row / 2 - 3);
    QTRY_COMPARE(view->viewport()->height() % row, 0);
    view->scrollToBottom();
    const QRect last = view->visualRect(view->model()->index(24, 0));
    QVERIFY(last.top() >= 0);
    // Its grid line is the last line of the view.
    QCOMPARE(last.bottom() + 1, view->viewport()->height() - 1);
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblSansChrono"))->text(),
             QStringLiteral("* : meilleure note à ma vitesse ou sans limite de temps."));
}

// Léa missed a word ten days ago and has not reviewed it: it has been due
// for nine days, her name is marked. Tom's, missed five days ago, is not
// late yet.
void TestClassTable::lateReviewsMarked()
{
    Play::writeLevel1();
    // The test services' clock gives the day the misses are counted from.
    const QDate today = m_ts->clock.date;
    // Builds a logged level-1 exercise at 9:00 on the given day, with one trial.
    const auto missedOn = [](const QDate &day) {
        LoggedExercise e;
        e.level = 1;
        e.when = QDateTime(day, QTime(9, 0));
        e.speed = QStringLiteral("rapide");
        e.trials = {{1, QStringLiteral("aa1"), QStringLiteral("aa1"), {QStringLiteral("bb1")}, 4, 3}};
        return e;
    };
    // Ten days ago for Léa, so by the comment above her review has been due for nine days, over a
    // week. Tom's miss is five days old.
    QCOMPARE(TrialLog::append(QStringLiteral("Léa"), missedOn(today.addDays(-10))), TextFile::WriteStatus::Ok);
    QCOMPARE(TrialLog::append(QStringLiteral("Tom"), missedOn(today.addDays(-5))), TextFile::WriteStatus::Ok);

    ClassTableWindow *w = open();
    // The mark arrives by a signal after the window opens, so a spy attached after open() still
    // catches it.
    QSignalSpy marked(w, &ClassTableWindow::lateReviewsMarked);
    QVERIFY(marked.wait());
    auto *view = w->findChild<QTableView *>(QStringLiteral("tblClasse"));
    // Only Léa's row gets the mark.
    QCOMPARE(column(view, 0), (QStringList{"Tom", "Léa (à revoir)", "Zoé"}));
    QCOMPARE(view->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Léa : des mots attendent sa révision depuis plus d'une semaine"));
    QVERIFY(w->findChild<QLabel *>(QStringLiteral("lblÀRevoir"))->isVisibleTo(w));
    // Sorted by name, the mark does not count.
    view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(column(view, 0).first(), QStringLiteral("Léa (à revoir)"));
}

// Creates the application and runs the slots in declaration order, with init and cleanup around
// each one.
QTEST_MAIN(TestClassTable)
#include "tst_classtable.moc"
