// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/classroom/PasswordStore.h"
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// The password hashing is a plugin, loaded the first time a password is
// checked against a stored hash or changed: the dialog works the same, and a
// computer without the plugin refuses to change the password rather than
// store it unhashed.
class TestPasswordPlugin : public QObject
{
    Q_OBJECT
private slots:
    void loadedWhenFirstNeeded();
    void withoutThePlugin();
};

namespace {

// The hash of "Cerise", as a teacher's earlier change stored it.
const char *const kCeriseLine =
    "MotDePasse=$argon2id$v=19$m=65536,t=2,p=1$gNJ/RenZlKDUKJEa3xBkbw$"
    "q4buViNjEc2x4+ob9a36DPCeW5bIhwM58AMfgrjtczw";

const char *const kTeacherItem = "mnuChangerMotDePasse";

bool hashingLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libsodium.so");
}

// Types the text in frmMotDePasse, opened from the menu, and presses Enter.
void typePassword(MainWindow *main, const QString &text)
{
    child<QAction>(main, QStringLiteral("mnuMotDePasse"))->trigger();
    QWidget *dialog = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
    QVERIFY(dialog);
    auto *box = child<QLineEdit>(dialog, QStringLiteral("txtMotDePasse"));
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!ProgramFixture::window(QStringLiteral("frmMotDePasse")));
}

void lockAgain(Classroom &classroom)
{
    menuEvents(classroom, [](MenuState &m) { m.changer = false; });
}

} // namespace

void TestPasswordPlugin::loadedWhenFirstNeeded()
{
    // This test program links no hashing library of its own.
    QVERIFY(!hashingLoaded());
    ProgramFixture run;
    run.start();
    MainWindow *main = run.main();

    // The password every installation starts with needs no hashing.
    typePassword(main, QStringLiteral("KX74MQTD"));
    QVERIFY(child<QAction>(main, QString::fromLatin1(kTeacherItem))->isEnabled());
    QVERIFY(!hashingLoaded());
    lockAgain(run.classroom());

    // A stored hash: the plugin is loaded to check it, the right password
    // opens the teacher's items and a wrong one does not.
    WorkDir::writeLines(QStringLiteral("Clignomot.ini"),
                        {QStringLiteral("[Clignomot]"), QString::fromLatin1(kCeriseLine)});
    typePassword(main, QStringLiteral("cerise"));
    QVERIFY(hashingLoaded());
    QVERIFY(!child<QAction>(main, QString::fromLatin1(kTeacherItem))->isEnabled());
    QCOMPARE(run.ts.messages.texts(),
             QStringList{QStringLiteral("Vous n'avez pas tapé le bon mot de passe !")});
    typePassword(main, QStringLiteral("Cerise"));
    QVERIFY(child<QAction>(main, QString::fromLatin1(kTeacherItem))->isEnabled());
    QCOMPARE(run.ts.messages.shown.size(), 1);

    // And a new password, after the current one, is hashed by it.
    run.ts.messages.inputAnswers = {QStringLiteral("Cerise"), QStringLiteral("Pomme"), QStringLiteral("Pomme")};
    child<QAction>(main, QString::fromLatin1(kTeacherItem))->trigger();
    QCOMPARE(run.ts.messages.shown.last().text,
             QStringLiteral("Le nouveau mot de passe est enregistré."));
    QVERIFY(WorkDir::readBytes(QStringLiteral("Clignomot.ini")).contains("MotDePasse=$argon2id$"));
    QVERIFY(PasswordStore::matches(run.ts.passwords, QStringLiteral("Pomme")));
}

void TestPasswordPlugin::withoutThePlugin()
{
    QTemporaryDir noPlugins;
    LazyPasswordHasher missing({noPlugins.path()});
    ProgramFixture run([&](TestServices &ts) { ts.services.passwords = &missing; });
    run.start();
    MainWindow *main = run.main();
    const QString why = QStringLiteral("le module « libclignomot_password.so » est introuvable "
                                       "dans le dossier « %1 »")
                            .arg(QDir::toNativeSeparators(noPlugins.path()));

    // The password every installation starts with still opens the items.
    typePassword(main, QStringLiteral("KX74MQTD"));
    QVERIFY(child<QAction>(main, QString::fromLatin1(kTeacherItem))->isEnabled());
    QVERIFY(run.ts.messages.shown.isEmpty());

    // Changing it is refused before anything is typed, and nothing is stored.
    run.ts.messages.inputAnswers = {QStringLiteral("Pomme"), QStringLiteral("Pomme")};
    child<QAction>(main, QString::fromLatin1(kTeacherItem))->trigger();
    QCOMPARE(run.ts.messages.shown.size(), 1);
    QCOMPARE(run.ts.messages.shown[0].kind, QStringLiteral("error"));
    QCOMPARE(run.ts.messages.shown[0].text,
             QStringLiteral("Le mot de passe ne peut pas être changé : %1. L'ancien mot de passe "
                            "reste valable.")
                 .arg(why));
    QVERIFY(!QFile::exists(QStringLiteral("Clignomot.ini")));
    lockAgain(run.classroom());

    // A stored hash cannot be checked: the teacher is told so, not that the
    // password is wrong, and the items stay locked.
    WorkDir::writeLines(QStringLiteral("Clignomot.ini"),
                        {QStringLiteral("[Clignomot]"), QString::fromLatin1(kCeriseLine)});
    typePassword(main, QStringLiteral("Cerise"));
    QVERIFY(!child<QAction>(main, QString::fromLatin1(kTeacherItem))->isEnabled());
    QCOMPARE(run.ts.messages.shown.last().text,
             QStringLiteral("Le mot de passe ne peut pas être vérifié : %1.").arg(why));
}

QTEST_MAIN(TestPasswordPlugin)
#include "tst_password_plugin.moc"
