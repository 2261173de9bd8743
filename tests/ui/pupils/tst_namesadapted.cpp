// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "core/share/ComputerSettings.h"

// Adding a name in the class and pupil dialogs: a name with letters the
// files cannot hold is offered its nearest form, taken in one click; in the
// pupil mode, pupils choose in the lists but only the teacher adds a name.
class TestNamesAdapted : public QObject
{
    Q_OBJECT
private slots:
    // The pupil mode is remembered by the computer: every test starts
    // without it.
    void init() { QFile::remove(ComputerSettings::filePath()); }
    void cleanup() { QFile::remove(ComputerSettings::filePath()); }
    void nearestName_data();
    void nearestName();
    void pupilModeAsksThePassword();
};

void TestNamesAdapted::nearestName_data()
{
    QTest::addColumn<bool>("pupilDialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("told"); // the start of the question or error
    QTest::newRow("pupil, Oui") << true << "Çağla" << true << QStringList{"Çagla", "Paul"}
                                << "Le nom de l'élève contient le caractère « ğ », que le logiciel "
                                   "ne sait pas enregistrer.\n\nLe logiciel peut l'enregistrer sous "
                                   "la forme « Çagla ». L'écrire ainsi ?";
    QTest::newRow("pupil, Non") << true << "Çağla" << false << QStringList{"Paul"} << "Le nom de l'élève";
    QTest::newRow("class, Oui") << false << "CM1 Ş" << true << QStringList{"CM1", "CM1 S"}
                                << "Le nom de la classe contient le caractère « Ş »";
    QTest::newRow("no base letter") << true << "Łucja" << true << QStringList{"Paul"}
                                    << "Le nom de l'élève contient le caractère « Ł », que le "
                                       "logiciel ne sait pas enregistrer.";
}

void TestNamesAdapted::nearestName()
{
    QFETCH(bool, pupilDialog);
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(QStringList, listed);
    QFETCH(QString, told);
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Paul"});
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {"CM1", "Paul"});
    s.start();
    QWidget *d = pupilDialog ? s.openPupilDialog() : s.openClassDialog();
    QVERIFY(d);
    s.ts.messages.questionAnswers = {answer};
    Drive::type(d, typed);
    Drive::click(d, "cmdAjouter");
    QCOMPARE(Drive::shown(d), listed);
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QVERIFY2(s.ts.messages.shown.first().text.startsWith(told),
             qPrintable(s.ts.messages.shown.first().text));
    if (answer && listed.size() == 2) {
        // The name taken is the one chosen and saved.
        const QString taken = listed.at(pupilDialog ? 0 : 1);
        Drive::clickEntry(d, taken);
        Drive::click(d, "cmdOK");
        QCOMPARE(pupilDialog ? s.main()->pupilName() : s.main()->className(), taken);
    }
}

void TestNamesAdapted::pupilModeAsksThePassword()
{
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {"CM1"});
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {"Paul"});
    s.start();
    s.item("mnuModeElève")->setEnabled(true);
    s.item("mnuModeElève")->trigger();
    QVERIFY(s.classroom().menu().pupilMode);

    // A new class: the password is asked, and Annuler adds nothing.
    QWidget *classes = s.openClassDialog();
    s.ts.messages.inputAnswers = {std::nullopt};
    Drive::type(classes, QStringLiteral("CM2"));
    Drive::click(classes, "cmdAjouter");
    QCOMPARE(s.ts.messages.shown.size(), 1);
    QCOMPARE(s.ts.messages.shown.first().kind, QStringLiteral("input"));
    QVERIFY(s.ts.messages.shown.first().text.startsWith(
        QStringLiteral("En mode élève, seul l'enseignant peut ajouter un nom à la liste.")));
    QCOMPARE(Drive::shown(classes), QStringList{"CM1"});
    // Choosing a listed class needs nothing.
    Drive::clickEntry(classes, QStringLiteral("CM1"));
    Drive::click(classes, "cmdOK");
    QCOMPARE(s.main()->className(), QStringLiteral("CM1"));
    Drive::settle();

    // A new pupil: a wrong password is told and adds nothing; the right one
    // adds, and is not asked again in the same dialog.
    QWidget *pupils = s.openPupilDialog();
    s.ts.messages.shown.clear();
    s.ts.messages.inputAnswers = {QStringLiteral("kx74mqtd"), QStringLiteral("KX74MQTD")};
    Drive::type(pupils, QStringLiteral("Tom"));
    Drive::click(pupils, "cmdAjouter");
    QCOMPARE(s.errors(), QStringList{"Vous n'avez pas tapé le bon mot de passe !"});
    QCOMPARE(Drive::shown(pupils), QStringList{"Paul"});
    Drive::click(pupils, "cmdAjouter");
    Drive::type(pupils, QStringLiteral("Zoé"));
    Drive::click(pupils, "cmdAjouter");
    QCOMPARE(Drive::shown(pupils), (QStringList{"Paul", "Tom", "Zoé"}));
    int asked = 0;
    for (const auto &m : s.ts.messages.shown)
        asked += m.kind == QLatin1String("input");
    QCOMPARE(asked, 2);
    // Still the pupil mode: the teacher's items stay locked.
    QVERIFY(s.classroom().menu().pupilMode);
    QVERIFY(!s.item("mnuGérerListes")->isEnabled());
}

QTEST_MAIN(TestNamesAdapted)
#include "tst_namesadapted.moc"
