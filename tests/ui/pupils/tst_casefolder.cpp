// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogDrive.h"
#include "core/pupils/DefaultPupil.h"
#include "core/store/FolderShare.h"
#include "core/share/LockedEdits.h"
#include "core/share/SharedFolder.h"
#include "core/store/TextFile.h"
#include "core/pupils/NameLists.h"
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// A folder that does not tell names apart by case, as a Windows or Samba
// share: an NTFS image mounted with lowntfs-3g -o ignore_case. Paul.txt and
// paul.txt are one file there, so "Paul" and "paul" are one pupil.
class TestCaseFolder : public QObject
{
    Q_OBJECT
public:
    explicit TestCaseFolder(const QString &folder) : m_folder(folder) {}

private slots:
    // QtTest runs init before every test slot, so each test starts in the mount even after
    // nameAddedMeanwhileByAnotherComputer moved the current folder into a subfolder.
    void init() { QDir::setCurrent(m_folder); }
    void probeFindsItOut();
    void namesEqualButForCaseAreOnePupil();
    void defaultPupilOfThisComputer();
    void nameAddedMeanwhileByAnotherComputer();

private:
    QString m_folder;
};

void TestCaseFolder::probeFindsItOut()
{
    // Both probes work on ".", the mounted image; the test expects the share to be found
    // case-blind and on the network, each as a definite answer rather than an empty optional.
    QCOMPARE(FolderShare::isCaseSensitive(QStringLiteral(".")), std::optional<bool>(false));
    QCOMPARE(FolderShare::isOnNetwork(QStringLiteral(".")), std::optional<bool>(true));
    QVERIFY(!SharedFolder::isCaseSensitive());
    // Probing must leave nothing behind: after it the mounted folder holds no files, hidden ones
    // included.
    QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestCaseFolder::namesEqualButForCaseAreOnePupil()
{
    QStringList now;
    QVERIFY(NameLists::addNames(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Paul Martin")}).ok());
    // On this folder "elevescm1.txt" opens the same file as "ELEVESCM1.txt", so "paul martin"
    // meets the name written in the first call.
    QVERIFY(NameLists::addNames(QStringLiteral("elevescm1.txt"),
                                  {QStringLiteral("paul martin"), QStringLiteral("Anne")}, &now)
                .ok());
    // "paul martin" is not added a second time; the list keeps the spelling already stored, "Paul
    // Martin", next to the new "Anne".
    QCOMPARE(now, (QStringList{QStringLiteral("Anne"), QStringLiteral("Paul Martin")}));
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")), now);
    // Case is ignored for accented capitals too: "É" and "é" count as the same letter.
    QVERIFY(LockedEdits::sameName(QStringLiteral("Élodie"), QStringLiteral("élodie")));
}

void TestCaseFolder::defaultPupilOfThisComputer()
{
    // A FUSE folder may be shared: each computer keeps its own default pupil.
    const QString own = DefaultPupil::sharedFileName(QSysInfo::machineHostName());
    // On a shared folder the default pupil file is named after this computer's host name, not
    // DEFAUT.txt.
    QCOMPARE(DefaultPupil::fileName(), own);
    TextFile::rewrite(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM2"), QStringLiteral("Anne")});
    // DEFAUT.txt is not read here, so the "CM2"/"Anne" lines written just above give no default
    // pupil.
    QVERIFY(!DefaultPupil::read());
    QVERIFY(DefaultPupil::write({QStringLiteral("CM1"), QStringLiteral("Paul Martin")}).ok());
    QCOMPARE(DefaultPupil::read()->pupilName, QStringLiteral("Paul Martin"));
    // Writing this computer's default leaves DEFAUT.txt as it was; its second line is still
    // "Anne".
    QCOMPARE(TextFile::readLines(QStringLiteral("DEFAUT.txt")).value(1), QStringLiteral("Anne"));
    QVERIFY(DefaultPupil::remove());
    QVERIFY(!TextFile::exists(own));
}

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    // Success needs the program to end within 30000 ms (30 s), end normally rather than crash, and
    // return exit code 0; a timeout also counts as failure.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Why the NTFS folder cannot be made here, or nothing.
QString cannotMount(const QString &image, const QString &mount)
{
    // Mounting the image needs root, so any other user gets a reason to skip.
    if (::geteuid() != 0)
        return QStringLiteral("mounting needs root");
    // mkntfs is looked for in the two sbin folders, which a plain user's PATH may lack.
    const QString mkntfs = QStandardPaths::findExecutable(QStringLiteral("mkntfs"),
                                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (mkntfs.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lowntfs-3g")).isEmpty())
        return QStringLiteral("ntfs-3g is not installed");
    if (!QFile::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("no /dev/fuse");
    QFile file(image);
    // The image is a file of 16 * 1024 * 1024 = 16777216 bytes, made by resizing an empty file.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(16 * 1024 * 1024))
        return QStringLiteral("no room for the image");
    file.close();
    if (!run(mkntfs, {QStringLiteral("-F"), QStringLiteral("-q"), QStringLiteral("-f"), image}))
        return QStringLiteral("mkntfs failed");
    // ignore_case is what makes the mounted folder case-blind, as every test here needs.
    if (!QDir().mkpath(mount)
        || !run(QStringLiteral("lowntfs-3g"), {QStringLiteral("-o"), QStringLiteral("ignore_case"), image, mount}))
        return QStringLiteral("lowntfs-3g could not mount the image");
    // An empty string tells main that the folder is mounted and the tests can run.
    return QString();
}

} // namespace

// Léa's pupil types « léa » and adds it while another computer adds « Léa »:
// OK tells so and chooses the name the list holds.
void TestCaseFolder::nameAddedMeanwhileByAnotherComputer()
{
    Session s;
    // The subfolder keeps this test's ELEVESCM1.txt apart from the one
    // namesEqualButForCaseAreOnePupil wrote in the mount.
    QDir().mkpath(m_folder + QStringLiteral("/meme-nom"));
    QDir::setCurrent(m_folder + QStringLiteral("/meme-nom"));
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Anne")});
    s.start();
    s.classroom().setClassName(QStringLiteral("CM1"));
    NameDialog *d = s.openPupilDialog();
    QVERIFY(d);
    Drive::type(d, QStringLiteral("léa"));
    Drive::click(d, "cmdAjouter");
    // The other computer is played by rewriting the list between Ajouter and OK, so the file now
    // holds "Léa" while the dialog holds "léa".
    WorkDir::writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Anne"), QStringLiteral("Léa")});
    QVERIFY(Drive::clickEntry(d, QStringLiteral("léa")));
    // Earlier messages are cleared, so only what OK says is compared below.
    s.ts.messages.shown.clear();
    Drive::click(d, "cmdOK");
    QVERIFY(!d->isVisible());
    QCOMPARE(s.main()->pupilName(), QStringLiteral("Léa"));
    QCOMPARE(s.ts.messages.texts(),
             QStringList{QStringLiteral("Ce nom vient d'être ajouté à la liste par un autre "
                                        "ordinateur, écrit « Léa » : c'est lui qui est choisi.")});
    // The list is not given a second "Léa": it still holds just "Anne" and "Léa".
    QCOMPARE(TextFile::readLines(QStringLiteral("ELEVESCM1.txt")),
             (QStringList{QStringLiteral("Anne"), QStringLiteral("Léa")}));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString image = work.filePath(QStringLiteral("ntfs.img"));
    const QString mount = work.filePath(QStringLiteral("partage"));
    // Pointing the XDG folders into the temporary folder keeps settings and data written by the
    // program out of the user's own folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("data"))));
    const QString why = cannotMount(image, mount);
    if (!why.isEmpty()) {
        std::printf("SKIP: %s\n", qPrintable(why));
        // Exit code 77 is the one automake-style test drivers read as a skipped test.
        return 77;
    }
    TestCaseFolder test(mount);
    const int failed = QTest::qExec(&test, argc, argv);
    // Moving out of the mount first keeps the current folder from holding the mount busy while it
    // is unmounted.
    QDir::setCurrent(work.path());
    // The result of the unmount is not checked; the exit code is the number of failed tests.
    run(QStringLiteral("fusermount3"), {QStringLiteral("-u"), mount});
    return failed;
}

#include "tst_casefolder.moc"
