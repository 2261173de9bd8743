// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/PupilRenames.h"
#include "core/share/LockedEdits.h"
#include "core/store/DataFiles.h"
#include "core/store/Digits.h"
#include "core/store/TextFile.h"
#include <QSet>
#include <algorithm>

namespace PupilRenames {
namespace {

// Writes the fourth field only when `untold` is above zero, so a rename with nothing left to tell
// stays a three-field line: date, old name and new name, tab-separated. Two results still to tell
// add a fourth field, "2".
QString toLine(const Entry &entry)
{
    QStringList fields{entry.date.toString(QStringLiteral("dd/MM/yyyy")), entry.from, entry.to};
    if (entry.untold > 0)
        fields.append(QString::number(entry.untold));
    return fields.join(u'\t');
}

// Drops a line with fewer than three or more than four tab fields, an invalid date, or a name for
// which `DataFiles::resultsFile` gives no file. A fourth field that `Digits::value` rejects reads
// as 0 and does not drop the line.
std::optional<Entry> fromLine(const QString &line)
{
    const QStringList fields = line.split(u'\t');
    if (fields.size() < 3 || fields.size() > 4)
        return std::nullopt;
    Entry entry{Digits::date(fields.at(0)), fields.at(1), fields.at(2)};
    if (fields.size() == 4)
        entry.untold = Digits::value(fields.at(3), 9).value_or(0);
    if (!entry.date.isValid() || !DataFiles::resultsFile(entry.from)
        || !DataFiles::resultsFile(entry.to))
        return std::nullopt;
    return entry;
}

QStringList linesOf(const QList<Entry> &list)
{
    QStringList lines;
    for (const Entry &entry : list)
        lines.append(toLine(entry));
    return lines;
}

TextFile::WriteStatus rewrite(const QList<Entry> &list)
{
    // An empty list removes the file instead of leaving an empty one, and an already missing file
    // counts as written.
    if (list.isEmpty())
        return !TextFile::exists(fileName()) || TextFile::remove(fileName())
                   ? TextFile::WriteStatus::Ok
                   : TextFile::WriteStatus::Failed;
    return TextFile::rewrite(fileName(), linesOf(list));
}

// In a class list now, in any case, as the lists' own checks compare names.
// A list that cannot be read may hold it.
bool listed(const QString &pupil)
{
    const TextFile::Lines classes = TextFile::read(DataFiles::classListFile());
    if (!classes.ok())
        return true;
    for (const QString &className : classes.lines) {
        const auto file = DataFiles::pupilListFile(className);
        // A class name that `DataFiles::pupilListFile` gives no file for is skipped, not treated
        // as unreadable.
        if (!file)
            continue;
        const TextFile::Lines pupils = TextFile::read(*file);
        if (!pupils.ok())
            return true;
        for (const QString &name : pupils.lines)
            if (name.compare(pupil, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

// The last rename of this name, or -1.
qsizetype lastFrom(const QList<Entry> &list, const QString &pupil)
{
    // Scans from the end, so the latest rename of a name wins when it was renamed more than once.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (LockedEdits::sameName(list.at(i).from, pupil))
            return i;
    return -1;
}

QString countText(int count)
{
    return count == 1 ? QStringLiteral("1 résultat") : QStringLiteral("%1 résultats").arg(count);
}

} // namespace

QDate schoolYearStart(const QDate &day)
{
    // For example, 15 March 2025 gives 1 September 2024, and 9 September 2025 gives 1 September
    // 2025.
    return QDate(day.month() >= 9 ? day.year() : day.year() - 1, 9, 1);
}

QList<Entry> entries(const QDate &today)
{
    const QDate start = schoolYearStart(today);
    QList<Entry> out;
    for (const QString &line : TextFile::readLines(fileName())) {
        const auto entry = fromLine(line);
        // Entries of an earlier year are only left out here; they leave the file at its next
        // rewrite, which writes this filtered list.
        if (entry && entry->date >= start)
            out.append(*entry);
    }
    return out;
}

QString fileName()
{
    return QLatin1String(DataFiles::renamesFileName());
}

QStringList withRename(const QString &from, const QString &to, const QDate &today)
{
    QList<Entry> list = entries(today);
    // Drops any earlier rename whose old name is either name: `from` is the old name again, and
    // `to` being taken means it is listed once more.
    list.removeIf([&](const Entry &e) {
        return LockedEdits::sameName(e.from, from) || LockedEdits::sameName(e.from, to);
    });
    list.append(Entry{today, from, to});
    return linesOf(list);
}


QString Owner::file(const QString &file) const
{
    // For example, when `file` is the results file of `from`, the result is the results file of
    // `to`, or `file` unchanged when `to` has none.
    if (!moved())
        return file;
    for (const auto kind :
         {&DataFiles::resultsFile, &DataFiles::trialLogFile, &DataFiles::frameLogFile}) {
        if (kind(from) == file)
            return kind(to).value_or(file);
    }
    return file;
}

Owner ownerOf(const QString &file, const QDate &today)
{
    const QString pupil = DataFiles::pupilOf(file).value_or(QString());
    Owner owner{pupil, pupil};
    // A file that names no pupil gives an empty `from` and `to`, so `moved()` is false.
    if (pupil.isEmpty())
        return owner;
    QList<Entry> list = entries(today);
    QSet<QString> seen;
    // Follows the chain of renames. With A renamed to B, then B to C, and neither A nor B listed:
    // pass one finds A→B and moves to B, pass two moves to C, and pass three finds no rename of C
    // and stops at {A, C}. `seen` stops a chain that comes back to a name.
    for (;;) {
        const qsizetype i = lastFrom(list, owner.to);
        if (i < 0 || seen.contains(owner.to.toCaseFolded()))
            break;
        if (listed(owner.to)) {
            // Listed again: results of that name are its pupil's from now
            // on. A line still to be told stays until the teacher is told.
            if (list.at(i).untold == 0) {
                list.removeAt(i);
                rewrite(list);
            }
            break;
        }
        seen.insert(owner.to.toCaseFolded());
        owner.to = list.at(i).to;
    }
    return owner;
}

void noteSaved(const Owner &owner, const QDate &today)
{
    QList<Entry> list = entries(today);
    const qsizetype i = lastFrom(list, owner.from);
    // Nothing is counted when the result stayed with its own name or no rename of `from` is left
    // this year.
    if (!owner.moved() || i < 0)
        return;
    // The count goes on the latest rename of the original name, the first link of the chain.
    ++list[i].untold;
    rewrite(list);
}

QString tellTeacher(const QDate &today)
{
    const auto untold = [](const Entry &e) { return e.untold > 0; };
    {
        const QList<Entry> list = entries(today);
        if (std::none_of(list.cbegin(), list.cend(), untold))
            return QString();
    }
    QStringList told;
    const LockedEdits::Outcome run = LockedEdits::underLock([&](FolderLock &) {
        // Read again under the lock: the lock-free look above may be stale.
        QList<Entry> list = entries(today);
        for (Entry &entry : list) {
            if (!untold(entry))
                continue;
            told.append(QStringLiteral("- %1 au nom de « %2 », renommé « %3 » le %4")
                            .arg(countText(entry.untold), entry.from, entry.to,
                                 entry.date.toString(QStringLiteral("dd/MM/yyyy"))));
            entry.untold = 0;
        }
        // When the counts could not be cleared in the file, nothing is told, so the same results
        // are told at a later call instead of twice.
        if (!told.isEmpty() && rewrite(list) != TextFile::WriteStatus::Ok)
            told.clear();
        return LockedEdits::Status::Ok;
    });
    // Results kept aside that the lock let in are told too.
    const QString replayed = run.replayed > 0 ? LockedEdits::replayedMessage(run.replayed) : QString();
    if (told.isEmpty())
        return replayed;
    // The replayed-results message comes first, with a blank line before the rename text.
    return (replayed.isEmpty() ? QString() : replayed + QStringLiteral("\n\n"))
           + QStringLiteral("Des résultats ont été faits sous l'ancien nom d'un élève que vous "
                            "avez renommé (un exercice commencé avant le changement de nom, ou un "
                            "résultat gardé sur un ordinateur en attendant le dossier des "
                            "données). Ils ont été enregistrés sous son nouveau nom :\n")
           + told.join(u'\n');
}

} // namespace PupilRenames
