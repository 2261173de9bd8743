// SPDX-License-Identifier: GPL-3.0-or-later
// What the word editors tell the teacher while a list is typed, on the real
// windows opened from the menu with the delivered lists: hints that follow
// the typing, the question before a save that leaves some, and lists taken
// in from and out to text files.
#include "EditorHarness.h"
#include "WorkDir.h"
#include "core/levels/ListExchange.h"
#include "ui/editor/WordBox.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QImage>

using namespace editortest;

namespace {

// The delivered list of a level in the working folder; its bytes.
QByteArray copyDelivered(int level)
{
    const QByteArray bytes = WorkDir::readBytes(QStringLiteral(ASSETS_DIR "/Fichier%1.txt").arg(level));
    WorkDir::writeBytes(fileName(level), bytes);
    return bytes;
}

QStringList deliveredLines(int level)
{
    return fileLines(level);
}

WordBox *wordBox(QWidget *window, int i)
{
    return qobject_cast<WordBox *>(Harness::box(window, i));
}

// Key by key, accented letters included.
void type(QWidget *box, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The teacher replaces a box's text by typing, then stops: the idle ticker
// of the window fires once.
void typeAndPause(QWidget *window, int i, const QString &text)
{
    QLineEdit *box = Harness::box(window, i);
    box->selectAll();
    type(box, text);
    auto *idle = window->findChild<ManualTicker *>();
    QVERIFY(idle);
    QVERIFY(idle->fire());
}

// The colour of a box's frame as drawn, on its left edge.
QColor frameOf(QWidget *box)
{
    const QImage image = box->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// Pixels of a strong red in the lower part of a box: a wavy underline.
int redBelowText(QWidget *box)
{
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = image.height() / 2; y < image.height() - 2; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 160 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

QStringList asked(const Harness &h)
{
    QStringList texts;
    for (const auto &shown : h.doubles.messages.shown)
        if (shown.kind == QStringLiteral("question"))
            texts.append(shown.text);
    return texts;
}

const QColor kRed(220, 0, 0);
const QColor kOrange(255, 140, 0);

} // namespace

class TestEditorHints : public QObject
{
    Q_OBJECT
private slots:
    // The delivered lists break no rule: no frame, no question, saved as is.
    void deliveredListsShowNoHint_data()
    {
        QTest::addColumn<int>("level");
        for (int level : {1, 3, 4, 7, 9})
            QTest::addRow("%d", level) << level;
    }
    void deliveredListsShowNoHint()
    {
        QFETCH(int, level);
        Harness h;
        const QByteArray before = copyDelivered(level);
        WordEditor *window = h.open(level);
        QVERIFY(window);
        for (int i = 0; i < h.boxCount(window); ++i)
            QVERIFY2(!wordBox(window, i)->hint().any(), qPrintable(wordBox(window, i)->toolTip()));
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QVERIFY(h.doubles.messages.shown.isEmpty());
        QCOMPARE(WorkDir::readBytes(fileName(level)), before);
    }

    // A sentence wider than its box on level 10: a red frame that says by how
    // much, and a question before the page is stored; Non keeps the page.
    // Each box says how its entry is cut into written syllables; the teacher
    // corrects a word's split from the box's menu, for the whole folder, and
    // a split back to the rules' own leaves no line.
    void syllablesShownAndCorrected()
    {
        Harness h;
        copyDelivered(1);
        WordEditor *window = h.open(1);
        QVERIFY(window);
        // In place of "lapin", among the five-letter words.
        int lapin = 0;
        while (h.box(window, lapin)->text() != QStringLiteral("lapin"))
            QVERIFY(++lapin < h.boxCount(window));
        typeAndPause(window, lapin, QStringLiteral("table"));
        WordBox *box = wordBox(window, lapin);
        QCOMPARE(box->toolTip(), QStringLiteral("Syllabes : ta-ble"));
        QCOMPARE(box->accessibleDescription(), QStringLiteral("Syllabes : ta-ble"));
        QVERIFY(!box->hint().any());

        const auto correctTo = [&](const QString &split) {
            h.doubles.messages.inputAnswers = {split};
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, box->height() / 2),
                                   box->mapToGlobal(QPoint(4, box->height() / 2)));
            QCoreApplication::sendEvent(box, &menu);
            auto *correct = box->findChild<QAction *>(QStringLiteral("actCorrigerSyllabes"));
            QVERIFY(correct);
            QCOMPARE(correct->text(), QStringLiteral("Corriger les syllabes de « table »…"));
            correct->trigger();
            delete correct->parent();
        };
        correctTo(QStringLiteral("tab-le"));
        QCOMPARE(WorkDir::readBytes(QStringLiteral("SYLLABES.ini")), QByteArray("tab-le\r\n"));
        QCOMPARE(box->toolTip(), QStringLiteral("Syllabes : tab-le"));
        // Other letters than the word's are refused, and nothing changes.
        correctTo(QStringLiteral("ta-bel"));
        QCOMPARE(h.errors().size(), 1);
        QVERIFY(h.errors().first().startsWith(QStringLiteral("« ta-bel » n'a pas les lettres")));
        correctTo(QStringLiteral("ta-ble"));
        QCOMPARE(WorkDir::readBytes(QStringLiteral("SYLLABES.ini")), QByteArray());
        QCOMPARE(box->toolTip(), QStringLiteral("Syllabes : ta-ble"));
        // A folder in the file's place: the refusal says so.
        QVERIFY(QFile::remove(QStringLiteral("SYLLABES.ini")));
        QVERIFY(QDir().mkdir(QStringLiteral("SYLLABES.ini")));
        correctTo(QStringLiteral("tab-le"));
        QCOMPARE(h.errors().size(), 2);
        QVERIFY2(h.errors().last().contains(
                     QStringLiteral("« SYLLABES.ini » n'est pas un fichier ordinaire")),
                 qPrintable(h.errors().last()));
    }

    void tooLongSentence()
    {
        Harness h;
        const QByteArray before = copyDelivered(10);
        WordEditor *window = h.open(10);
        QVERIFY(window);
        const QString sentence = QStringLiteral(
            "Le petit chat gris de ma grand-mère dort tout l'après-midi sur le grand tapis du salon.");
        typeAndPause(window, 3, sentence);

        QLineEdit *box = h.box(window, 3);
        QVERIFY2(QRegularExpression(QStringLiteral("^Trop long : dépasse la case de \\d+ mm\\.$"))
                     .match(wordBox(window, 3)->hint().text)
                     .hasMatch(),
                 qPrintable(box->toolTip()));
        QCOMPARE(frameOf(box), kRed);
        QCOMPARE(frameOf(h.box(window, 2)), frameOf(h.box(window, 4)));
        QVERIFY(frameOf(h.box(window, 2)) != kRed);

        h.doubles.messages.questionAnswers = {false};
        QTest::mouseClick(h.button(window, "cmdSuivants"), Qt::LeftButton);
        QCOMPARE(asked(h).size(), 1);
        QVERIFY2(asked(h).first().startsWith(QStringLiteral(
                     "1 case a un texte trop long. Enregistrer quand même ?\n\n« ") +
                                             sentence + QStringLiteral(" » — Trop long : dépasse")),
                 qPrintable(asked(h).first()));
        QCOMPARE(h.editor(10), window);
        QCOMPARE(WorkDir::readBytes(fileName(10)), before);

        // Oui stores exactly as without hints.
        QTest::mouseClick(h.button(window, "cmdSuivants"), Qt::LeftButton);
        flushDeletes();
        QCOMPARE(fileLines(10).at(3), sentence);
        QCOMPARE(h.editor(10)->page().page, 2);
    }

    // "ballon" among the five-letter words of level 4: an orange frame that
    // names the rule, and a question that lists the words before the save.
    void sixLetterWordOnLevel4()
    {
        Harness h;
        const QByteArray before = copyDelivered(4);
        WordEditor *window = h.open(4);
        QVERIFY(window);
        typeAndPause(window, 0, QStringLiteral("ballon"));
        QCOMPARE(h.box(window, 0)->toolTip(),
                 QStringLiteral("Ce mot a 6 lettres au lieu de 5, comme les autres mots du "
                                "niveau.\nSyllabes : bal-lon"));
        QCOMPARE(frameOf(h.box(window, 0)), kOrange);

        typeAndPause(window, 6, QStringLiteral("baron"));  // in the group of c
        typeAndPause(window, 11, QStringLiteral("danse")); // twice in its group
        h.doubles.messages.questionAnswers = {false};
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QCOMPARE(asked(h).size(), 1);
        QVERIFY2(asked(h).first().startsWith(
                     QStringLiteral("3 cases ne suivent pas la règle du niveau 4. Enregistrer quand même ?")),
                 qPrintable(asked(h).first()));
        QVERIFY(asked(h).first().contains(QStringLiteral("« ballon » — Ce mot a 6 lettres")));
        QCOMPARE(WorkDir::readBytes(fileName(4)), before);
        QVERIFY(h.button(window, "cmdEnregistrer")->isEnabled());

        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QCOMPARE(asked(h).size(), 2);
        QCOMPARE(fileLines(4).at(0), QStringLiteral("ballon"));
        QVERIFY(h.button(window, "cmdQuitter")->isEnabled());
    }

    // One entry too long, with an unknown word and a space at its end: the
    // question says each kind of fault in a sentence of its own, then the
    // entry with each of its faults, each a sentence that says what is wrong.
    void eachFaultItsOwnSentence()
    {
        Harness h;
        copyDelivered(10);
        WordEditor *window = h.open(10);
        QVERIFY(window);
        const QString sentence = QStringLiteral("Le petit chatt gris de ma grand-mère dort tout "
                                                "l'après-midi sur le grand tapis du salon. ");
        typeAndPause(window, 3, sentence);
        h.doubles.messages.questionAnswers = {false};
        QTest::mouseClick(h.button(window, "cmdSuivants"), Qt::LeftButton);
        QCOMPARE(asked(h).size(), 1);
        const QRegularExpression expected(
            QStringLiteral("^1 case a un texte trop long\\. 1 case a un mot que le dictionnaire ne "
                           "connaît pas\\. 1 case ne suit pas la règle du niveau 10\\. Enregistrer "
                           "quand même \\?\n\n« ")
            + QRegularExpression::escape(sentence)
            + QStringLiteral(" » — Trop long : dépasse la case de \\d+ mm\\. Espace en trop : au "
                             "début, à la fin ou deux de suite\\. L'élève ne le verrait pas\\. "
                             "« chatt » n'est pas dans le dictionnaire\\.$"));
        QVERIFY2(expected.match(asked(h).first()).hasMatch(), qPrintable(asked(h).first()));
    }

    // A store refused for empty boxes frames them and puts the cursor in the
    // first; each frame goes as its box is filled.
    void emptyBoxesFramed()
    {
        Harness h;
        const QByteArray before = copyDelivered(1);
        WordEditor *window = h.open(1);
        QVERIFY(window);
        const QString seventh = h.box(window, 7)->text();
        h.box(window, 7)->clear();
        h.box(window, 12)->clear();
        QVERIFY(window->findChild<ManualTicker *>()->fire());
        QVERIFY(!wordBox(window, 7)->hint().any()); // not framed before the store
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QCOMPARE(h.errors(), QStringList{QStringLiteral("Au moins une case est vide ! Veuillez "
                                                        "compléter avant d'enregistrer.")});
        QCOMPARE(WorkDir::readBytes(fileName(1)), before);
        QCOMPARE(frameOf(h.box(window, 7)), kRed);
        QCOMPARE(frameOf(h.box(window, 12)), kRed);
        QVERIFY(frameOf(h.box(window, 8)) != kRed);
        QCOMPARE(h.box(window, 7)->toolTip(),
                 QStringLiteral("Case vide : complétez-la avant d'enregistrer."));
        QCOMPARE(window->focusWidget(), h.box(window, 7));

        typeAndPause(window, 7, seventh);
        QVERIFY(!wordBox(window, 7)->hint().any());
        QVERIFY(frameOf(h.box(window, 7)) != kRed);
        QCOMPARE(frameOf(h.box(window, 12)), kRed);
    }

    // An emoji in an imported list is named in the report and in its box,
    // never quoted: no usual font draws it.
    void importedEmojiNamed()
    {
        Harness h;
        copyDelivered(6);
        QStringList list = deliveredLines(6);
        list[2] = QStringLiteral("pomme \U0001F34E");
        WorkDir::writeBytes(QStringLiteral("fruits.txt"), ListExchange::write(6, list));
        WordEditor *window = h.open(6);
        QVERIFY(window);
        h.doubles.files.answers = {QStringLiteral("fruits.txt")};
        QTest::mouseClick(h.button(window, "cmdImporter"), Qt::LeftButton);
        QCOMPARE(h.doubles.messages.shown.size(), 1);
        const QString report = h.doubles.messages.shown.first().text;
        QVERIFY2(report.contains(QStringLiteral("Ligne 3 : « pomme [émoji] » contient un émoji "
                                                "(U+1F34E), un caractère que la liste ne peut pas "
                                                "garder ; remplacez-le avant d'enregistrer.")),
                 qPrintable(report));
        QVERIFY(!report.contains(QStringLiteral("\U0001F34E")));
        QCOMPARE(h.box(window, 2)->text(), list.at(2));
        QCOMPARE(frameOf(h.box(window, 2)), kRed);
        QVERIFY2(h.box(window, 2)->toolTip().startsWith(
                     QStringLiteral("Un émoji (U+1F34E), un caractère que la liste ne peut pas garder")),
                 qPrintable(h.box(window, 2)->toolTip()));
        QVERIFY(!h.box(window, 2)->toolTip().contains(QStringLiteral("\U0001F34E")));
    }

    // Forty boxes against the rules: the question names twelve and counts
    // the others, so that it stays on the screen.
    void manyHintsListedShort()
    {
        Harness h;
        writeFullList(1);
        WordEditor *window = h.open(1);
        QVERIFY(window);
        QTest::mouseClick(h.button(window, "cmdEnregistrer"), Qt::LeftButton);
        QCOMPARE(asked(h).size(), 1);
        const QStringList lines = asked(h).first().split(u'\n');
        // Each kind of fault in a sentence of its own.
        QCOMPARE(lines.first(),
                 QStringLiteral("32 cases ont des mots que le dictionnaire ne connaît pas. 40 cases "
                                "ne suivent pas la règle du niveau 1. Enregistrer quand même ?"));
        QCOMPARE(lines.size(), 2 + 12 + 1);
        QCOMPARE(lines.last(), QStringLiteral("… et 28 autres."));
    }

    // A word the dictionary does not know is underlined once typing pauses,
    // never before, and its context menu offers the dictionary's guesses.
    void misspeltWord()
    {
        Harness h;
        copyDelivered(6);
        WordEditor *window = h.open(6);
        QVERIFY(window);
        WordBox *box = wordBox(window, 0);
        QCOMPARE(redBelowText(box), 0);
        box->selectAll();
        type(box, QStringLiteral("pome"));
        QVERIFY(box->hint().misspelt.isEmpty()); // typing did not wait for the dictionary
        QVERIFY(window->findChild<ManualTicker *>()->fire());
        QCOMPARE(box->hint().misspelt.size(), 1);
        QVERIFY(redBelowText(box) > 0);
        QCOMPARE(box->toolTip(),
                 QStringLiteral("« pome » n'est pas dans le dictionnaire.\nSyllabes : po-me"));
        // No frame: spelling is no rule of the level.
        QCOMPARE(frameOf(box), frameOf(wordBox(window, 1)));

        QObject owner;
        QVERIFY(box->suggestionActions(10, &owner).isEmpty());
        const QList<QAction *> guesses = box->suggestionActions(2, &owner);
        QStringList texts;
        for (QAction *action : guesses)
            texts.append(action->text());
        QVERIFY2(texts.contains(QStringLiteral("pomme")), qPrintable(texts.join(u", ")));
        guesses.at(int(texts.indexOf(QStringLiteral("pomme"))))->trigger();
        QCOMPARE(box->text(), QStringLiteral("pomme"));
        QVERIFY(window->findChild<ManualTicker *>()->fire());
        QVERIFY(!box->hint().any());
        QCOMPARE(redBelowText(box), 0);
    }

    void importFills_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("UTF-8") << true;
        QTest::newRow("Windows-1252") << false;
    }
    // A list prepared in a text editor fills the boxes, accents included,
    // without writing anything; its lines that do not fit are told.
    void importFills()
    {
        QFETCH(bool, utf8);
        Harness h;
        const QByteArray before = copyDelivered(4);
        QStringList list = deliveredLines(4);
        list[0] = QStringLiteral("bœufs");
        list[59] = QStringLiteral("élève");
        QByteArray text;
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0 && i % 5 == 0)
                text += "\r\n";
            text += (utf8 ? list.at(i).toUtf8() : TextFile::encode(list.at(i))) + "\r\n";
        }
        const QString extra = QStringLiteral("excès");
        text += "\r\n" + (utf8 ? extra.toUtf8() : TextFile::encode(extra)) + "\r\n";
        WorkDir::writeBytes(QStringLiteral("partage.txt"), text);

        WordEditor *window = h.open(4);
        QVERIFY(window);
        h.doubles.files.answers = {QStringLiteral("partage.txt")};
        QTest::mouseClick(h.button(window, "cmdImporter"), Qt::LeftButton);
        QCOMPARE(h.doubles.files.asked, QStringList{QStringLiteral("Importer une liste")});
        for (int i = 0; i < 60; ++i)
            QCOMPARE(h.box(window, i)->text(), list.at(i));
        QCOMPARE(WorkDir::readBytes(fileName(4)), before);
        QCOMPARE(h.doubles.messages.shown.size(), 1);
        QVERIFY(h.doubles.messages.shown.first().text.contains(
            QStringLiteral("Ligne 73 : groupe 13 en trop, laissé de côté (« excès »).")));
        // The imported words are checked like typed ones.
        QCOMPARE(frameOf(h.box(window, 59)), kOrange);
    }

    // Exported, changed, imported again: the list is back as it was.
    void exportThenImport()
    {
        Harness h;
        copyDelivered(9);
        WordEditor *window = h.open(9);
        QVERIFY(window);
        h.doubles.files.answers = {h.dir.path() + QStringLiteral("/niveau9.txt")};
        QTest::mouseClick(h.button(window, "cmdExporter"), Qt::LeftButton);
        const QStringList list = deliveredLines(9);
        QCOMPARE(WorkDir::readBytes(QStringLiteral("niveau9.txt")), ListExchange::write(9, list));
        QCOMPARE(h.doubles.messages.texts(),
                 QStringList{QStringLiteral("Enregistré dans « %1 ».")
                                 .arg(h.dir.path() + QStringLiteral("/niveau9.txt"))});
        h.doubles.messages.shown.clear();

        h.box(window, 0)->setText(QStringLiteral("autre chose"));
        h.box(window, 79)->clear();
        h.doubles.files.answers = {h.dir.path() + QStringLiteral("/niveau9.txt")};
        QTest::mouseClick(h.button(window, "cmdImporter"), Qt::LeftButton);
        for (int i = 0; i < 80; ++i)
            QCOMPARE(h.box(window, i)->text(), list.at(i));
        QVERIFY(h.doubles.messages.shown.isEmpty());
    }

    // On level 10 the import fills all five pages: the later pages show it
    // as they open; nothing is written before a page is stored, and what the
    // teacher changes on a page after the import is what is kept.
    void importFillsEveryPage()
    {
        Harness h;
        const QByteArray before = copyDelivered(10);
        QStringList list = deliveredLines(10);
        for (int i = 0; i < list.size(); i += 16)
            list[i] = QStringLiteral("Ligne %1 : l'élève lit à côté.").arg(i + 1);
        WorkDir::writeBytes(QStringLiteral("phrases.txt"), ListExchange::write(10, list));

        QPointer<WordEditor> window = h.open(10);
        QVERIFY(window);
        h.doubles.files.answers = {QStringLiteral("phrases.txt")};
        QTest::mouseClick(h.button(window, "cmdImporter"), Qt::LeftButton);
        QCOMPARE(WorkDir::readBytes(fileName(10)), before);
        for (int page = 1; page <= 5; ++page) {
            QVERIFY(window);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(h.box(window, i)->text(), list.at((page - 1) * 16 + i));
            list[(page - 1) * 16 + 1] = QStringLiteral("La page %1 est changée à la main.").arg(page);
            h.box(window, 1)->setText(list.at((page - 1) * 16 + 1));
            QTest::mouseClick(h.storeButton(window), Qt::LeftButton);
            flushDeletes();
            window = h.editor(10);
        }
        QCOMPARE(fileLines(10), list);
    }
};

QTEST_MAIN(TestEditorHints)
#include "tst_editorhints.moc"
