// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "data/FolderShare.h"
#include <QtTest>

// What the data folder lies on: mount, network or not, case or not.
class TestFolderShare : public QObject
{
    Q_OBJECT
private slots:
    void mountOfAPath_data();
    void mountOfAPath();
    void networkFileSystems_data();
    void networkFileSystems();
    void localFolder();
};

namespace {

// Lines in the mountinfo layout: the mount point is the fifth field, and the type and source
// follow the " - " separator. "\040" stands for a space in a mount point. The last two lines stack
// cifs on the nfs4 mount at the same /mnt/classe.
const char kMountinfo[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "30 22 8:3 / /home rw,relatime shared:2 - ext4 /dev/sda3 rw\n"
    "41 30 0:40 / /home/ecole/Dossier\\040partagé rw,nosuid - fuse.sshfs "
    "root@serveur:/classes rw,user_id=0\n"
    "52 30 0:51 / /mnt/classe rw - nfs4 serveur:/export/classe rw,vers=4.2\n"
    "53 52 0:52 / /mnt/classe rw - cifs //serveur/classe rw\n";

} // namespace

void TestFolderShare::mountOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("source");
    // /srv/x has no mount point of its own, so the longest matching mount is the root, ext4 on
    // /dev/sda2.
    QTest::newRow("root") << "/srv/x" << "ext4" << "/dev/sda2";
    QTest::newRow("home") << "/home/ecole/Clignomot" << "ext4" << "/dev/sda3";
    // "/homework" begins with the text "/home" but is not under /home, so it must fall to the
    // root; matching is by whole path components, not by string prefix.
    QTest::newRow("a prefix that is not a folder above")
        << "/homework" << "ext4" << "/dev/sda2";
    // The table writes the mount point with \040 and the path has a real space, so the mount point
    // must be unescaped before it is compared.
    QTest::newRow("escaped mount point") << "/home/ecole/Dossier partagé/Clignomot"
                                         << "fuse.sshfs" << "root@serveur:/classes";
    // Both cifs and nfs4 sit on /mnt/classe, and the expected cifs is the later line, so a later
    // entry on the same point wins.
    QTest::newRow("the last mount on a point hides the first")
        << "/mnt/classe/Clignomot" << "cifs" << "//serveur/classe";
}

void TestFolderShare::mountOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QString, source);
    // The fixed table is parsed instead of the live system, so every machine gets the same answer.
    const auto mount = FolderShare::mountFromInfo(QString::fromUtf8(kMountinfo), path);
    // An empty result fails here, before the fields below are read.
    QVERIFY(mount);
    QCOMPARE(mount->type, type);
    QCOMPARE(mount->source, source);
}

void TestFolderShare::networkFileSystems_data()
{
    QTest::addColumn<qint64>("magic");
    QTest::addColumn<bool>("network");
    // Each row pairs a file system magic number, named by the row label, with whether
    // isNetworkType must call it remote.
    QTest::newRow("nfs") << qint64(0x6969) << true;
    QTest::newRow("cifs") << qint64(0xFF534D42) << true;
    QTest::newRow("smb2") << qint64(0xFE534D42) << true;
    QTest::newRow("fuse") << qint64(0x65735546) << true;
    QTest::newRow("ext4") << qint64(0xEF53) << false;
    QTest::newRow("tmpfs") << qint64(0x01021994) << false;
}

void TestFolderShare::networkFileSystems()
{
    QFETCH(qint64, magic);
    QFETCH(bool, network);
    QCOMPARE(FolderShare::isNetworkType(magic), network);
}

// These queries run on the real temporary folder, so the expected true and false hold only where
// it lies on a local, case-sensitive file system.
void TestFolderShare::localFolder()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM1\r\n");
    // The snapshot is taken after the file is written, so the comparison below checks only that
    // the probes created or left nothing.
    const auto before = folderSnapshot();
    // A probe that cannot tell returns nullopt, which fails the comparison just as a wrong answer
    // does.
    QCOMPARE(FolderShare::isCaseSensitive(QStringLiteral(".")), std::optional<bool>(true));
    QCOMPARE(FolderShare::isOnNetwork(QStringLiteral(".")), std::optional<bool>(false));
    const auto mount = FolderShare::mountOf(QStringLiteral("."));
    QVERIFY(mount);
    QVERIFY(!mount->type.isEmpty());
    QCOMPARE(folderSnapshot(), before);
    // A folder that does not exist has no mount at all.
    QVERIFY(!FolderShare::mountOf(QStringLiteral("dossier absent")));
}

QTEST_GUILESS_MAIN(TestFolderShare)
#include "tst_foldershare.moc"
