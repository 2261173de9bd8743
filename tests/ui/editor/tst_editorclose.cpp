// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorHarness.h"
#include "core/levels/ListExchange.h"
#include <QtTest>

using namespace editortest;

// Closing a word editor never drops the teacher's work unasked: with changes
// not stored (typed, or a list imported) the close box asks "Enregistrer les
// changements ?"; Oui stores as the page's own buttons do, Non leaves as the
// close box always did, Annuler stays. So does closing the program.
class TestEditorClose : public QObject
{
    Q_OBJECT
private slots:
    void closeBoxAsks_data();
    void closeBoxAsks();
    void programCloseAsks_data();
    void programCloseAsks();
};

namespace {
// The exact text the close box must show when changes are not stored; rows that expect a question
// compare the first "yesNoCancel" message against it.
const QString kQuestion = QStringLiteral("Enregistrer les changements ?");
// Marks rows where closing must not ask: no reply is queued for them, and askedCount must come out
// as 0.
constexpr int kNotAsked = -1;

// How box 0 or the whole list is changed before the close; None and AfterSaving are the two cases
// where the close must not ask.
enum Change { Typed, Emptied, Imported, None, AfterSaving };

// Counts only the close box's three-way question; the questions about hints have the kind
// "question" and are left out of the count.
int askedCount(const RecordingMessages &messages)
{
    return int(std::count_if(messages.shown.cbegin(), messages.shown.cend(),
                             [](const RecordingMessages::Shown &s) {
                                 return s.kind == QStringLiteral("yesNoCancel");
                             }));
}
} // namespace

// The reply is kept as an int so the table can hold kNotAsked; for example, "a box emptied, Oui
// refused" expects the store to be refused, so the window stays and nothing is written.
void TestEditorClose::closeBoxAsks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("reply");  // kNotAsked when nothing is asked
    QTest::addColumn<bool>("stays");
    QTest::addColumn<bool>("stored");
    using R = Messages::Reply;
    QTest::newRow("typed, Oui stores") << 6 << int(Typed) << int(R::Yes) << false << true;
    QTest::newRow("typed, Non drops") << 6 << int(Typed) << int(R::No) << false << false;
    QTest::newRow("typed, Annuler stays") << 6 << int(Typed) << int(R::Cancel) << true << false;
    QTest::newRow("a box emptied, Oui refused") << 1 << int(Emptied) << int(R::Yes) << true << false;
    QTest::newRow("page 5/1, Oui stores it alone") << 5 << int(Typed) << int(R::Yes) << false << true;
    QTest::newRow("page 10/1, Annuler stays") << 10 << int(Typed) << int(R::Cancel) << true << false;
    QTest::newRow("imported, Oui stores") << 9 << int(Imported) << int(R::Yes) << false << true;
    QTest::newRow("imported, Non drops") << 9 << int(Imported) << int(R::No) << false << false;
    QTest::newRow("nothing changed") << 6 << int(None) << kNotAsked << false << false;
    QTest::newRow("typing after saving") << 7 << int(AfterSaving) << kNotAsked << false << false;
}

void TestEditorClose::closeBoxAsks()
{
    QFETCH(int, level);
    QFETCH(int, change);
    QFETCH(int, reply);
    QFETCH(bool, stays);
    QFETCH(bool, stored);
    Harness h;
    writeFullList(level);
    // Starts as the list writeFullList put in the file; each change below edits it into what a
    // store should write.
    QStringList expected = entries(1, lineCount(level));
    WordEditor *window = h.open(level);
    QVERIFY(window);
    QLineEdit *box = h.box(window, 0);
    switch (change) {
    case Typed:
        // The focus and end(false) put the cursor after the text with no selection, so the typed
        // "x" lands at the end, as in expected[0].
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("x"));
        expected[0] += u'x';
        break;
    case Emptied:
        box->setFocus();
        // Emptying box 0 leaves expected as it was: the store is refused, so the list must never
        // reach the file.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        break;
    case Imported: {
        expected.clear();
        for (int i = 1; i <= lineCount(level); ++i)
            expected.append(QStringLiteral("importé%1").arg(i));
        // The dialog's answer is queued before the click, so cmdImporter reads liste.txt; box 0
        // then shows the first imported entry, and the file is not written yet.
        WorkDir::writeBytes(QStringLiteral("liste.txt"), ListExchange::write(level, expected));
        h.doubles.files.answers = {QStringLiteral("liste.txt")};
        QTest::mouseClick(h.button(window, "cmdImporter"), Qt::LeftButton);
        QCOMPARE(box->text(), expected.first());
        break;
    }
    case None:
        break;
    case AfterSaving:
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QVERIFY(window->saved());
        QTest::keyClicks(box, QStringLiteral("x"));
        break;
    }
    // Read after the change, so the bytes can show that a close which stores nothing leaves the
    // file exactly as it was.
    const QByteArray before = WorkDir::readBytes(fileName(level));
    if (reply != kNotAsked)
        h.doubles.messages.replyAnswers = {Messages::Reply(reply)};
    // Cleared so that only the messages of the close itself are counted.
    h.doubles.messages.shown.clear();

    // close() returns false when Annuler or a refused store keeps the window open.
    QCOMPARE(window->close(), !stays);
    // Deferred deletes run first, so that editor(level) no longer returns a window that has
    // closed.
    flushDeletes();
    QCOMPARE(askedCount(h.doubles.messages), reply == kNotAsked ? 0 : 1);
    if (reply != kNotAsked) {
        const auto &asked = *std::find_if(h.doubles.messages.shown.cbegin(),
                                          h.doubles.messages.shown.cend(),
                                          [](const auto &s) { return s.kind == "yesNoCancel"; });
        QCOMPARE(asked.text, kQuestion);
    }
    QCOMPARE(h.editor(level) == window, stays);
    // The next page never opens on the way out.
    QVERIFY(!h.editor(level) || h.editor(level) == window);
    if (stays) {
        QVERIFY(window->isVisible());
        QCOMPARE(window->changed(), true);
    }
    // The refused store of the emptied box gives exactly one error; every other row must give
    // none.
    if (change == Emptied)
        QCOMPARE(h.errors().size(), 1);
    else
        QVERIFY2(h.errors().isEmpty(), qPrintable(h.errors().join(u'\n')));
    // Only page 1 is open, so its lines firstLine up to firstLine + boxCount() - 1 hold the edits;
    // the other lines keep entry(i + 1) from writeFullList.
    if (stored) {
        // The page's own slice is written, the rest as the file held it.
        const QStringList written = fileLines(level);
        const EditorPage &page = EditorLayouts::page(level, 1);
        for (int i = 0; i < lineCount(level); ++i)
            QCOMPARE(written.value(i), i >= page.firstLine && i < page.firstLine + page.boxCount()
                                           ? expected.at(i)
                                           : entry(i + 1));
    } else if (change != AfterSaving) {
        QCOMPARE(WorkDir::readBytes(fileName(level)), before);
    }
    // The close box never locks the editors.
    QVERIFY(h.changerEnabled());
}

void TestEditorClose::programCloseAsks_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("programStays");
    QTest::newRow("Annuler keeps the program") << int(Messages::Reply::Cancel) << true;
    QTest::newRow("Oui stores, then it ends") << int(Messages::Reply::Yes) << false;
}

void TestEditorClose::programCloseAsks()
{
    QFETCH(int, reply);
    QFETCH(bool, programStays);
    Harness h;
    writeFullList(3);
    WordEditor *window = h.open(3);
    QVERIFY(window);
    h.box(window, 2)->setFocus();
    QTest::keyClicks(h.box(window, 2), QStringLiteral("z"));
    h.doubles.messages.replyAnswers = {Messages::Reply(reply)};
    // Closing the main window asks once for the open editor: Oui stores the page and the program
    // ends, while Annuler keeps both windows and leaves the file as it was.
    QCOMPARE(h.main()->close(), !programStays);
    flushDeletes();
    QCOMPARE(askedCount(h.doubles.messages), 1);
    QCOMPARE(h.main()->isVisible(), programStays);
    QCOMPARE(h.editor(3) == window, programStays);
    QCOMPARE(fileLines(3).value(2), programStays ? entry(3) : entry(3) + u'z');
}

QTEST_MAIN(TestEditorClose)
#include "tst_editorclose.moc"
