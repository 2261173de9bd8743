// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "ui/shell/HelpWindow.h"
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

// The guide window shows the teacher's guide, pictures included, and opens at
// the section about the window the user was in.
class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void showsTheGuideWithItsPictures()
    {
        HelpWindow help(HelpWindow::Reader::Teacher);
        auto *text = help.findChild<QTextBrowser *>(QStringLiteral("txtAide"));
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Guide de l'enseignant")));
        // Every picture the guide names is found where the guide says.
        const QString source = QString::fromUtf8([] {
            QFile file(QStringLiteral(":/aide/guide.md"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
        int pictures = 0;
        for (const auto &match : picture.globalMatch(source)) {
            const QUrl url = text->source().resolved(QUrl(match.captured(1)));
            const QVariant image = text->document()->resource(QTextDocument::ImageResource, url);
            QVERIFY2(image.isValid() || QFile::exists(QLatin1Char(':') + url.path()),
                     qPrintable(url.toString()));
            ++pictures;
        }
        QVERIFY(pictures > 0);
    }

    void opensAtTheSectionOfTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::newRow("exercise screen") << "frmNiveau4" << "Les dix exercices";
        QTest::newRow("level 10") << "frmNiv10" << "Les dix exercices";
        QTest::newRow("password") << "frmMotDePasse" << "Le mot de passe de l'enseignant";
        QTest::newRow("word editor page") << "frmChange13" << "Écrire une bonne liste de mots";
        QTest::newRow("progress chart") << "frmProgrèsElève" << "Suivre les progrès";
        QTest::newRow("words to rework") << "frmMotsÀRetravailler" << "Les mots à retravailler";
        QTest::newRow("flash durations") << "frmDuréeAffichage" << "Des durées pour une classe ou un élève";
        QTest::newRow("reading aids") << "frmAidesLecture" << "Des aides à la lecture pour un élève";
        QTest::newRow("main window") << "frmDébut" << "Qu'est-ce que Clignomot ?";
        QTest::newRow("unknown window") << "frmAutre" << "Guide de l'enseignant";
    }
    void opensAtTheSectionOfTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        HelpWindow help(HelpWindow::Reader::Teacher);
        help.showSectionFor(window);
        QCOMPARE(help.currentSection(), heading);
    }

    // F1 without the password opens the pupils' help, which tells neither
    // the password, nor how to reset it, nor where the guide that gives it
    // lies: only that the guide gives it. The teacher's guide opens only in
    // the teacher mode, and goes when it ends.
    void pupilsGetTheirOwnHelp()
    {
        ProgramFixture run;
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
        run.start();
        QTest::keyClick(run.main(), Qt::Key_F1);
        HelpWindow *help = run.program.helpWindow();
        QVERIFY(help && help->isVisible());
        auto *text = child<QTextBrowser>(help, QStringLiteral("txtAide"));
        const auto tellsThePassword = [text] {
            const QString shown = text->toPlainText();
            return shown.contains(QStringLiteral("KX74MQTD")) || shown.contains(QStringLiteral("Clignomot.ini"))
                   || shown.contains(QStringLiteral("MDP"))
                   || shown.contains(QStringLiteral("guide.")) || shown.contains(QStringLiteral("/doc/"));
        };
        QCOMPARE(help->reader(), HelpWindow::Reader::Pupil);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Les touches")));
        QVERIFY(!tellsThePassword());
        QVERIFY(text->toPlainText().contains(
            QStringLiteral("Les menus grisés sont ceux de l'enseignant : ils s'ouvrent avec son mot "
                           "de passe, donné dans le guide de l'enseignant.")));

        run.unlock();
        QTest::keyClick(run.main(), Qt::Key_F1);
        QCOMPARE(help->reader(), HelpWindow::Reader::Teacher);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Guide de l'enseignant")));
        QVERIFY(tellsThePassword());
        // Locked, by the teacher or the ten idle minutes: the guide is gone.
        run.classroom().menuEvent(&MenuState::lock);
        QCOMPARE(help->reader(), HelpWindow::Reader::Pupil);
        QVERIFY(!tellsThePassword());
    }

    // From the progress window, for the pupil as for the teacher, the help
    // opens at « Suivre les progrès ».
    void fromTheProgressWindow_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("élève") << false;
        QTest::newRow("enseignant") << true;
    }
    void fromTheProgressWindow()
    {
        QFETCH(bool, teacher);
        ProgramFixture run;
        WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9o\r\n");
        WorkDir::writeBytes(QStringLiteral("L\xE9o.txt"),
                            "   1         80         08/01/2008               rapide\r\n");
        run.start();
        if (teacher)
            run.unlock();
        run.item("mnuProgrèsElève")->trigger();
        QWidget *progress = ProgramFixture::window(QStringLiteral("frmProgrèsElève"));
        QVERIFY(progress);
        QWidget *focus = progress->focusWidget() ? progress->focusWidget() : progress;
        QTest::keyClick(focus, Qt::Key_F1);
        HelpWindow *help = run.program.helpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->currentSection(), QStringLiteral("Suivre les progrès"));
    }

    // Centred on the window it was asked from, sized to its screen, and
    // no picture wider than the text.
    void placedAndSizedForTheScreen()
    {
        ProgramFixture run;
        run.start();
        run.unlock(); // the guide, the text with the widest pictures
        QTest::keyClick(run.main(), Qt::Key_F1);
        HelpWindow *help = run.program.helpWindow();
        QVERIFY(help);
        const QRect area = help->screen()->availableGeometry();
        QVERIFY(area.contains(help->geometry()));
        QVERIFY(help->width() >= std::min(area.width() - 40, area.width() / 2));
        QVERIFY(help->height() >= std::min(area.height() - 60, area.height() * 3 / 4));
        // Within the window frame's few pixels.
        const QPoint offCentre = help->frameGeometry().center() - run.main()->frameGeometry().center();
        const bool pressedToAnEdge = help->geometry().left() == area.left() || help->geometry().right() == area.right()
                                     || help->geometry().top() == area.top() || help->geometry().bottom() == area.bottom();
        QVERIFY(offCentre.manhattanLength() <= 8 || pressedToAnEdge);

        auto *text = child<QTextBrowser>(help, QStringLiteral("txtAide"));
        // At the size it opened at, then narrower.
        const auto fitTheText = [text] {
            int pictures = 0;
            double widest = 0;
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                        picture.isValid()) {
                        ++pictures;
                        if (picture.width() <= 0 || picture.width() > text->viewport()->width())
                            return false;
                        widest = std::max(widest, picture.width());
                    }
            // The screenshots, wider than the text, take its whole width.
            return pictures > 0 && widest >= text->viewport()->width() - 30;
        };
        QVERIFY(fitTheText());
        help->resize(520, help->height());
        QVERIFY(fitTheText());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
