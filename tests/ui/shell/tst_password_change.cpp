// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "core/classroom/PasswordStore.h"
#include <QAction>
#include <QLineEdit>
#include <QtTest>

// The password as a setting: only its hash is stored, in Clignomot.ini, and
// the teacher changes it from the "&MDP" menu.
class TestPasswordChange : public QObject
{
    Q_OBJECT
private slots:
    // Without Clignomot.ini, only the exact default password matches, and checking it writes no
    // settings file.
    void defaultWithoutSettingsFile();
    void storesOnlyTheHash();
    void changeAgainKeepsOneHash();
    void changeFromTheMenu_data();
    void changeFromTheMenu();
    void newPasswordOpensTheDialog();

private:
    // One hasher serves every test function of the class. It is built from the test plugin
    // folders, so hashing is available here.
    LazyPasswordHasher m_hasher{testPluginFolders()};
};

void TestPasswordChange::defaultWithoutSettingsFile()
{
    // Each test works inside its own WorkDir. Clignomot.ini is read and checked by a relative
    // path, so one test's file is not seen by another.
    WorkDir dir;
    QVERIFY(PasswordStore::matches(m_hasher, QStringLiteral("KX74MQTD")));
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral("kx74mqtd")));
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral("KX74MQTD ")));
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral(" KX74MQTD")));
    QVERIFY(!PasswordStore::matches(m_hasher, QString()));
    QVERIFY(!QFile::exists(QStringLiteral("Clignomot.ini")));
}

void TestPasswordChange::storesOnlyTheHash()
{
    WorkDir dir;
    const QString secret = QStringLiteral("Le Chat Bleu 42");
    QCOMPARE(PasswordStore::change(m_hasher, secret), TextFile::WriteStatus::Ok);

    const QByteArray bytes = WorkDir::readBytes(QStringLiteral("Clignomot.ini"));
    // The file ends with CRLF. The CRLF before MotDePasse shows the hash is not the first line,
    // and it is stored in the encoded Argon2id form.
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.contains("\r\nMotDePasse=$argon2id$"));
    // Neither the password nor a lower-case form of it appears anywhere in the file.
    QVERIFY(!bytes.contains("Chat"));
    QVERIFY(!bytes.toLower().contains("le chat bleu"));

    QVERIFY(PasswordStore::matches(m_hasher, secret));
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral("le chat bleu 42")));
    QVERIFY(!PasswordStore::matches(m_hasher, secret + u' '));
    // After a change, the default password no longer matches.
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral("KX74MQTD")));
    QCOMPARE(PasswordStore::change(m_hasher, QString()), TextFile::WriteStatus::Failed);
    QVERIFY(PasswordStore::matches(m_hasher, secret));
}

void TestPasswordChange::changeAgainKeepsOneHash()
{
    WorkDir dir;
    // A file that already has other settings, to check that changing the password keeps them.
    WorkDir::writeLines(QStringLiteral("Clignomot.ini"), {"[Clignomot]", "Autre=1"});
    QCOMPARE(PasswordStore::change(m_hasher, QStringLiteral("premier")), TextFile::WriteStatus::Ok);
    QCOMPARE(PasswordStore::change(m_hasher, QStringLiteral("second")), TextFile::WriteStatus::Ok);
    const QStringList lines = TextFile::readLines(QStringLiteral("Clignomot.ini"));
    // Three lines: the two that were there, plus a single MotDePasse line. The second change
    // replaced the first hash instead of adding another.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.mid(0, 2), (QStringList{"[Clignomot]", "Autre=1"}));
    QVERIFY(PasswordStore::matches(m_hasher, QStringLiteral("second")));
    QVERIFY(!PasswordStore::matches(m_hasher, QStringLiteral("premier")));
}

void TestPasswordChange::changeFromTheMenu_data()
{
    QTest::addColumn<QStringList>("answers"); // what is typed in each input box; "-" is Cancel
    QTest::addColumn<QStringList>("kinds");   // the messages shown, in order
    QTest::addColumn<QString>("valid");       // the password accepted afterwards
    // The current password comes first.
    QTest::newRow("typed twice") << QStringList{"KX74MQTD", "Nouveau 7", "Nouveau 7"}
                                 << QStringList{"input", "input", "input", "notice"} << "Nouveau 7";
    // The two entries are compared exactly, so a difference in case is an error, and the old
    // password stays valid.
    QTest::newRow("mismatch") << QStringList{"KX74MQTD", "Nouveau 7", "nouveau 7"}
                              << QStringList{"input", "input", "input", "error"} << "KX74MQTD";
    QTest::newRow("trailing space") << QStringList{"KX74MQTD", "Nouveau 7", "Nouveau 7 "}
                                    << QStringList{"input", "input", "input", "error"} << "KX74MQTD";
    // An empty new password is rejected at once, without asking for it a second time.
    QTest::newRow("empty") << QStringList{"KX74MQTD", ""} << QStringList{"input", "input", "error"}
                           << "KX74MQTD";
    QTest::newRow("cancel first") << QStringList{"KX74MQTD", "-"} << QStringList{"input", "input"}
                                  << "KX74MQTD";
    QTest::newRow("cancel second") << QStringList{"KX74MQTD", "Nouveau 7", "-"}
                                   << QStringList{"input", "input", "input"} << "KX74MQTD";
    // A wrong current password stops the dialog after the first input, so the remaining answers
    // are never used.
    QTest::newRow("wrong current password")
        << QStringList{"kx74mqtd", "Nouveau 7", "Nouveau 7"} << QStringList{"input", "error"}
        << "KX74MQTD";
    // Cancelling the first box ends everything with no further message.
    QTest::newRow("current password cancelled") << QStringList{"-", "Nouveau 7", "Nouveau 7"}
                                                << QStringList{"input"} << "KX74MQTD";
}

void TestPasswordChange::changeFromTheMenu()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, kinds);
    QFETCH(QString, valid);
    ProgramFixture run;
    run.start();
    MainWindow *main = run.main();
    QAction *change = main->item(QStringLiteral("mnuChangerMotDePasse"));
    QCOMPARE(change->text(), QStringLiteral("Changer le mot de passe"));
    QVERIFY(!change->isEnabled());
    // The item starts locked. menuEvents with rightPassword unlocks it directly, without going
    // through frmMotDePasse.
    menuEvents(run.classroom(), [](MenuState &m) { m.rightPassword(false, false); });
    QVERIFY(change->isEnabled());

    // All answers are queued before trigger(), because the input boxes are answered one after
    // another from inside that single call.
    for (const QString &answer : std::as_const(answers))
        run.ts.messages.inputAnswers.append(answer == QLatin1String("-") ? std::optional<QString>()
                                                                      : std::optional<QString>(answer));
    change->trigger();

    QStringList shown;
    // Collects the kinds of the messages in order, and checks the title of each input box and
    // error box on the way.
    for (const auto &message : std::as_const(run.ts.messages.shown)) {
        shown.append(message.kind);
        if (message.kind == QLatin1String("input"))
            QCOMPARE(message.title, QStringLiteral("Changer le mot de passe"));
        if (message.kind == QLatin1String("error"))
            QCOMPARE(message.title, QStringLiteral("Erreur"));
    }
    QCOMPARE(shown, kinds);
    QVERIFY(PasswordStore::matches(m_hasher, valid));
    // The file exists only when the password actually changed. For example, "typed twice" leaves
    // "Nouveau 7" valid and a file written, while every refused or cancelled row leaves no file.
    QCOMPARE(QFile::exists(QStringLiteral("Clignomot.ini")), valid != QLatin1String("KX74MQTD"));
}

void TestPasswordChange::newPasswordOpensTheDialog()
{
    ProgramFixture run;
    run.start();
    // The stored hash is changed after the program has started. The dialog must therefore read the
    // stored password at each check, not once at start.
    QCOMPARE(PasswordStore::change(m_hasher, QStringLiteral("Cerise")), TextFile::WriteStatus::Ok);
    MainWindow *main = run.main();
    const auto tryPassword = [main](const QString &text) {
        main->item(QStringLiteral("mnuMotDePasse"))->trigger();
        QWidget *dialog = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
        QVERIFY(dialog);
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("txtMotDePasse"));
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    // The default password is now refused: the items stay locked, and one message is shown.
    tryPassword(QStringLiteral("KX74MQTD"));
    QVERIFY(!main->item(QStringLiteral("mnuChanger"))->isEnabled());
    QCOMPARE(run.ts.messages.shown.size(), 1);
    // The new password unlocks without adding a message.
    tryPassword(QStringLiteral("Cerise"));
    QVERIFY(main->item(QStringLiteral("mnuChanger"))->isEnabled());
    QCOMPARE(run.ts.messages.shown.size(), 1);
}

QTEST_MAIN(TestPasswordChange)
#include "tst_password_change.moc"
