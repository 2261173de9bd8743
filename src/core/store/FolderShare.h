// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// What the data folder lies on: which mount, whether that is a network file
// system, and whether it tells names apart by case. A folder shared between
// classroom computers is an NFS or SMB/CIFS mount, or a FUSE one (sshfs).
namespace FolderShare {

// A mount as /proc/self/mountinfo shows it. Type and source say which file
// system it is; the device number is left out, since it changes at every
// remount of the same share.
struct Mount
{
    QString type;   // "nfs4", "cifs", "fuse.sshfs", "ext4"…
    QString source; // "serveur:/partage", "//serveur/classe", "/dev/sda2"…
    QString point;  // where it is mounted

    bool sameFileSystem(const Mount &other) const
    {
        return type == other.type && source == other.source;
    }
};

// The mount holding `canonicalPath` among the lines of a mountinfo text: the
// deepest mount point above it, and of those the last mounted, which hides
// the others.
std::optional<Mount> mountFromInfo(const QString &mountinfo, const QString &canonicalPath);

// The mount holding the folder now; nothing when the folder cannot be
// reached (missing, or a network mount whose server went away).
std::optional<Mount> mountOf(const QString &folder);

// The mount point that an fstab text names at or above `path` and that the
// mountinfo text does not show mounted (the deepest of them): a share
// expected there but not mounted yet. Nothing when all are mounted. Swap
// and lines without a mount point are left out.
std::optional<QString> awaitedFromTables(const QString &fstab, const QString &mountinfo,
                                         const QString &path);
// The same with /etc/fstab and this process's mounts, for the folder.
std::optional<QString> awaitedMount(const QString &folder);

// statfs' file system type numbers of NFS, SMB, CIFS/SMB2 and FUSE.
bool isNetworkType(qint64 magic);
// The same by the type's name in mountinfo ("nfs4", "cifs", "fuse.sshfs"…).
bool isNetworkTypeName(const QString &type);
// Nothing when the folder cannot be reached.
std::optional<bool> isOnNetwork(const QString &folder);

// Writes a small file and looks for it under its name in upper case.
// Without the right to write, looks for "CLASSES.txt" or a word list under
// another case. Nothing when neither can tell.
std::optional<bool> isCaseSensitive(const QString &folder);

} // namespace FolderShare
