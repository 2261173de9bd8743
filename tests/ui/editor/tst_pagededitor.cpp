// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-page editors of levels 5 and 10: the teacher goes from page to
// page with cmdSuivants, each page storing its own slice of the file.
#include "EditorHarness.h"
#include <QPointer>

using namespace editortest;

class TestPagedEditor : public QObject
{
    Q_OBJECT
private slots:
    void everyPageStoresItsSlice_data();
    void everyPageStoresItsSlice();
    void pageClosedMidwayKeepsEarlierSlices();
    void missingFileFilledPageByPage();
    void quitterOnLastPageLocksTheEditors();
};

void TestPagedEditor::everyPageStoresItsSlice_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("5") << 5;
    QTest::newRow("10") << 10;
}

// One change at each end of every page. Each cmdSuivants writes the page's
// changes at once, closes the page and opens the next on the following
// lines; cmdEnregistrer on the last page leaves every change in place.
void TestPagedEditor::everyPageStoresItsSlice()
{
    QFETCH(int, level);
    Harness h;
    writeFullList(level);
    QStringList expected = entries(1, lineCount(level));
    const int pages = EditorLayouts::pageCount(level);

    QPointer<WordEditor> window = h.open(level);
    for (int page = 1; page <= pages; ++page) {
        QVERIFY(window);
        QCOMPARE(window->page().page, page);
        const int n = h.boxCount(window);
        const int first = (page - 1) * n; // index of the page's first line
        QCOMPARE(h.box(window, 0)->text(), entry(first + 1));
        QCOMPARE(h.box(window, n - 1)->text(), entry(first + n));

        const QString top = QStringLiteral("page %1 début").arg(page);
        const QString bottom = QStringLiteral("page %1 fin ").arg(page);
        h.box(window, 0)->setText(top);
        h.box(window, n - 1)->setText(bottom);
        expected[first] = top;
        expected[first + n - 1] = bottom;

        QPointer<WordEditor> previous = window;
        QTest::mouseClick(h.storeButton(window), Qt::LeftButton);
        flushDeletes();
        QVERIFY(h.errors().isEmpty());
        QCOMPARE(WorkDir::readBytes(fileName(level)), bytesOf(expected));
        if (page < pages) {
            QVERIFY(!previous);
            window = h.editor(level);
        }
    }
    QVERIFY(window->saved());
    QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
    if (level == 10)
        QCOMPARE(fileLines(10).value(79), QStringLiteral("page 5 fin "));
}

// Closing page 10/3 with its close box: pages 10/1 and 10/2 stay stored,
// page 10/3's changes are lost, and the editors stay unlocked.
void TestPagedEditor::pageClosedMidwayKeepsEarlierSlices()
{
    Harness h;
    writeFullList(10);
    QStringList expected = entries(1, 80);
    WordEditor *window = h.open(10);
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(window);
        h.box(window, 5)->setText(QStringLiteral("Phrase changée sur la page %1.").arg(page));
        if (page < 3) {
            expected[(page - 1) * 16 + 5] = h.box(window, 5)->text();
            QTest::mouseClick(h.button(window, "cmdSuivants"), Qt::LeftButton);
            flushDeletes();
            window = h.editor(10);
        }
    }
    QCOMPARE(window->objectName(), QStringLiteral("frmChange13"));
    window->close();
    flushDeletes();

    QVERIFY(!h.editor(10));
    QVERIFY(h.changerEnabled());
    QCOMPARE(WorkDir::readBytes(fileName(10)), bytesOf(expected));
}

// With no Fichier10.txt, storing page 10/1 creates the whole file: its own
// sixteen lines, then empty lines up to line 80. Each page then opens with
// its slice empty, and each store fills one more slice.
void TestPagedEditor::missingFileFilledPageByPage()
{
    Harness h;
    QStringList expected(80);
    WordEditor *window = h.open(10);
    for (int page = 1; page <= 2; ++page) {
        QVERIFY(window);
        QCOMPARE(window->page().page, page);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(h.box(window, i)->text(), QString());
            h.box(window, i)->setText(entry((page - 1) * 16 + i + 1));
            expected[(page - 1) * 16 + i] = entry((page - 1) * 16 + i + 1);
        }
        QTest::mouseClick(h.button(window, "cmdSuivants"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(h.errors().isEmpty());
        QCOMPARE(fileLines(10).size(), 80);
        QCOMPARE(WorkDir::readBytes(fileName(10)), bytesOf(expected));
        window = h.editor(10);
    }
    QCOMPARE(window->page().page, 3);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(h.box(window, i)->text(), QString());
}

void TestPagedEditor::quitterOnLastPageLocksTheEditors()
{
    Harness h;
    writeFullList(5);
    WordEditor *window = h.openPage(5, 2);
    QVERIFY(window);
    QVERIFY(h.changerEnabled());
    QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
    QTest::mouseClick(h.button(window, "cmdQuitter"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!h.editor(5));
    QVERIFY(!h.changerEnabled());
}

QTEST_MAIN(TestPagedEditor)
#include "tst_pagededitor.moc"
