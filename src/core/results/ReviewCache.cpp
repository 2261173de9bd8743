// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ReviewCache.h"
#include "core/levels/LevelTable.h"
#include "core/results/ReviewBoxes.h"
#include "core/results/TrialLog.h"
#include "core/store/DataFiles.h"
#include "core/store/FieldEncoding.h"
#include "core/store/TextFile.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ReviewCache {

namespace {

using FieldEncoding::decode;
using FieldEncoding::encode;

// What a file is now: its size and the time it was last written; empty
// when it is missing.
QString stamp(const QString &name)
{
    const QFileInfo info(name);
    if (!info.isFile())
        return QString();
    return QStringLiteral("%1.%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// The word lists as they are now: an item taken out of a list leaves the
// review.
QString listsStamp()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int level = 1; level <= Levels::Count; ++level)
        hash.addData(stamp(DataFiles::wordListFile(level)).toLatin1() + '/');
    return QString::fromLatin1(hash.result().toHex().left(16));
}

Due workOut(const QString &pupil, const QMap<int, QStringList> &entries)
{
    Due first;
    const QVector<LoggedExercise> exercises = TrialLog::read(pupil).exercises;
    for (const auto &review : ReviewBoxes::reviews(exercises, entries))
        for (const ReviewBoxes::Item &item : review.items)
            if (!first || item.dueOn() < *first)
                first = item.dueOn();
    return first;
}

} // namespace

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Clignomot/revisions.txt");
}

QHash<QString, Due> firstDue(const QStringList &pupils, const std::function<bool()> &stop)
{
    // One line per log: the folder, the log's name, its stamp, the lists'
    // stamp, the first day due ("-" for none).
    const QString folder = encode(QDir::currentPath());
    const QString lists = listsStamp();
    QStringList kept = TextFile::readLines(filePath());
    QHash<QString, qsizetype> lineOf;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QStringList f = kept.at(i).split(u' ');
        if (f.size() == 5 && f.at(0) == folder)
            lineOf.insert(f.at(1), i);
    }

    QHash<QString, Due> due;
    QMap<int, QStringList> entries;
    bool changed = false;
    for (const QString &pupil : pupils) {
        if (stop && stop())
            break;
        const auto log = DataFiles::trialLogFile(pupil);
        if (!log) {
            due.insert(pupil, std::nullopt);
            continue;
        }
        const QString name = encode(*log);
        const QString now = stamp(*log);
        if (now.isEmpty()) {
            due.insert(pupil, std::nullopt);
            continue;
        }
        const qsizetype at = lineOf.value(name, -1);
        if (at >= 0) {
            const QStringList f = kept.at(at).split(u' ');
            if (f.at(2) == now && f.at(3) == lists) {
                const QDate day = QDate::fromString(f.at(4), Qt::ISODate);
                due.insert(pupil, day.isValid() ? Due(day) : std::nullopt);
                continue;
            }
        }
        if (entries.isEmpty())
            entries = ReviewBoxes::allListEntries();
        const Due first = workOut(pupil, entries);
        due.insert(pupil, first);
        const QString line = QStringList{folder, name, now, lists,
                                         first ? first->toString(Qt::ISODate) : QStringLiteral("-")}
                                 .join(u' ');
        if (at >= 0) {
            kept[at] = line;
        } else {
            lineOf.insert(name, kept.size());
            kept.append(line);
        }
        changed = true;
    }
    // Kept for next time when the folder can be made; the answers stand
    // either way. The lines of folders that are gone go with them.
    if (changed && QDir().mkpath(QFileInfo(filePath()).absolutePath())) {
        QHash<QString, bool> exists;
        QStringList lines;
        for (const QString &line : std::as_const(kept)) {
            const QString of = line.section(u' ', 0, 0);
            const auto known = exists.constFind(of);
            const bool there = known != exists.cend() ? *known
                                                      : *exists.insert(of, QDir(decode(of)).exists());
            if (there)
                lines.append(line);
        }
        TextFile::rewrite(filePath(), lines);
    }
    return due;
}

} // namespace ReviewCache
