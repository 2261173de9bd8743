// SPDX-License-Identifier: GPL-3.0-or-later
// The word editors as the teacher uses them, opened from the main window's
// menu: what each page shows and where, saving, refusing and quitting.
#include "EditorHarness.h"
#include "ui/editor/WordBox.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QDir>
#include <QLabel>
#include <algorithm>

using namespace editortest;

namespace {
const QString kEmptyBox =
    QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.");
const QString kSaveText = QStringLiteral(
    "Cliquez sur la ou les cases à modifier, tapez les nouveaux mots, cliquez sur Enregistrer, "
    "puis sur le bouton Quitter.");

// The boxes of a window by column (left to right), each column top to bottom.
QList<QList<QLineEdit *>> columnsOf(QWidget *window)
{
    auto boxes = window->findChildren<QLineEdit *>();
    std::sort(boxes.begin(), boxes.end(), [](QLineEdit *a, QLineEdit *b) {
        return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
    });
    QList<QList<QLineEdit *>> columns;
    for (QLineEdit *box : boxes) {
        if (columns.isEmpty() || columns.last().first()->x() != box->x())
            columns.append(QList<QLineEdit *>());
        columns.last().append(box);
    }
    return columns;
}
} // namespace

class TestWordEditor : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void layoutFits_data();
    void layoutFits();
    void boxShowsLine_data();
    void boxShowsLine();
    void blockHoldsGroup_data();
    void blockHoldsGroup();
    void letterLabelsOverTheirGroups();
    void emptyBoxRefused_data();
    void emptyBoxRefused();
    void emptyBoxesStored_data();
    void emptyBoxesStored();
    void spacesCountAsFilled();
    void keyStoresUnchanged_data();
    void keyStoresUnchanged();
    void longerFileSavedAsLayout();
    void shorterFileOpensWithEmptyBoxes_data();
    void shorterFileOpensWithEmptyBoxes();
    void missingFileCreatedComplete_data();
    void missingFileCreatedComplete();
    void savedStateStoresNoMore();
    void quitterLocksTheEditors();
    void closeBoxLeavesThemUnlocked();
    void reopeningBringsTheSameWindow();
    void openExerciseKeepsItsWords();
    void unencodableRefused_data();
    void unencodableRefused();
    void failedWriteStaysEditing();
};

// Every page, opened through its menu entry and the pages before it: the
// window's name and the program's own texts, byte for byte.
void TestWordEditor::texts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");

    const QString none;
    const QString c5 = QStringLiteral(
        "Changer certains mots du niveau 5     12 mots commençant par la même syllabe");
    const QString c10 =
        QStringLiteral("Changer certains mots du niveau 10     Trouver la phrase parmi 8 phrases");
    const QString next5 = QStringLiteral(
        "Cliquez sur la ou les cases à modifier, tapez les nouveaux mots, cliquez sur le bouton  "
        "Suivants.");
    const QString next10 = QStringLiteral(
        "Cliquez sur la ou les cases à modifier, tapez les nouvelles phrases puis cliquez sur le "
        "bouton  Suivants.");
    const QString save10 = QStringLiteral(
        "Cliquez sur la ou les cases à modifier, tapez les nouvelles phrases, cliquez sur "
        "Enregistrer, puis sur le bouton Quitter.");
    const QString hint10 = QStringLiteral(
        "La longueur de chaque phrase ne doit pas dépasser la taille d'une cellule.");

    QTest::newRow("1") << 1 << 1 << "frmChange1"
                       << "Changer certains mots du niveau 1     Trouver un mot parmi  8 mots de longueur différente"
                       << "Niveau 1" << kSaveText << none;
    QTest::newRow("2") << 2 << 1 << "frmChange2"
                       << "Changer certains mots du niveau 2     Trouver un mot parmi  8 mots de forme différente"
                       << "Niveau 2" << kSaveText << none;
    QTest::newRow("3") << 3 << 1 << "frmChange3"
                       << "Changer certains mots du niveau 3     Trouver un mot parmi  8 mots (partie basse cachée)"
                       << "Niveau 3" << kSaveText << none;
    QTest::newRow("4") << 4 << 1 << "frmChange4"
                       << "Changer certains mots du niveau 4     12 mots de même longueur, première lettre différente"
                       << "Niveau 4" << kSaveText
                       << "Tous les mots d'un groupe doivent commencer par la même lettre qui doit être différente de celle des autres groupes.";
    QTest::newRow("5.1") << 5 << 1 << "frmChange51" << c5 << "Niveau 5.1" << next5 << none;
    QTest::newRow("5.2") << 5 << 2 << "frmChange52" << c5 << "Niveau 5.2" << kSaveText << none;
    QTest::newRow("6") << 6 << 1 << "frmChange6"
                       << "Changer certains mots du niveau 6      Trouver l'intrus" << "Niveau 6"
                       << kSaveText << "Vous devez taper un intrus dans chaque groupe.";
    QTest::newRow("7") << 7 << 1 << "frmChange7"
                       << "Changer certains mots du niveau 7      Trouver le synonyme" << "Niveau 7"
                       << kSaveText << "Les deux mots synonymes sont placés en fin de chaque groupe.";
    QTest::newRow("8") << 8 << 1 << "frmChange8"
                       << "Changer certains mots du niveau 8      Trouver le mot contraire"
                       << "Niveau 8" << kSaveText
                       << "Le mot contraire doit être placé en avant-dernière position de chaque groupe.";
    QTest::newRow("9") << 9 << 1 << "frmChange9"
                       << "Changer certains mots du niveau 9      Trouver le GN parmi 8 groupes nominaux"
                       << "Niveau 9" << kSaveText << none;
    for (int p = 1; p <= 5; ++p)
        QTest::addRow("10.%d", p) << 10 << p << QStringLiteral("frmChange1%1").arg(p) << c10
                                  << QStringLiteral("Niveau 10.%1").arg(p)
                                  << (p < 5 ? next10 : save10) << hint10;
}

void TestWordEditor::texts()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, niveau);
    QFETCH(QString, label1);
    QFETCH(QString, label2);

    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblTitre"))->text(),
             QStringLiteral(" CLIGNOMOT "));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblNiveau"))->text(), niveau);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(), label1);
    auto *hint = window->findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(hint ? hint->text() : QString(), label2);

    const bool last = page == EditorLayouts::pageCount(level);
    QCOMPARE(bool(h.button(window, "cmdEnregistrer")), last);
    QCOMPARE(bool(h.button(window, "cmdQuitter")), last);
    QCOMPARE(bool(h.button(window, "cmdSuivants")), !last);
    if (last) {
        QCOMPARE(h.button(window, "cmdEnregistrer")->text(), QStringLiteral("&Enregistrer"));
        QCOMPARE(h.button(window, "cmdQuitter")->text(), QStringLiteral("&Quitter"));
    } else {
        QCOMPARE(h.button(window, "cmdSuivants")->text(), QStringLiteral("Suivants"));
    }
}

void TestWordEditor::layoutFits_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    for (const EditorPage *p : EditorLayouts::all())
        QTest::addRow("%s", p->windowName) << p->level << p->page;
}

// With every box filled, every control lies inside the window, no two of
// them overlap, each text fits its label, and the window fits a 1280 x 1024
// screen.
void TestWordEditor::layoutFits()
{
    QFETCH(int, level);
    QFETCH(int, page);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    QVERIFY(window->width() <= 1260);
    QVERIFY(window->height() <= 960);
    QCOMPARE(h.boxCount(window), window->page().boxCount());

    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            controls.append(child);
    const QRect inside = window->rect();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *a = controls.at(i);
        QVERIFY2(inside.contains(a->geometry()), qPrintable(a->objectName()));
        if (auto *label = qobject_cast<QLabel *>(a)) {
            const QSize need = label->wordWrap()
                                   ? QSize(label->width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            QVERIFY2(need.width() <= label->width() && need.height() <= label->height(),
                     qPrintable(label->objectName()));
        }
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!a->geometry().intersects(controls.at(j)->geometry()),
                     qPrintable(a->objectName() + QLatin1Char(' ') + controls.at(j)->objectName()));
    }
}

void TestWordEditor::boxShowsLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("box");
    QTest::newRow("1: line 6, the first 3-letter word") << 1 << 1 << 6 << 5;
    QTest::newRow("2: line 40") << 2 << 1 << 40 << 39;
    QTest::newRow("4: line 60") << 4 << 1 << 60 << 59;
    QTest::newRow("5: line 48 on page 1") << 5 << 1 << 48 << 47;
    QTest::newRow("5: line 49 on page 2") << 5 << 2 << 49 << 0;
    QTest::newRow("5: line 96 on page 2") << 5 << 2 << 96 << 47;
    QTest::newRow("6: line 64") << 6 << 1 << 64 << 63;
    QTest::newRow("7: line 8, the synonym of group 1") << 7 << 1 << 8 << 7;
    QTest::newRow("7: line 9, flashed in group 1") << 7 << 1 << 9 << 8;
    QTest::newRow("7: line 18, flashed in group 2") << 7 << 1 << 18 << 17;
    QTest::newRow("8: line 90") << 8 << 1 << 90 << 89;
    QTest::newRow("9: line 80") << 9 << 1 << 80 << 79;
    QTest::newRow("10: line 16 on page 1") << 10 << 1 << 16 << 15;
    QTest::newRow("10: line 17 on page 2") << 10 << 2 << 17 << 0;
    QTest::newRow("10: line 80 on page 5") << 10 << 5 << 80 << 15;
}

void TestWordEditor::boxShowsLine()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(int, line);
    QFETCH(int, box);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    QCOMPARE(window->page().page, page);
    QCOMPARE(h.box(window, box)->text(), entry(line));

    // And a save stores the box back into that line.
    h.box(window, box)->setText(QStringLiteral("nouveau"));
    QTest::mouseClick(h.storeButton(window), Qt::LeftButton);
    QVERIFY(h.errors().isEmpty());
    QCOMPARE(fileLines(level).value(line - 1), QStringLiteral("nouveau"));
}

void TestWordEditor::blockHoldsGroup_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column"); // from 0, left to right
    QTest::addColumn<int>("block");  // from 0, top to bottom
    QTest::addColumn<int>("firstLine");
    QTest::newRow("1: lower block of column 1 (3 letters)") << 1 << 1 << 0 << 1 << 6;
    QTest::newRow("1: upper block of column 4 (8 letters)") << 1 << 1 << 3 << 0 << 31;
    QTest::newRow("3: lower block of column 4") << 3 << 1 << 3 << 1 << 36;
    QTest::newRow("4: top block of column 2 (group 4)") << 4 << 1 << 1 << 0 << 16;
    QTest::newRow("4: bottom block of column 4 (group 12)") << 4 << 1 << 3 << 2 << 56;
    QTest::newRow("5.1: column 3 (group 3)") << 5 << 1 << 2 << 0 << 25;
    QTest::newRow("5.2: column 1 (group 5)") << 5 << 2 << 0 << 0 << 49;
    QTest::newRow("6: lower block of column 2 (group 4)") << 6 << 1 << 1 << 1 << 25;
    QTest::newRow("7: upper block of column 5 (group 9)") << 7 << 1 << 4 << 0 << 73;
    QTest::newRow("8: lower block of column 1 (group 2)") << 8 << 1 << 0 << 1 << 10;
    QTest::newRow("9: lower block of column 5 (group 10)") << 9 << 1 << 4 << 1 << 73;
    QTest::newRow("10.3: upper block (group 5)") << 10 << 3 << 0 << 0 << 33;
    QTest::newRow("10.3: lower block (group 6)") << 10 << 3 << 0 << 1 << 41;
}

// Read off the screen: the boxes of a column, top to bottom, split into
// blocks of one group each.
void TestWordEditor::blockHoldsGroup()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(int, block);
    QFETCH(int, firstLine);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    const int positions = Levels::level(level).positions;
    const auto columns = columnsOf(window);
    QCOMPARE(columns.size(), window->page().columns);
    const auto &boxes = columns.at(column);
    QCOMPARE(boxes.size(), window->page().blocksPerColumn * positions);
    for (int k = 0; k < positions; ++k)
        QCOMPARE(boxes.at(block * positions + k)->text(), entry(firstLine + k));
    // Blocks are set apart: more room between two blocks than between rows.
    if (block > 0) {
        const int gap = boxes.at(block * positions)->y() - boxes.at(block * positions - 1)->y();
        QVERIFY(gap > boxes.at(1)->y() - boxes.at(0)->y());
    }
}

// lblNbL0 .. lblNbL3 over the upper blocks, lblNbL4 .. lblNbL7 over the
// lower ones; each names the length of the words of the block under it.
void TestWordEditor::letterLabelsOverTheirGroups()
{
    Harness h;
    writeFullList(1);
    WordEditor *window = h.open(1);
    QVERIFY(window);
    const QStringList texts = {"2 lettres", "4 lettres", "6 lettres", "8 lettres",
                               "3 lettres", "5 lettres", "7 lettres", "9 lettres"};
    for (int i = 0; i < 8; ++i) {
        auto *label = window->findChild<QLabel *>(QStringLiteral("lblNbL%1").arg(i));
        QVERIFY(label);
        QCOMPARE(label->text(), texts.at(i));
        // The box right under the label starts the group of words that long.
        const int letters = texts.at(i).left(1).toInt();
        const int firstLine = (letters - 2) * 5 + 1;
        QLineEdit *first = h.box(window, firstLine - 1);
        QCOMPARE(first->text(), entry(firstLine));
        QCOMPARE(label->x(), first->x());
        QVERIFY(label->geometry().bottom() < first->y());
        QVERIFY(first->y() - label->geometry().bottom() < 10);
    }
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("lblNbL8")));
}

void TestWordEditor::emptyBoxRefused_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("box");
    QTest::newRow("1") << 1 << 1 << 5;
    QTest::newRow("2") << 2 << 1 << 0;
    QTest::newRow("3") << 3 << 1 << 39;
    QTest::newRow("4") << 4 << 1 << 59;
    QTest::newRow("5.1") << 5 << 1 << 47;
    QTest::newRow("5.2") << 5 << 2 << 0;
    for (int p = 1; p <= 5; ++p)
        QTest::addRow("10.%d", p) << 10 << p << (p * 3) % 16;
}

// The levels whose exercise draws from every entry refuse a store while one
// of the page's boxes is exactly empty: a message, nothing written, the page
// as it was.
void TestWordEditor::emptyBoxRefused()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(int, box);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    const QByteArray before = WorkDir::readBytes(fileName(level));
    h.box(window, (box + 1) % 16)->setText(QStringLiteral("tapé"));
    h.box(window, box)->clear();

    QTest::mouseClick(h.storeButton(window), Qt::LeftButton);
    flushDeletes();

    QCOMPARE(h.errors(), QStringList{kEmptyBox});
    QCOMPARE(WorkDir::readBytes(fileName(level)), before);
    QCOMPARE(h.editor(level), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->page().page, page);
    QCOMPARE(h.box(window, (box + 1) % 16)->text(), QStringLiteral("tapé"));
    QCOMPARE(h.box(window, box)->text(), QString());
    if (window->page().last()) {
        QVERIFY(h.button(window, "cmdEnregistrer")->isEnabled());
        QVERIFY(!h.button(window, "cmdQuitter")->isEnabled());
    }
}

void TestWordEditor::emptyBoxesStored_data()
{
    QTest::addColumn<int>("level");
    for (int level : {6, 7, 8, 9})
        QTest::addRow("%d", level) << level;
}

// Levels 6 to 9 store an empty box as an empty line, without a word.
void TestWordEditor::emptyBoxesStored()
{
    QFETCH(int, level);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.open(level);
    QVERIFY(window);
    const int n = lineCount(level);
    const QList<int> emptied = {0, n / 2, n - 1};
    for (int i : emptied)
        h.box(window, i)->clear();
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);

    QVERIFY(h.shownBesidesHints().isEmpty());
    QStringList expected = entries(1, n);
    for (int i : emptied)
        expected[i].clear();
    QCOMPARE(WorkDir::readBytes(fileName(level)), bytesOf(expected));
    QVERIFY(!h.button(window, "cmdEnregistrer")->isEnabled());
    QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
}

// A box of one space is filled, and stored as a line of one space.
void TestWordEditor::spacesCountAsFilled()
{
    Harness h;
    writeFullList(1);
    WordEditor *window = h.open(1);
    QVERIFY(window);
    h.box(window, 12)->setText(QStringLiteral(" "));
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(h.errors().isEmpty());
    QCOMPARE(fileLines(1).value(12), QStringLiteral(" "));
    QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
}

void TestWordEditor::keyStoresUnchanged_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("key");
    for (int level = 1; level <= Levels::Count; ++level)
        QTest::addRow("%d Escape", level) << level << int(Qt::Key_Escape);
    QTest::newRow("2 Enter") << 2 << int(Qt::Key_Return);
    QTest::newRow("10 Enter") << 10 << int(Qt::Key_Enter);
}

// Escape or Enter in a box right after opening (the last page, for levels 5
// and 10) presses cmdEnregistrer: the file comes back byte for byte, accents
// and outer spaces included, and cmdQuitter is enabled.
void TestWordEditor::keyStoresUnchanged()
{
    QFETCH(int, level);
    QFETCH(int, key);
    Harness h;
    writeFullList(level);
    const QByteArray before = WorkDir::readBytes(fileName(level));
    WordEditor *window = h.openPage(level, EditorLayouts::pageCount(level));
    QVERIFY(window);
    QVERIFY(h.button(window, "cmdEnregistrer")->isEnabled());
    QVERIFY(!h.button(window, "cmdQuitter")->isEnabled());

    QTest::keyClick(h.box(window, 3), Qt::Key(key));

    QVERIFY(h.shownBesidesHints().isEmpty());
    QCOMPARE(WorkDir::readBytes(fileName(level)), before);
    QVERIFY(!h.button(window, "cmdEnregistrer")->isEnabled());
    QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
}

// The exercise reads lines 1 to 40 of a 41-line file; the editor writes 40.
void TestWordEditor::longerFileSavedAsLayout()
{
    Harness h;
    writeList(1, entries(1, 41));
    WordEditor *window = h.open(1);
    QVERIFY(window);
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QCOMPARE(WorkDir::readBytes(fileName(1)), bytesOf(entries(1, 40)));
}

void TestWordEditor::shorterFileOpensWithEmptyBoxes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lines");
    QTest::newRow("2 with 37 lines") << 2 << 37;
    QTest::newRow("8 with 10 lines") << 8 << 10;
}

// The boxes past the end of a short file open empty; once the level's rule
// allows the store, the file is written complete.
void TestWordEditor::shorterFileOpensWithEmptyBoxes()
{
    QFETCH(int, level);
    QFETCH(int, lines);
    Harness h;
    writeList(level, entries(1, lines));
    WordEditor *window = h.open(level);
    QVERIFY(window);
    const int n = lineCount(level);
    QCOMPARE(h.box(window, lines - 1)->text(), entry(lines));
    for (int i = lines; i < n; ++i)
        QCOMPARE(h.box(window, i)->text(), QString());

    QStringList expected = entries(1, lines);
    if (window->page().refusesEmpty) {
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QCOMPARE(h.errors(), QStringList{kEmptyBox});
        for (int i = lines; i < n; ++i)
            h.box(window, i)->setText(entry(i + 1));
        expected = entries(1, n);
    } else {
        while (expected.size() < n)
            expected.append(QString());
    }
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
    QCOMPARE(WorkDir::readBytes(fileName(level)), bytesOf(expected));
}

void TestWordEditor::missingFileCreatedComplete_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("4, boxes filled") << 4;
    QTest::newRow("7, boxes left empty") << 7;
}

void TestWordEditor::missingFileCreatedComplete()
{
    QFETCH(int, level);
    Harness h;
    QVERIFY(!QFile::exists(fileName(level)));
    WordEditor *window = h.open(level);
    QVERIFY(window);
    const int n = lineCount(level);
    for (int i = 0; i < n; ++i)
        QCOMPARE(h.box(window, i)->text(), QString());
    QStringList expected;
    for (int i = 0; i < n; ++i)
        expected.append(window->page().refusesEmpty ? entry(i + 1) : QString());
    if (window->page().refusesEmpty)
        for (int i = 0; i < n; ++i)
            h.box(window, i)->setText(entry(i + 1));
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(h.errors().isEmpty());
    QCOMPARE(WorkDir::readBytes(fileName(level)), bytesOf(expected));
}

// Saved: nothing stores any more, so text typed after the save is not kept.
void TestWordEditor::savedStateStoresNoMore()
{
    Harness h;
    writeFullList(6);
    WordEditor *window = h.open(6);
    QVERIFY(window);
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(window->saved());
    const QByteArray saved = WorkDir::readBytes(fileName(6));
    QTest::keyClicks(h.box(window, 0), QStringLiteral("plus"));
    QTest::keyClick(h.box(window, 0), Qt::Key_Return);
    QTest::keyClick(h.box(window, 0), Qt::Key_Escape);
    QVERIFY(!h.button(window, "cmdEnregistrer")->isEnabled());
    QCOMPARE(WorkDir::readBytes(fileName(6)), saved);
    window->close();
    flushDeletes();
    QCOMPARE(h.box(h.open(6), 0)->text(), entry(1));
}

// cmdQuitter locks mnuChanger: no editor opens before the password again.
void TestWordEditor::quitterLocksTheEditors()
{
    Harness h;
    writeFullList(3);
    WordEditor *window = h.open(3);
    QVERIFY(window);
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QTest::mouseClick(h.button(window, "cmdQuitter"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!h.editor(3));
    QVERIFY(!h.changerEnabled());
    QVERIFY(!h.open(3));
    h.unlock();
    QVERIFY(h.open(3));
}

void TestWordEditor::closeBoxLeavesThemUnlocked()
{
    Harness h;
    writeFullList(9);
    const QByteArray before = WorkDir::readBytes(fileName(9));
    WordEditor *window = h.open(9);
    QVERIFY(window);
    h.box(window, 0)->setText(QStringLiteral("non gardé"));
    window->close();
    flushDeletes();
    QVERIFY(!h.editor(9));
    QVERIFY(h.changerEnabled());
    QCOMPARE(WorkDir::readBytes(fileName(9)), before);
    QVERIFY(h.open(9));
}

// Choosing an open editor's menu entry again brings that window forward as
// it is: the file is not read again and typed text stays.
void TestWordEditor::reopeningBringsTheSameWindow()
{
    Harness h;
    writeFullList(1);
    writeFullList(5);
    WordEditor *one = h.open(1);
    QVERIFY(one);
    h.box(one, 0)->setText(QStringLiteral("tapé"));
    writeList(1, entries(101, 140));
    QCOMPARE(h.open(1), one);
    QCOMPARE(h.box(one, 0)->text(), QStringLiteral("tapé"));
    QCOMPARE(h.box(one, 1)->text(), entry(2));
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget *w) { return w->objectName() == QStringLiteral("frmChange1"); }),
             1);

    // A multi-page editor is brought forward on the page it has reached.
    WordEditor *second = h.openPage(5, 2);
    QVERIFY(second);
    h.box(second, 0)->setText(QStringLiteral("tapé"));
    QCOMPARE(h.open(5), second);
    QCOMPARE(second->page().page, 2);
    QCOMPARE(h.box(second, 0)->text(), QStringLiteral("tapé"));
}

// An exercise screen keeps the words it read when it opened; the saved words
// come with its next opening.
void TestWordEditor::openExerciseKeepsItsWords()
{
    Harness h;
    writeFullList(1);
    h.program.openExercise(1);
    ExerciseScreen *screen = h.program.exerciseScreen(1);
    QVERIFY(screen);
    QCOMPARE(screen->engine().table().cell(2, 1), entry(6));

    WordEditor *window = h.open(1);
    QVERIFY(window);
    h.box(window, 5)->setText(QStringLiteral("nid"));
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QCOMPARE(fileLines(1).value(5), QStringLiteral("nid"));
    QCOMPARE(screen->engine().table().cell(2, 1), entry(6));

    screen->close();
    flushDeletes();
    QVERIFY(!h.program.exerciseScreen(1));
    h.program.openExercise(1);
    QCOMPARE(h.program.exerciseScreen(1)->engine().table().cell(2, 1), QStringLiteral("nid"));
}

void TestWordEditor::unencodableRefused_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("named");
    QTest::newRow("7") << 7 << 1 << QStringLiteral("Noël ☃") << QStringLiteral("Groupe 1, mot 3")
                       << QStringLiteral("un émoji (U+2603)");
    QTest::newRow("5.1") << 5 << 1 << QStringLiteral("bateau ⛵")
                         << QStringLiteral("Groupe 1, mot 3") << QStringLiteral("un émoji (U+26F5)");
    QTest::newRow("10.5") << 10 << 5 << QStringLiteral("Le chat dort sur le toit ≠ la rue.")
                          << QStringLiteral("Groupe 9, mot 3")
                          << QStringLiteral("le signe « ≠ » (U+2260)");
    QTest::newRow("narrow no-break space")
        << 9 << 1 << QStringLiteral("le chat\u202F!") << QStringLiteral("Groupe 1, mot 3")
        << QStringLiteral("une espace fine insécable (U+202F)");
}

// A character Windows-1252 cannot hold is refused, named rather than drawn
// (no usual font has an emoji: it would show as an empty square), in the
// message and in its box, which is framed and takes the focus; it is not
// stored as a "?" the teacher never typed, and nothing is written.
void TestWordEditor::unencodableRefused()
{
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QString, place);
    QFETCH(QString, named);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, page);
    QVERIFY(window);
    const QByteArray before = WorkDir::readBytes(fileName(level));
    h.box(window, 2)->setText(text);
    const qsizetype shownBefore = h.doubles.messages.shown.size();

    QTest::mouseClick(h.storeButton(window), Qt::LeftButton);
    flushDeletes();

    QCOMPARE(h.errors(),
             QStringList{QStringLiteral("La case « %1 » contient %2, un caractère que la liste ne "
                                        "peut pas garder. Veuillez le remplacer avant "
                                        "d'enregistrer.")
                             .arg(place, named)});
    QCOMPARE(h.doubles.messages.shown.size(), shownBefore + 1); // no question first
    QCOMPARE(WorkDir::readBytes(fileName(level)), before);
    QCOMPARE(h.editor(level), window);
    QCOMPARE(h.box(window, 2)->text(), text);
    auto *box = qobject_cast<WordBox *>(h.box(window, 2));
    QCOMPARE(box->hint().kind, EntryHint::Kind::Unencodable);
    QVERIFY2(box->toolTip().startsWith(named.at(0).toUpper() + named.mid(1)
                                       + QStringLiteral(", un caractère que la liste ne peut pas "
                                                        "garder : remplacez-le.")),
             qPrintable(box->toolTip()));
    QCOMPARE(window->focusWidget(), box);
    if (window->page().last()) {
        QVERIFY(h.button(window, "cmdEnregistrer")->isEnabled());
        QVERIFY(!h.button(window, "cmdQuitter")->isEnabled());
    }
}

// A file that cannot be written is never reported as saved: a message, and
// the page stays as it was, ready to try again.
void TestWordEditor::failedWriteStaysEditing()
{
    Harness h;
    QVERIFY(QDir().mkdir(fileName(6))); // a folder where the file should be
    WordEditor *window = h.open(6);
    QVERIFY(window);
    h.box(window, 0)->setText(QStringLiteral("chat"));
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    // The message says why: the folder is named.
    QCOMPARE(h.errors().size(), 1);
    QVERIFY(h.errors().first().startsWith(
        QStringLiteral("La liste n'a pas pu être enregistrée dans le fichier Fichier6.txt.")));
    QVERIFY(h.errors().first().contains(
        QStringLiteral("« Fichier6.txt » n'est pas un fichier ordinaire")));
    QVERIFY(!window->saved());
    QVERIFY(h.button(window, "cmdEnregistrer")->isEnabled());
    QVERIFY(!h.button(window, "cmdQuitter")->isEnabled());

    // Page 1 of level 10 does not move on either.
    QVERIFY(QDir().mkdir(fileName(10)));
    WordEditor *page1 = h.open(10);
    QVERIFY(page1);
    for (int i = 0; i < 16; ++i)
        h.box(page1, i)->setText(entry(i + 1));
    QTest::mouseClick(h.button(page1, "cmdSuivants"), Qt::LeftButton);
    flushDeletes();
    QCOMPARE(h.errors().size(), 2);
    QCOMPARE(h.editor(10), page1);
    QCOMPARE(page1->page().page, 1);
}

QTEST_MAIN(TestWordEditor)
#include "tst_wordeditor.moc"
