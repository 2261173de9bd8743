// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "OrdinaryUser.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/results/ResultWindows.h"
#include "core/classroom/PasswordStore.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Data files that are there but cannot be used, driven through the real
// windows: another account's file, odd files in place of a word list, a line
// of megabytes, a folder the teacher may not write to. Each is named in a
// message, and none is replaced. Runs as an ordinary account (see
// OrdinaryUser.h): root reads every file.
class TestUnusableFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unusableListIsNamedAndKept_data();
    void unusableListIsNamedAndKept();
    void unreadablePasswordFileOpensNothing();
    void levelWithoutWordsGivesNoScore_data();
    void levelWithoutWordsGivesNoScore();
    void hugeDefaultPupilIsRefusedAtStart();
    void hugeResultsAreRefused_data();
    void hugeResultsAreRefused();
    void readOnlyFolderIsSaidOnce();
};

namespace {

const QByteArray kHugeLine = QByteArray(10 * 1024 * 1024, 'a') + "\r\n";

// Another account's file, as this account sees it: there, and closed.
void writeUnreadable(const QString &name, const QByteArray &bytes)
{
    WorkDir::writeBytes(name, bytes);
    QVERIFY(QFile::setPermissions(name, {}));
    QFile probe(name);
    QVERIFY2(!probe.open(QIODevice::ReadOnly), "the test must not run as root");
}

// The bytes of a file made unreadable, read once it is opened again.
QByteArray bytesOf(const QString &name)
{
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    return WorkDir::readBytes(name);
}

QString quoted(const QString &file)
{
    return QStringLiteral("« ") + file + QStringLiteral(" »");
}

} // namespace

void TestUnusableFiles::initTestCase()
{
    QVERIFY(::geteuid() != 0);
}

void TestUnusableFiles::unusableListIsNamedAndKept_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("why");
    for (const char *which : {"class", "pupil"}) {
        QTest::addRow("%s list of another account", which)
            << QString::fromLatin1(which) << true << QStringLiteral("ne peut pas être lu");
        QTest::addRow("%s list with a 10 MB line", which)
            << QString::fromLatin1(which) << false << QStringLiteral("plus de 255 caractères");
    }
}

void TestUnusableFiles::unusableListIsNamedAndKept()
{
    QFETCH(QString, which);
    QFETCH(bool, unreadable);
    QFETCH(QString, why);
    Session s;
    const QString file = which == QLatin1String("class") ? QStringLiteral("CLASSES.txt")
                                                         : QStringLiteral("ELEVESCM1.txt");
    const QByteArray before = unreadable ? QByteArray("Anne\r\nBruno\r\n") : kHugeLine;
    if (unreadable)
        writeUnreadable(file, before);
    else
        WorkDir::writeBytes(file, before);
    s.start();
    if (which == QLatin1String("pupil"))
        s.classroom().setClassName(QStringLiteral("CM1"));
    QPointer<NameDialog> d = which == QLatin1String("class") ? s.openClassDialog()
                                                             : s.openPupilDialog();
    QVERIFY(d);

    // Said at once, the file named; nothing of it is shown.
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(quoted(file)));
    QVERIFY(s.errors().first().contains(why));
    QCOMPARE(Drive::shown(d), QStringList());

    // A name added is not saved over the file, which stays as it was.
    Drive::addAndChoose(d, QStringLiteral("Lou"));
    QCOMPARE(s.errors().size(), 2);
    QVERIFY(s.errors().last().contains(quoted(file)));
    QVERIFY(d->isVisible());
    QCOMPARE(unreadable ? bytesOf(file) : WorkDir::readBytes(file), before);

    // The dialog lets the teacher go, choosing nothing.
    QTest::keyClick(Drive::box(d), Qt::Key_Escape);
    Drive::settle();
    QVERIFY(!d);
    QVERIFY(s.main()->isEnabled());
    QCOMPARE(which == QLatin1String("class") ? s.main()->className() : s.main()->pupilName(),
             QString());
}

void TestUnusableFiles::unreadablePasswordFileOpensNothing()
{
    Session s;
    const QByteArray settings("[Clignomot]\r\nMotDePasse=$argon2id$v=19$un-hachage\r\n");
    writeUnreadable(QStringLiteral("Clignomot.ini"), settings);
    s.start();
    const QString cannot = QStringLiteral("le fichier « Clignomot.ini », qui le garde, ne peut pas "
                                          "être lu");

    // The password every installation starts with opens nothing.
    s.item("mnuMotDePasse")->trigger();
    QWidget *dialog = ProgramFixture::window(QStringLiteral("frmMotDePasse"));
    QVERIFY(dialog);
    auto *box = child<QLineEdit>(dialog, QStringLiteral("txtMotDePasse"));
    QTest::keyClicks(box, QString::fromLatin1(PasswordStore::defaultPassword()));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(s.errors(), QStringList{PasswordStore::cannotCheckMessage(cannot)});
    QVERIFY(!s.item("mnuChanger")->isEnabled());
    QVERIFY(!s.item("mnuChangerMotDePasse")->isEnabled());

    // Nor can a new password be put over the teacher's file.
    s.unlock();
    s.ts.messages.inputAnswers = {QStringLiteral("KX74MQTD"), QStringLiteral("nouveau"),
                                  QStringLiteral("nouveau")};
    s.item("mnuChangerMotDePasse")->trigger();
    QCOMPARE(s.errors().size(), 2);
    QVERIFY(s.errors().last().contains(cannot));
    QCOMPARE(bytesOf(QStringLiteral("Clignomot.ini")), settings);
}

void TestUnusableFiles::levelWithoutWordsGivesNoScore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing" << "n'est pas dans le dossier des données";
    QTest::newRow("FIFO") << "fifo" << "n'est pas un fichier ordinaire";
    QTest::newRow("folder") << "folder" << "n'est pas un fichier ordinaire";
    QTest::newRow("link outside") << "link" << "hors du dossier des données";
    QTest::newRow("another account's") << "unreadable" << "ne peut pas être lu";
    QTest::newRow("10 MB line") << "huge" << "plus de 255 caractères";
    QTest::newRow("no word") << "empty" << "ne contient aucun mot";
}

void TestUnusableFiles::levelWithoutWordsGivesNoScore()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Session s;
    const QString file = QStringLiteral("Fichier1.txt");
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(file));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), file));
    else if (kind == QLatin1String("unreadable"))
        writeUnreadable(file, "le\r\nla\r\n");
    else if (kind == QLatin1String("huge"))
        WorkDir::writeBytes(file, kHugeLine);
    else if (kind == QLatin1String("empty"))
        WorkDir::writeBytes(file, "\r\n  \r\n");
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Anne")});
    s.start();
    s.program.openExercise(1);
    ExerciseScreen *screen = s.program.exerciseScreen(1);
    QVERIFY(screen);
    QTest::mouseClick(child<QLabel>(screen, QStringLiteral("Critère0")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(screen, QStringLiteral("CmdCommencer")), Qt::LeftButton);

    // The screen tells the pupil what to do, then names the list and why
    // for the teacher; no exercise, so no score.
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().startsWith(
        QStringLiteral("L'exercice ne peut pas commencer : demande à ton enseignant de venir "
                       "voir.\n\nPour l'enseignant : ")));
    QVERIFY(s.errors().first().contains(quoted(file)));
    QVERIFY(s.errors().first().contains(why));
    QVERIFY(!screen->engine().started());
    QVERIFY(!QFile::exists(QStringLiteral("Anne.txt")));
}

void TestUnusableFiles::hugeDefaultPupilIsRefusedAtStart()
{
    Session s;
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), kHugeLine + "Anne\r\n");
    s.start();
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(quoted(QStringLiteral("DEFAUT.txt"))));
    QCOMPARE(s.main()->className(), QString());
    QCOMPARE(s.main()->pupilName(), QString());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("DEFAUT.txt")), kHugeLine + "Anne\r\n");
}

void TestUnusableFiles::hugeResultsAreRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("pupil results") << "frmLecRésElCh";
    QTest::newRow("class results") << "frmLectRésultElèves";
}

void TestUnusableFiles::hugeResultsAreRefused()
{
    QFETCH(QString, window);
    Session s;
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Anne")});
    WorkDir::writeBytes(QStringLiteral("Anne.txt"), "   4         85         07/03/2007               "
                                                    "rapide\r\n" + kHugeLine);
    WorkDir::writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Anne")});
    s.start();
    s.unlock();
    if (window == QStringLiteral("frmLecRésElCh")) {
        s.program.resultWindows().openPupilResults();
    } else {
        s.program.resultWindows().openClassResults();
        QWidget *w = ProgramFixture::window(window);
        QVERIFY(w);
        QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("txtNiveau")), QStringLiteral("4"));
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdAfficher")), Qt::LeftButton);
    }
    QWidget *w = ProgramFixture::window(window);
    QVERIFY(w);
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(quoted(QStringLiteral("Anne.txt"))));
    // Nothing of the file is shown: a line of megabytes would hold the
    // window up for seconds.
    if (auto *text = w->findChild<QPlainTextEdit *>())
        QCOMPARE(text->toPlainText(), QString());
    if (auto *list = w->findChild<QListWidget *>()) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        QCOMPARE(shown, (QStringList{"Anne", ""}));
    }
}

void TestUnusableFiles::readOnlyFolderIsSaidOnce()
{
    Session s;
    WorkDir::writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    QVERIFY(QFile::setPermissions(s.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    s.start();
    QCOMPARE(s.errors().size(), 1);
    QVERIFY(s.errors().first().contains(QStringLiteral("lecture seule")));

    // A class already listed is chosen: nothing needs writing.
    NameDialog *d = s.openClassDialog();
    Drive::type(d, QStringLiteral("CM1"));
    Drive::click(d, "cmdOK");
    Drive::settle();
    QCOMPARE(s.main()->className(), QStringLiteral("CM1"));
    QCOMPARE(s.errors().size(), 1);

    // A new class cannot be saved: said, and the dialog can be closed.
    QPointer<NameDialog> again = s.openClassDialog();
    Drive::addAndChoose(again, QStringLiteral("CE2"));
    QCOMPARE(s.errors().size(), 2);
    QVERIFY(again->isVisible());
    QVERIFY(again->close());
    Drive::settle();
    QVERIFY(!again);
    QVERIFY(s.main()->isEnabled());
    QCOMPARE(WorkDir::readBytes(QStringLiteral("CLASSES.txt")), QByteArray("CM1\r\n"));
    QVERIFY(QFile::setPermissions(s.dir.path(), QFile::ReadOwner | QFile::WriteOwner
                                                    | QFile::ExeOwner));
}

QTEST_MAIN_AS_ORDINARY_USER(TestUnusableFiles)
#include "tst_unusablefiles.moc"
