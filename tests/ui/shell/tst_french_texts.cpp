// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleWindows.h"
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

// What the windows say, as a pupil or a teacher reads it: single spaces,
// French punctuation spacing, « tu » to the pupil and « vous » to the
// teacher. The texts the program has always had are kept as they are,
// double spaces included.
class TestFrenchTexts : public QObject
{
    Q_OBJECT
private slots:
    void spacingAndAddress_data();
    void spacingAndAddress();
};

using A11y::Window;

namespace {
enum class Audience { Both, Pupil, Teacher };

// Kept exactly as they have always been written: captions with their runs
// of spaces, and the sentences of the exercise screen and of the pupil
// dialog that speak to the teacher.
const QStringList kKept = {
    QStringLiteral("^CLIGNOMOT     Février 2007$"),
    QStringLiteral("^Résultats de .*     "),
    QStringLiteral("^Entrée et choix des élèves     "),
    QStringLiteral("^Si le nom de l'élève n'est pas dans la liste, cliquez sur Nouveau, puis "),
    QStringLiteral("^Cliquez ici sur le nom de l'élève\\. "),
    QStringLiteral("^Cliquez enfin sur OK\\.$"),
    QStringLiteral("^Changer certains mots du niveau \\d+  "),
    QStringLiteral(" {15}(rapide|très rapide)$"),
    QStringLiteral("^Cliquez ici pour changer d'élève et garder la même activité\\.$"),
    // The parenthesis names the choices shown, the rest is the original's.
    QStringLiteral("^Cliquez sur la vitesse de lecture du mot de référence \\([^()]+\\), puis "
                   "cliquez sur commencer\\.$"),
};

bool kept(const QString &text)
{
    for (const QString &pattern : kKept)
        if (QRegularExpression(pattern).match(text).hasMatch())
            return true;
    return false;
}

// Every text the window shows or says: captions, labels, buttons, tips,
// group titles, menu items, names for a screen reader.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            texts << box->placeholderText();
    }
    const auto actions = window->findChildren<QAction *>();
    for (QAction *action : actions)
        texts << action->text() << action->toolTip();
    for (QString &text : texts) // access keys are no letters of the text
        text.replace(QRegularExpression(QStringLiteral("&(?=\\S)")), QString());
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// What breaks the rules in one text, or nothing.
QString fault(const QString &text, Audience audience)
{
    static const QRegularExpression doubleSpace(QStringLiteral("\\S  +\\S"));
    // A space (or a no-break one) before the double signs, except between
    // digits (12:30) and in a shortcut's tab.
    static const QRegularExpression glued(QStringLiteral("[^\\s\\x{A0}\\x{202F}\\d][;:?!]"));
    static const QRegularExpression openQuote(QStringLiteral("«[^\\s\\x{A0}\\x{202F}]"));
    static const QRegularExpression closeQuote(QStringLiteral("[^\\s\\x{A0}\\x{202F}]»"));
    static const QRegularExpression spaceBefore(QStringLiteral(" [,.]"));
    static const QRegularExpression vous(QStringLiteral(
        "\\b(vous|votre|vos|cliquez|tapez|choisissez|appuyez|veuillez|faites)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression tu(QStringLiteral(
        "\\b(tu|toi|ton|ta|tes)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (kept(text))
        return QString();
    if (doubleSpace.match(text).hasMatch())
        return QStringLiteral("two spaces");
    if (glued.match(text).hasMatch())
        return QStringLiteral("no space before ; : ? !");
    if (openQuote.match(text).hasMatch() || closeQuote.match(text).hasMatch())
        return QStringLiteral("no space inside « »");
    if (spaceBefore.match(text).hasMatch())
        return QStringLiteral("a space before , or .");
    if (audience == Audience::Pupil && vous.match(text).hasMatch())
        return QStringLiteral("« vous » to a pupil");
    if (audience == Audience::Teacher && tu.match(text).hasMatch())
        return QStringLiteral("« tu » to the teacher");
    return QString();
}
} // namespace

void TestFrenchTexts::spacingAndAddress_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<Audience>("audience");
    QTest::newRow("main window") << Window::Main << Audience::Both;
    QTest::newRow("exercise screen") << Window::Exercise << Audience::Pupil;
    QTest::newRow("pupil results") << Window::PupilResults << Audience::Pupil;
    QTest::newRow("progress chart") << Window::Progress << Audience::Pupil;
    QTest::newRow("pupil dialog") << Window::PupilDialog << Audience::Pupil;
    QTest::newRow("class results") << Window::ClassResults << Audience::Teacher;
    QTest::newRow("class table") << Window::ClassTable << Audience::Teacher;
    QTest::newRow("words to rework") << Window::WordsToRework << Audience::Teacher;
    QTest::newRow("word editor") << Window::WordEditor << Audience::Teacher;
    QTest::newRow("flash durations") << Window::Durations << Audience::Teacher;
    QTest::newRow("reading aids") << Window::ReadingAids << Audience::Teacher;
}

void TestFrenchTexts::spacingAndAddress()
{
    QFETCH(Window, which);
    QFETCH(Audience, audience);
    ProgramFixture run;
    A11y::writeClass();
    run.start();
    QWidget *window = A11y::open(run, which);
    QVERIFY(window && window->isVisible());
    QStringList faults;
    for (const QString &text : textsOf(window))
        if (const QString why = fault(text, audience); !why.isEmpty())
            faults.append(why + QStringLiteral(": ") + text);
    QCOMPARE(faults.join(u'\n'), QString());
}

QTEST_MAIN(TestFrenchTexts)
#include "tst_french_texts.moc"
