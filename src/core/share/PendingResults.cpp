// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/PendingResults.h"
#include "core/store/FieldEncoding.h"
#include "core/share/FolderLock.h"
#include "core/share/PupilRenames.h"
#include "core/share/SharedFolder.h"
#include "core/store/TextFile.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace PendingResults {
namespace {

QString folderOf(const QString &path)
{
    return QDir(path).absolutePath();
}

QString queueFolder()
{
    return QFileInfo(filePath()).absolutePath();
}

using FieldEncoding::decode;
using FieldEncoding::encode;

// Four fields as the first versions wrote them (folder, size, file, record),
// then the file system and the trial log.
QString toLine(const Entry &entry)
{
    return QStringList{encode(entry.folder),
                       QString::number(entry.sizeBefore),
                       encode(entry.file),
                       encode(entry.line),
                       encode(entry.mountType),
                       encode(entry.mountSource),
                       QString::number(entry.logSizeBefore),
                       encode(entry.logFile),
                       encode(entry.logLines.join(u'\n'))}
        .join(u' ');
}

QList<Entry> readQueue()
{
    QList<Entry> out;
    for (const QString &line : TextFile::readLines(filePath())) {
        const QStringList fields = line.split(u' ');
        if (fields.size() != 4 && fields.size() != 9)
            continue;
        Entry entry{decode(fields.at(0)), decode(fields.at(2)),
                    decode(fields.at(3)), fields.at(1).toLongLong()};
        if (fields.size() == 9) {
            entry.mountType = decode(fields.at(4));
            entry.mountSource = decode(fields.at(5));
            entry.logSizeBefore = fields.at(6).toLongLong();
            entry.logFile = decode(fields.at(7));
            const QString log = decode(fields.at(8));
            if (!log.isEmpty())
                entry.logLines = log.split(u'\n');
        }
        out.append(entry);
    }
    return out;
}

bool writeQueue(const QList<Entry> &queue)
{
    if (queue.isEmpty())
        return !TextFile::exists(filePath()) || TextFile::remove(filePath());
    QStringList lines;
    for (const Entry &entry : queue)
        lines.append(toLine(entry));
    return TextFile::rewrite(filePath(), lines) == TextFile::WriteStatus::Ok;
}

qint64 currentSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

// True when the file holds these lines at the place the interrupted append
// would have put them: right there, or after the line end it owed a last
// line left without one.
bool alreadyAppended(const QString &path, qint64 sizeBefore, const QStringList &lines)
{
    QFile file(path);
    if (sizeBefore < 0 || !file.open(QIODevice::ReadOnly) || !file.seek(sizeBefore))
        return false;
    QByteArray expected;
    for (const QString &line : lines)
        expected += TextFile::encode(line) + "\r\n";
    const QByteArray there = file.read(expected.size() + 2);
    return there.startsWith(expected) || there.startsWith("\n" + expected)
           || there.startsWith("\r\n" + expected);
}

// A result belongs to the data folder under its path; the caller has made
// sure that the folder is on the file system this computer knows for it (a
// share, not the empty mount point beneath it). Results kept by a version
// that did not note the folder (the working folder of a dropped share had no
// path) belong to the folder met next.
bool belongs(const Entry &entry, const QString &folder)
{
    return entry.folder.isEmpty() || entry.folder == folder;
}

enum class Append { Done, AlreadyThere, Failed };

// Appends one part of an entry unless a replay cut short already did.
// `sizeBefore` is noted in the queue before the append.
Append appendOnce(QList<Entry> &queue, qint64 &sizeBefore, const QString &target,
                  const QStringList &lines)
{
    if (alreadyAppended(target, sizeBefore, lines))
        return Append::AlreadyThere;
    sizeBefore = currentSize(target);
    if (!writeQueue(queue))
        return Append::Failed;
    const bool done = TextFile::makeFolder(QFileInfo(target).path())
                      && TextFile::appendLines(target, lines) == TextFile::WriteStatus::Ok;
    return done ? Append::Done : Append::Failed;
}

} // namespace

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Clignomot/resultats-en-attente.txt");
}

QList<Entry> entries()
{
    return readQueue();
}

bool keep(const Entry &entry)
{
    if (!QDir().mkpath(queueFolder()))
        return false;
    // Two programs of this computer may keep results at once.
    FolderLock lock(queueFolder());
    if (lock.acquire() != FolderLock::Status::Acquired)
        return false;
    QList<Entry> queue = readQueue();
    Entry kept = entry;
    kept.folder = folderOf(entry.folder);
    kept.sizeBefore = -1;
    kept.logSizeBefore = -1;
    queue.append(kept);
    return writeQueue(queue);
}

bool waitsFor(const QString &folder, const QString &file)
{
    const QString key = folderOf(folder);
    const Qt::CaseSensitivity cs =
        SharedFolder::isCaseSensitive(folder) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QList<Entry> queue = readQueue();
    return std::any_of(queue.cbegin(), queue.cend(), [&](const Entry &entry) {
        return belongs(entry, key)
               && (entry.file.compare(file, cs) == 0 || entry.logFile.compare(file, cs) == 0);
    });
}

int count(const QString &folder)
{
    const QString key = folderOf(folder);
    int n = 0;
    for (const Entry &entry : readQueue())
        n += entry.hasRecord() && belongs(entry, key) ? 1 : 0;
    return n;
}

QList<Entry> elsewhere(const QString &folder)
{
    const QString key = folderOf(folder);
    QList<Entry> out;
    for (const Entry &entry : readQueue())
        if (!entry.folder.isEmpty() && entry.folder != key)
            out.append(entry);
    return out;
}

Replay replay(const QString &folder)
{
    Replay result;
    if (!TextFile::exists(filePath()))
        return result;
    FolderLock lock(queueFolder());
    if (lock.acquire() != FolderLock::Status::Acquired)
        return result;
    const QString key = folderOf(folder);
    const QDir dir(key);
    const QDate today = QDate::currentDate();
    QList<Entry> queue = readQueue();
    for (qsizetype i = 0; i < queue.size();) {
        Entry &entry = queue[i];
        if (!belongs(entry, key)) {
            ++i;
            continue;
        }
        // Kept under a name the pupil has lost since: their new name's files.
        const PupilRenames::Owner owner =
            PupilRenames::ownerOf(entry.hasRecord() ? entry.file : entry.logFile, today);
        entry.file = owner.file(entry.file);
        entry.logFile = owner.file(entry.logFile);
        if (entry.hasRecord()) {
            const Append done =
                appendOnce(queue, entry.sizeBefore, dir.filePath(entry.file), {entry.line});
            if (done == Append::Failed)
                break;
            result.appended += done == Append::Done ? 1 : 0;
            if (done == Append::Done)
                PupilRenames::noteSaved(owner, today);
            // Written: only the log may still wait.
            entry.file.clear();
            entry.line.clear();
        }
        if (!entry.logFile.isEmpty()
            && appendOnce(queue, entry.logSizeBefore, dir.filePath(entry.logFile), entry.logLines)
                   == Append::Failed) {
            writeQueue(queue);
            break;
        }
        queue.removeAt(i);
        if (!writeQueue(queue))
            break;
    }
    for (const Entry &entry : queue)
        result.left += entry.hasRecord() && belongs(entry, key) ? 1 : 0;
    return result;
}

} // namespace PendingResults
