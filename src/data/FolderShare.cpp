// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FolderShare.h"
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
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; "/mnt/my\040disk" becomes "/mnt/my disk". A
        // backslash not followed by three octal digits is copied as it is.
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

bool lies(const QString &path, const QString &point)
{
    // The root mount holds every absolute path; any other point must match exactly or be followed
    // by '/', so "/mnt/data2" does not lie under "/mnt/data".
    if (point == QLatin1String("/"))
        return path.startsWith(u'/');
    return path == point || path.startsWith(point + u'/');
}

bool pathExists(const QString &path)
{
    struct stat st;
    // lstat() does not follow links, so a link that points nowhere still counts as there.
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
        // The mount point is the fifth field and the fields after the "-" separator are the type
        // and the source; a line with too few fields before or after it is skipped.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        const QString point = unescape(fields.at(4));
        if (!lies(canonicalPath, point))
            continue;
        // Later lines are later mounts: an equal mount point hides the one before.
        if (best && best->point.size() > point.size())
            continue;
        // The longest mount point holding the path wins: for /home/pupil/data, a /home line
        // replaces the / one, and a later / line is then skipped as shorter.
        best = Mount{unescape(fields.at(dash + 1)), unescape(fields.at(dash + 2)), point};
    }
    return best;
}

std::optional<Mount> mountOf(const QString &folder)
{
    // The canonical path has its links resolved, so it matches the real mount points; it is empty
    // when the folder does not exist.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return std::nullopt;
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return std::nullopt;
    // procfs files report no size: read until the end.
    return mountFromInfo(QString::fromUtf8(info.readAll()), canonical);
}

bool isNetworkType(qint64 magic)
{
    // Cast to 32 bits so that the values with the top bit set match whatever signedness statfs
    // gives f_type.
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

// Nothing when statfs fails, as for a folder that is not there.
std::optional<bool> isOnNetwork(const QString &folder)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return std::nullopt;
    return isNetworkType(qint64(fs.f_type));
}

std::optional<bool> isCaseSensitive(const QString &folder)
{
    const QDir dir(folder);
    // A random 64-bit number in 16 zero-padded hex digits makes a name that no file in the folder
    // is likely to have; O_EXCL below refuses one that does.
    const QString stem = QStringLiteral(".casse-clignomot-%1")
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    const QString lower = dir.filePath(stem);
    const QByteArray lowerName = QFile::encodeName(lower);
    const int fd = ::open(lowerName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        // The name was made in lower case; if its upper-case form is found too, the folder ignores
        // case.
        const bool sensitive = !pathExists(dir.filePath(stem.toUpper()));
        ::unlink(lowerName.constData());
        return sensitive;
    }
    // When no file can be created, a data file already there decides: if its lower-case name is
    // not found, case counts. Only the first of these files present is tested.
    static const QStringList known{QStringLiteral("CLASSES.txt"), QStringLiteral("Fichier1.txt")};
    for (const QString &name : known) {
        if (!pathExists(dir.filePath(name)))
            continue;
        return !pathExists(dir.filePath(name.toLower()));
    }
    // Neither test was possible: the folder takes no file and holds none of the known ones.
    return std::nullopt;
}

} // namespace FolderShare
