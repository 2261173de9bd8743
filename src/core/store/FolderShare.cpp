// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FolderShare.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace FolderShare {
namespace {

// mountinfo writes space, tab, newline and backslash as octal escapes.
QString unescape(const QString &field)
{
    // Only a backslash followed by three octal digits is decoded, for example "\040" into a space.
    // A backslash followed by anything else is copied as it stands.
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == u'\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field.at(i);
    }
    return out;
}

// The root holds every absolute path. Below it, the path must be the point itself or continue with
// a slash, so "/mnt/ab" does not lie under "/mnt/a".
bool lies(const QString &path, const QString &point)
{
    if (point == QLatin1String("/"))
        return path.startsWith(u'/');
    return path == point || path.startsWith(point + u'/');
}

// An empty result also stands for a file that cannot be read; the callers give up on either.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // procfs files report no size: read until the end.
    return QString::fromUtf8(file.readAll());
}

// lstat, so a link counts as present even when it leads nowhere.
bool pathExists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

std::optional<Mount> mountFromInfo(const QString &mountinfo, const QString &canonicalPath)
{
    std::optional<Mount> best;
    const QStringList lines = mountinfo.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(u' ');
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        // Take the line "36 35 98:0 / /mnt rw master:1 - ext3 /dev/root rw". Index 4 is the mount
        // point "/mnt", and the "-" is at index 7. The two fields after the dash are the type
        // "ext3" and the source "/dev/root". A dash before index 6 would fall among the six fixed
        // fields, so such a line is skipped.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        const QString point = unescape(fields.at(4));
        if (!lies(canonicalPath, point))
            continue;
        // Later lines are later mounts: an equal mount point hides the one before.
        if (best && best->point.size() > point.size())
            continue;
        best = Mount{unescape(fields.at(dash + 1)), unescape(fields.at(dash + 2)), point};
    }
    return best;
}

std::optional<Mount> mountOf(const QString &folder)
{
    // The canonical path resolves links, so it compares with mountinfo's mount points. A folder
    // that is missing, or whose server went away, gives an empty path or no directory, and so
    // nothing.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return std::nullopt;
    const QString info = readAll(QStringLiteral("/proc/self/mountinfo"));
    if (info.isEmpty())
        return std::nullopt;
    return mountFromInfo(info, canonical);
}

std::optional<QString> awaitedFromTables(const QString &fstab, const QString &mountinfo,
                                         const QString &path)
{
    QStringList mounted;
    // Each line that has a mount point field adds that point, whatever the line's other fields.
    const QStringList infoLines = mountinfo.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : infoLines) {
        const QStringList fields = line.split(u' ');
        if (fields.size() > 4)
            mounted.append(unescape(fields.at(4)));
    }
    std::optional<QString> awaited;
    const QStringList lines = fstab.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The fields are the source, the mount point and the type; simplified() turns tabs and
        // runs of spaces into single spaces.
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 3 || fields.at(0).startsWith(u'#'))
            continue;
        // Cleaned, so that a trailing slash written in fstab still equals the point as mountinfo
        // writes it.
        const QString point = QDir::cleanPath(unescape(fields.at(1)));
        // The root is mounted, or nothing would run.
        if (!point.startsWith(u'/') || point == QLatin1String("/")
            || fields.at(2) == QLatin1String("swap"))
            continue;
        if (!lies(path, point) || mounted.contains(point))
            continue;
        // Of several points not yet mounted above the path, the deepest is kept, since that is the
        // one that would hold the folder.
        if (!awaited || awaited->size() < point.size())
            awaited = point;
    }
    return awaited;
}

std::optional<QString> awaitedMount(const QString &folder)
{
    const QString fstab = readAll(QStringLiteral("/etc/fstab"));
    const QString info = readAll(QStringLiteral("/proc/self/mountinfo"));
    if (fstab.isEmpty() || info.isEmpty())
        return std::nullopt;
    // A path that does not resolve yet, such as a folder under a share not mounted yet, has no
    // canonical form. Its cleaned absolute path stands in.
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(folder).absolutePath());
    return awaitedFromTables(fstab, info, path);
}

bool isNetworkType(qint64 magic)
{
    // Only the low 32 bits are compared, as an unsigned number, so a type number given as negative
    // still equals these constants.
    switch (quint32(magic)) {
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x65735546: // FUSE: sshfs, and the Samba and NTFS helpers
        return true;
    default:
        return false;
    }
}

bool isNetworkTypeName(const QString &type)
{
    static const QStringList network{QStringLiteral("nfs"), QStringLiteral("nfs4"),
                                     QStringLiteral("cifs"), QStringLiteral("smb3"),
                                     QStringLiteral("smbfs"), QStringLiteral("fuse")};
    // Names are matched exactly, and any FUSE subtype ("fuse.sshfs") counts as network.
    return network.contains(type) || type.startsWith(QLatin1String("fuse."));
}

std::optional<bool> isOnNetwork(const QString &folder)
{
    struct statfs fs;
    // A folder that cannot be reached gives nothing rather than false.
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return std::nullopt;
    return isNetworkType(qint64(fs.f_type));
}

std::optional<bool> isCaseSensitive(const QString &folder)
{
    const QDir dir(folder);
    // A random 64-bit suffix keeps two computers testing the same folder from meeting on one name.
    // Its hex digits and the stem are lower case, so the upper-case name differs from it.
    const QString stem = QStringLiteral(".casse-clignomot-%1")
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    const QString lower = dir.filePath(stem);
    const QByteArray lowerName = QFile::encodeName(lower);
    // O_EXCL means an existing file is never opened or later removed. This open also fails without
    // the right to write, which leads to the fallback below.
    const int fd = ::open(lowerName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        // Where the upper-case name finds the file just made, the folder does not tell names apart
        // by case, so the result is false.
        const bool sensitive = !pathExists(dir.filePath(stem.toUpper()));
        ::unlink(lowerName.constData());
        return sensitive;
    }
    // The first of these two names that exists decides: for example, when "CLASSES.txt" is there,
    // finding "classes.txt" too means case is ignored. When neither exists, there is no answer.
    static const QStringList known{QStringLiteral("CLASSES.txt"), QStringLiteral("Fichier1.txt")};
    for (const QString &name : known) {
        if (!pathExists(dir.filePath(name)))
            continue;
        return !pathExists(dir.filePath(name.toLower()));
    }
    return std::nullopt;
}

} // namespace FolderShare
