// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSnapshot.h"
#include "WorkDir.h"
#include "core/store/FolderShare.h"
#include <QtTest>

// What the data folder lies on: mount, network or not, case or not.
class TestFolderShare : public QObject
{
    Q_OBJECT
private slots:
    void mountOfAPath_data();
    void mountOfAPath();
    void awaitedShare_data();
    void awaitedShare();
    void networkFileSystems_data();
    void networkFileSystems();
    void localFolder();
};

namespace {

// Lines in the layout of Linux /proc/self/mountinfo: mount id, parent id, device, root, mount
// point, options, optional tags, then after the "-" the file-system type, the source and the super
// options. \040 is the octal escape for a space. The last two lines both mount on /mnt/classe, and
// the cifs line names the nfs4 mount as its parent, so a lookup has to prefer the later line.
const char kMountinfo[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "30 22 8:3 / /home rw,relatime shared:2 - ext4 /dev/sda3 rw\n"
    "41 30 0:40 / /home/ecole/Dossier\\040partagé rw,nosuid - fuse.sshfs "
    "root@serveur:/classes rw,user_id=0\n"
    "52 30 0:51 / /mnt/classe rw - nfs4 serveur:/export/classe rw,vers=4.2\n"
    "53 52 0:52 / /mnt/classe rw - cifs //serveur/classe rw\n";

// What the computer's /etc/fstab expects, beside the mounts above.
const char kFstab[] =
    "# /etc/fstab: static file system information.\n"
    "UUID=0a1b / ext4 errors=remount-ro 0 1\n"
    "/dev/sda3\t/home\text4\tdefaults\t0 2\n"
    "/dev/sda4 none swap sw 0 0\n"
    "root@serveur:/classes /home/ecole/Dossier\\040partagé fuse.sshfs noauto,_netdev 0 0\n"
    "serveur:/export/ecole /mnt/ecole nfs4 defaults,_netdev 0 0\n"
    "//serveur/eleves /mnt/ecole/eleves cifs credentials=/etc/eleves 0 0\n"
    "# serveur:/export/vieux /mnt/vieux nfs defaults 0 0\n";

} // namespace

// Each row gives a path and the type and source of the mount expected to hold it. For "/homework",
// the text "/home" is a prefix but not a folder above it, so the deepest mount that matches is
// "/": ext4 on /dev/sda2.
void TestFolderShare::mountOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("source");
    QTest::newRow("root") << "/srv/x" << "ext4" << "/dev/sda2";
    QTest::newRow("home") << "/home/ecole/Clignomot" << "ext4" << "/dev/sda3";
    QTest::newRow("a prefix that is not a folder above")
        << "/homework" << "ext4" << "/dev/sda2";
    // The path holds a real space while the table holds \040, so the two match only once the mount
    // point is unescaped.
    QTest::newRow("escaped mount point") << "/home/ecole/Dossier partagé/Clignomot"
                                         << "fuse.sshfs" << "root@serveur:/classes";
    QTest::newRow("the last mount on a point hides the first")
        << "/mnt/classe/Clignomot" << "cifs" << "//serveur/classe";
}

void TestFolderShare::mountOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QString, source);
    // The mountinfo text is passed in rather than read from the system, so the table above alone
    // decides the answer.
    const auto mount = FolderShare::mountFromInfo(QString::fromUtf8(kMountinfo), path);
    QVERIFY(mount);
    QCOMPARE(mount->type, type);
    QCOMPARE(mount->source, source);
}

// "awaited" is the fstab mount point above the path that is not mounted now. /mnt/ecole/eleves/CM1
// lies under both /mnt/ecole and /mnt/ecole/eleves, neither of which is in kMountinfo, so the
// deepest one wins. The share under /home/ecole is listed in fstab but is already mounted, so
// nothing is awaited. /mnt/vieux appears only on a "#" comment line.
void TestFolderShare::awaitedShare_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("awaited"); // "" for none
    QTest::newRow("on the root") << "/srv/Clignomot" << "";
    QTest::newRow("mounted") << "/home/ecole/Dossier partagé/Clignomot" << "";
    QTest::newRow("not mounted, the folder is its mount point") << "/mnt/ecole" << "/mnt/ecole";
    QTest::newRow("not mounted, above the folder") << "/mnt/ecole/CM1" << "/mnt/ecole";
    QTest::newRow("the deepest of two") << "/mnt/ecole/eleves/CM1" << "/mnt/ecole/eleves";
    QTest::newRow("a prefix that is not a folder above") << "/mnt/ecoles" << "";
    QTest::newRow("a line put out of use") << "/mnt/vieux/CM1" << "";
}

void TestFolderShare::awaitedShare()
{
    QFETCH(QString, path);
    QFETCH(QString, awaited);
    const auto found = FolderShare::awaitedFromTables(QString::fromUtf8(kFstab),
                                                      QString::fromUtf8(kMountinfo), path);
    // value_or turns "no awaited share" into an empty string, which the "" rows compare against.
    QCOMPARE(found.value_or(QString()), awaited);
}

// Each row pairs a file-system magic number, named by its row, with whether isNetworkType must
// count it as network. The fuse row counts as network, while ext4 and tmpfs do not.
void TestFolderShare::networkFileSystems_data()
{
    QTest::addColumn<qint64>("magic");
    QTest::addColumn<bool>("network");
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

// Runs against the real disk in a fresh WorkDir. It expects the working folder to be
// case-sensitive and local.
void TestFolderShare::localFolder()
{
    WorkDir dir;
    WorkDir::writeBytes(QStringLiteral("CLASSES.txt"), "CM1\r\n");
    // The snapshot taken before and compared after the probes shows that asking about case and
    // mounts leaves the folder's contents as they were, including the file written just above.
    const auto before = folderSnapshot();
    QCOMPARE(FolderShare::isCaseSensitive(QStringLiteral(".")), std::optional<bool>(true));
    QCOMPARE(FolderShare::isOnNetwork(QStringLiteral(".")), std::optional<bool>(false));
    const auto mount = FolderShare::mountOf(QStringLiteral("."));
    QVERIFY(mount);
    QVERIFY(!mount->type.isEmpty());
    QCOMPARE(folderSnapshot(), before);
    // A path that does not exist gives no mount at all.
    QVERIFY(!FolderShare::mountOf(QStringLiteral("dossier absent")));
}

QTEST_GUILESS_MAIN(TestFolderShare)
#include "tst_foldershare.moc"
