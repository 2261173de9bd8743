// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/ResultsFiles.h"
#include "core/pupils/NameLists.h"
#include "core/results/ResultRecord.h"
#include "core/store/TextFile.h"
#include "core/store/DataFiles.h"

namespace ResultsFiles {

std::optional<QString> existingResultsFile(const QString &pupil)
{
    const auto file = DataFiles::resultsFile(pupil);
    // A name that gives no file and a file that is not there both yield nothing.
    if (!file || !TextFile::exists(*file))
        return std::nullopt;
    return file;
}

QString pupilText(const QString &pupil, QString *problem)
{
    const auto file = DataFiles::resultsFile(pupil);
    if (!file)
        return QString();
    // Checked first: a line of megabytes would hold the window up.
    const TextFile::Lines read = TextFile::read(*file);
    // `problem` is set from every read, so an earlier value never lingers.
    if (problem)
        *problem = read.problem;
    if (read.missing || !read.ok())
        return QString();
    // The file is read a second time, as a whole, so that its line ends stay as stored.
    return TextFile::readAll(*file);
}

std::optional<int> lastOwnPace(const QString &pupil, const QString &level)
{
    const auto file = existingResultsFile(pupil);
    if (!file)
        return std::nullopt;
    const QStringList records = TextFile::readLines(*file);
    // Walking back from the last line finds the most recent record first. Records of the level at
    // other speeds, and reviews, give no threshold and are passed over.
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        if (ResultRecord::levelField(*it) == level)
            if (const auto ms = ResultRecord::ownPaceMs(*it))
                return ms;
    return std::nullopt;
}

QStringList levelBlocks(const QString &className, const QString &level, QStringList *problems)
{
    // Records a problem only for a read that failed, and tells whether the read's lines may be
    // used.
    const auto complain = [problems](const TextFile::Lines &read) {
        if (!read.ok() && problems)
            problems->append(read.problem);
        return read.ok();
    };
    const TextFile::Lines list = NameLists::pupilList(className);
    if (!complain(list))
        return {};
    QStringList items;
    for (const QString &pupil : list.lines) {
        items.append(pupil);
        const auto file = DataFiles::resultsFile(pupil);
        // A name that gives no file takes a default Lines instead of a read.
        const TextFile::Lines records = file ? TextFile::read(*file) : TextFile::Lines{};
        if (complain(records)) {
            for (const QString &record : records.lines) {
                // A blank or short line has an empty level field, which no
                // typed level may select, not even an empty one.
                const QString field = ResultRecord::levelField(record);
                if (!field.isEmpty() && field == level)
                    items.append(record);
            }
        }
        // The empty item closes each pupil's block, even when the pupil's records could not be
        // read.
        items.append(QString());
    }
    return items;
}

} // namespace ResultsFiles
