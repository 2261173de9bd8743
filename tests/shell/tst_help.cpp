// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"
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
        HelpWindow help;
        // The guide is shown in the browser named txtAide.
        auto *text = help.findChild<QTextBrowser *>(QStringLiteral("txtAide"));
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Guide de l'enseignant")));
        // Every picture the guide names is found where the guide says.
        const QString source = QString::fromUtf8([] {
            QFile file(QStringLiteral(":/aide/guide.md"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        // The pattern captures the target of each markdown image, the part inside the parentheses
        // of ![alt](target).
        static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
        int pictures = 0;
        for (const auto &match : picture.globalMatch(source)) {
            // The target is resolved against the browser's own source URL, as the browser itself
            // would resolve it.
            const QUrl url = text->source().resolved(QUrl(match.captured(1)));
            const QVariant image = text->document()->resource(QTextDocument::ImageResource, url);
            // A picture passes if the document already holds it as an image resource, or if the
            // resource file ":" + path exists.
            QVERIFY2(image.isValid() || QFile::exists(QLatin1Char(':') + url.path()),
                     qPrintable(url.toString()));
            ++pictures;
        }
        // This keeps the loop from passing because the guide names no picture at all.
        QVERIFY(pictures > 0);
    }

    void opensAtTheSectionOfTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::newRow("exercise screen") << "frmNiveau4" << "Les dix exercices";
        // Several window names share one heading. Any unknown name falls back to the guide's top
        // heading.
        QTest::newRow("level 10") << "frmNiv10" << "Les dix exercices";
        QTest::newRow("password") << "frmMotDePasse" << "Le mot de passe de l'enseignant";
        QTest::newRow("word editor page") << "frmChange13" << "Écrire une bonne liste de mots";
        QTest::newRow("progress chart") << "frmProgrèsElève" << "Suivre les progrès";
        QTest::newRow("words to rework") << "frmMotsÀRetravailler" << "Les mots à retravailler";
        QTest::newRow("flash durations") << "frmDuréeAffichage" << "Des durées pour une classe ou un élève";
        QTest::newRow("main window") << "frmDébut" << "Qu'est-ce que Clignomot ?";
        QTest::newRow("unknown window") << "frmAutre" << "Guide de l'enseignant";
    }
    void opensAtTheSectionOfTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        HelpWindow help;
        // The window is chosen by its object name, and currentSection reports the heading it
        // landed on.
        help.showSectionFor(window);
        QCOMPARE(help.currentSection(), heading);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
