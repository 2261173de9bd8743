// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorHarness.h"
#include <QtTest>

using namespace editortest;

// A word editor saves once: after Enregistrer nothing more can be typed,
// since it could never be kept.
class TestEditorSaved : public QObject
{
    Q_OBJECT
private slots:
    void boxesReadOnlyAfterSaving_data();
    void boxesReadOnlyAfterSaving();
};

void TestEditorSaved::boxesReadOnlyAfterSaving_data()
{
    QTest::addColumn<int>("level");
    // One row per level, from 1 up to and including Levels::Count, so every level's editor gets
    // the same check.
    for (int level = 1; level <= Levels::Count; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestEditorSaved::boxesReadOnlyAfterSaving()
{
    QFETCH(int, level);
    Harness h;
    writeFullList(level);
    // The list is written full before the editor opens, and the page opened is the one numbered
    // pageCount(level).
    WordEditor *window = h.openPage(level, EditorLayouts::pageCount(level));
    QVERIFY(window);
    const auto boxes = window->findChildren<QLineEdit *>();
    // An empty list would let both loops below pass without checking a single box.
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit *box : boxes)
        QVERIFY(!box->isReadOnly());
    QTest::mouseClick(Harness::button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(h.errors().isEmpty());
    for (QLineEdit *box : boxes)
        QVERIFY(box->isReadOnly());
    // The file as Enregistrer left it is the reference: the typing and Quitter that follow must
    // leave it byte for byte the same.
    const QByteArray saved = WorkDir::readBytes(fileName(level));
    QTest::keyClicks(boxes.first(), QStringLiteral("perdu"));
    QTest::mouseClick(Harness::button(window, "cmdQuitter"), Qt::LeftButton);
    QCOMPARE(WorkDir::readBytes(fileName(level)), saved);
}

QTEST_MAIN(TestEditorSaved)
#include "tst_editorsaved.moc"
