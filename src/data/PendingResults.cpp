// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PendingResults.h"
#include "data/FolderLock.h"
#include "data/TextFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace PendingResults {
namespace {

QString folderOf(const QString &path)
{
    // Keying entries by absolute path makes a relative spelling and an absolute spelling of one
    // folder match.
    return QDir(path).absolutePath();
}

QString queueFolder()
{
    return QFileInfo(filePath()).absolutePath();
}

// Every field is percent-encoded UTF-8, so the file is plain ASCII
// whatever the folder's path holds.
QString encodeField(const QString &field)
{
    // Spaces become "%20", so a single space can separate the four fields of a line.
    return QString::fromLatin1(QUrl::toPercentEncoding(field));
}

QString decodeField(const QString &field)
{
    return QUrl::fromPercentEncoding(field.toLatin1());
}

QString toLine(const Entry &entry)
{
    // Field order is folder, sizeBefore, file, record, for example "%2Fdata -1 Paul.txt ...".
    return encodeField(entry.folder) + u' ' + QString::number(entry.sizeBefore) + u' '
           + encodeField(entry.file) + u' ' + encodeField(entry.line);
}

QList<Entry> readQueue()
{
    QList<Entry> out;
    for (const QString &line : TextFile::readLines(filePath())) {
        const QStringList fields = line.split(u' ');
        // A line that does not split into exactly four fields is skipped.
        if (fields.size() != 4)
            continue;
        out.append(Entry{decodeField(fields.at(0)), decodeField(fields.at(2)),
                         decodeField(fields.at(3)), fields.at(1).toLongLong()});
    }
    return out;
}

bool writeQueue(const QList<Entry> &queue)
{
    // An empty queue removes the file instead of leaving an empty one; when the file is already
    // gone the result is true.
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
    // A file that is missing or cannot be opened counts as size 0.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

// True when the file holds the record at the place the interrupted append
// would have put it.
bool alreadyAppended(const QString &path, const Entry &entry)
{
    QFile file(path);
    // A sizeBefore of -1 means no append was ever started for this entry.
    if (entry.sizeBefore < 0 || !file.open(QIODevice::ReadOnly) || !file.seek(entry.sizeBefore))
        return false;
    // The bytes at the recorded offset must equal the record as TextFile::encode writes it,
    // followed by CRLF.
    const QByteArray expected = TextFile::encode(entry.line) + "\r\n";
    return file.read(expected.size()) == expected;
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
    // The lock lives in the queue folder, so that folder must exist first.
    if (!QDir().mkpath(queueFolder()))
        return false;
    // Two programs of this computer may keep results at once.
    FolderLock lock(queueFolder());
    // When the lock cannot be taken the result is not kept, and false tells the caller so.
    if (lock.acquire() != FolderLock::Status::Acquired)
        return false;
    QList<Entry> queue = readQueue();
    Entry kept = entry;
    kept.folder = folderOf(entry.folder);
    // Every newly kept entry starts with no append attempted.
    kept.sizeBefore = -1;
    queue.append(kept);
    return writeQueue(queue);
}

int count(const QString &folder)
{
    const QString key = folderOf(folder);
    int n = 0;
    for (const Entry &entry : readQueue())
        n += entry.folder == key ? 1 : 0;
    return n;
}

Replay replay(const QString &folder)
{
    Replay result;
    // When there is no queue file, the lock is not taken at all.
    if (!TextFile::exists(filePath()))
        return result;
    FolderLock lock(queueFolder());
    if (lock.acquire() != FolderLock::Status::Acquired)
        return result;
    const QString key = folderOf(folder);
    QList<Entry> queue = readQueue();
    for (qsizetype i = 0; i < queue.size();) {
        Entry &entry = queue[i];
        if (entry.folder != key) {
            ++i;
            continue;
        }
        const QString target = QDir(key).filePath(entry.file);
        // sizeBefore is recorded and the queue saved before the append is made. After a crash
        // between these steps, the replay finds the record at that offset and drops the entry
        // instead of appending it again. For example, with sizeBefore 120 and the record at byte
        // 120, no second copy is written.
        if (!alreadyAppended(target, entry)) {
            entry.sizeBefore = currentSize(target);
            if (!writeQueue(queue))
                break;
            // On failure the entry stays queued with its saved sizeBefore, as do all the entries
            // behind it.
            if (TextFile::appendLine(target, entry.line) != TextFile::WriteStatus::Ok)
                break;
            ++result.appended;
        }
        // Removing the entry leaves `i` pointing at the next one.
        queue.removeAt(i);
        if (!writeQueue(queue))
            break;
    }
    // `left` counts the entries of this folder that are still queued after a stop.
    for (const Entry &entry : queue)
        result.left += entry.folder == key ? 1 : 0;
    return result;
}

} // namespace PendingResults
