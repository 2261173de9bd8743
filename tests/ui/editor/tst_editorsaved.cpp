// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorHarness.h"
#include <QtTest>

using namespace editortest;

// A word editor saves once: after Enregistrer nothing more can be typed,
// since it could never be kept. What another editor of the same list saved
// meanwhile is kept.
class TestEditorSaved : public QObject
{
    Q_OBJECT
private slots:
    void boxesReadOnlyAfterSaving_data();
    void boxesReadOnlyAfterSaving();
    void anotherEditorsSaveIsKept_data();
    void anotherEditorsSaveIsKept();
};

void TestEditorSaved::boxesReadOnlyAfterSaving_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= Levels::Count; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestEditorSaved::boxesReadOnlyAfterSaving()
{
    QFETCH(int, level);
    Harness h;
    writeFullList(level);
    WordEditor *window = h.openPage(level, EditorLayouts::pageCount(level));
    QVERIFY(window);
    const auto boxes = window->findChildren<QLineEdit *>();
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit *box : boxes)
        QVERIFY(!box->isReadOnly());
    QTest::mouseClick(Harness::button(window, "cmdEnregistrer"), Qt::LeftButton);
    QVERIFY(h.errors().isEmpty());
    for (QLineEdit *box : boxes)
        QVERIFY(box->isReadOnly());
    const QByteArray saved = WorkDir::readBytes(fileName(level));
    QTest::keyClicks(boxes.first(), QStringLiteral("perdu"));
    QTest::mouseClick(Harness::button(window, "cmdQuitter"), Qt::LeftButton);
    QCOMPARE(WorkDir::readBytes(fileName(level)), saved);
}

void TestEditorSaved::anotherEditorsSaveIsKept_data()
{
    QTest::addColumn<int>("theirBox"); // the box the other editor changed
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<bool>("answer");  // to the question, when there is one
    QTest::addColumn<QString>("kept"); // in box 2
    QTest::newRow("another box") << 5 << "autre" << false << "mien";
    QTest::newRow("same box, same text") << 2 << "mien" << false << "mien";
    QTest::newRow("same box, mine kept") << 2 << "autre" << true << "mien";
    QTest::newRow("same box, theirs kept") << 2 << "autre" << false << "autre";
}

void TestEditorSaved::anotherEditorsSaveIsKept()
{
    QFETCH(int, theirBox);
    QFETCH(QString, theirs);
    QFETCH(bool, answer);
    QFETCH(QString, kept);
    Harness h;
    writeFullList(1);
    WordEditor *window = h.open(1);
    QVERIFY(window && window->page().last());
    const auto lineOf = [&](int box) { return EditorLayouts::line(window->page(), box) - 1; };

    // Another window, on this computer or another, saves the list while
    // this one is open.
    QStringList other = entries(1, lineCount(1));
    other[lineOf(theirBox)] = theirs;
    writeList(1, other);

    h.box(window, 2)->setText(QStringLiteral("mien"));
    // The lists of these tests leave hints: the first question is theirs.
    h.doubles.messages.questionAnswers = {true, answer};
    QTest::mouseClick(Harness::button(window, "cmdEnregistrer"), Qt::LeftButton);

    QStringList clashes;
    for (const auto &shown : h.doubles.messages.shown)
        if (shown.kind == QLatin1String("question") && shown.text.contains(QStringLiteral("ailleurs")))
            clashes.append(shown.text);
    const bool asked = theirBox == 2 && theirs != QLatin1String("mien");
    QCOMPARE(clashes.size(), asked ? 1 : 0);
    if (asked) {
        const int line = lineOf(2);
        const int positions = window->page().positions();
        QVERIFY(clashes.first().contains(QStringLiteral("« Groupe %1, mot %2 »")
                                             .arg(line / positions + 1)
                                             .arg(line % positions + 1)));
        QVERIFY(clashes.first().contains(QStringLiteral("« autre »")));
        QVERIFY(clashes.first().contains(QStringLiteral("« mien »")));
    }
    QVERIFY(h.errors().isEmpty());
    QVERIFY(window->saved());
    QCOMPARE(h.box(window, 2)->text(), kept);
    QStringList expected = other;
    expected[lineOf(2)] = kept;
    QCOMPARE(fileLines(1), expected);
}

QTEST_MAIN(TestEditorSaved)
#include "tst_editorsaved.moc"
