// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultsFiles.h"
#include "data/NameLists.h"
#include "data/NameRules.h"
#include "data/ResultRecord.h"
#include "data/TextFile.h"

namespace ResultsFiles {
namespace {

// A name without a path separator cannot leave the working folder; "." and
// ".." are refused as well because they name folders, not files.
bool staysInFolder(const QString &name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

std::optional<QString> pupilListFile(const QString &className)
{
    if (!staysInFolder(className))
        return std::nullopt;
    return NameLists::pupilListFile(className);
}

std::optional<QString> resultsFile(const QString &pupil)
{
    const QString name = ResultRecord::fileName(pupil);
    if (!staysInFolder(pupil) || NameRules::isProgramFile(name))
        return std::nullopt;
    return name;
}

std::optional<QString> existingResultsFile(const QString &pupil)
{
    const auto file = resultsFile(pupil);
    if (!file || !TextFile::exists(*file))
        return std::nullopt;
    return file;
}

QString pupilText(const QString &pupil)
{
    const auto file = existingResultsFile(pupil);
    if (!file)
        return QString();
    return TextFile::readAll(*file);
}

QStringList levelBlocks(const QString &className, const QString &level)
{
    const auto list = pupilListFile(className);
    if (!list || !TextFile::exists(*list))
        return {};
    QStringList items;
    const QStringList pupils = TextFile::readLines(*list);
    for (const QString &pupil : pupils) {
        items.append(pupil);
        const auto file = resultsFile(pupil);
        if (file && TextFile::exists(*file)) {
            const QStringList records = TextFile::readLines(*file);
            for (const QString &record : records) {
                // A blank or short line has an empty level field, which no
                // typed level may select, not even an empty one.
                const QString field = ResultRecord::levelField(record);
                if (!field.isEmpty() && field == level)
                    items.append(record);
            }
        }
        items.append(QString());
    }
    return items;
}

} // namespace ResultsFiles
