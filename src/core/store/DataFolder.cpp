// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DataFolder.h"
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace DataFolder {
namespace {

// Empty until setFromWorkingFolder() is called. While it is empty, path() gives the current
// working folder and enter() does nothing.
QString &remembered()
{
    static QString path;
    return path;
}

} // namespace

void setFromWorkingFolder()
{
    remembered() = QDir::currentPath();
}

QString path()
{
    return remembered().isEmpty() ? QDir::currentPath() : remembered();
}

bool enter()
{
    if (remembered().isEmpty())
        return true;
    const QByteArray name = QFile::encodeName(remembered());
    struct stat here {};
    struct stat there {};
    // A device and inode pair that matches the remembered path means the program is still inside
    // it, so there is no chdir. A share mounted again under the same path has a new pair, and
    // chdir enters it. A path that cannot be stat'ed gives false.
    if (::stat(name.constData(), &there) != 0)
        return false;
    if (::stat(".", &here) == 0 && here.st_dev == there.st_dev && here.st_ino == there.st_ino)
        return true;
    return ::chdir(name.constData()) == 0;
}

} // namespace DataFolder
