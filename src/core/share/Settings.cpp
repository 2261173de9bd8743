// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/share/Settings.h"
#include "core/share/LockedEdits.h"
#include "core/store/DataFiles.h"
#include <QStringList>

namespace Settings {
namespace {
// A password's hash is the longest line the program writes here.
constexpr qsizetype kLongestLine = 4096;

TextFile::Lines readFile()
{
    return TextFile::read(fileName(), kLongestLine);
}

QString prefix(const QString &key)
{
    return key + u'=';
}

TextFile::WriteStatus rewriteWith(const QString &key, const QString &value)
{
    // The prefix includes '=', so key "a" does not match a line "ab=1".
    const QString start = prefix(key);
    const QString newLine = start + value;
    const TextFile::Lines read = readFile();
    // An unreadable file is never rewritten, so lines it may hold are not lost.
    if (!read.ok())
        return TextFile::WriteStatus::Failed;
    QStringList lines = read.lines;
    bool placed = false;
    // `i` advances only past a kept line. With "[Clignomot]", "a=1", "a=2" and value 3 for key a,
    // the result is "[Clignomot]", "a=3".
    for (qsizetype i = 0; i < lines.size();) {
        if (!lines.at(i).startsWith(start)) {
            ++i;
        } else if (!placed) {
            lines[i++] = newLine;
            placed = true;
        } else {
            lines.removeAt(i);
        }
    }
    if (!placed) {
        // Only a file with no lines at all gets the heading first; a file that lacks it but has
        // lines is not given one.
        if (lines.isEmpty())
            lines.append(QStringLiteral("[Clignomot]"));
        lines.append(newLine);
    }
    return TextFile::rewrite(fileName(), lines);
}

} // namespace

QString fileName()
{
    return QString::fromLatin1(DataFiles::settingsFileName());
}

QString problem()
{
    return readFile().problem;
}

QString value(const QString &key)
{
    const QString start = prefix(key);
    const QStringList lines = readFile().lines;
    // The first matching line wins, the same line that `rewriteWith` replaces.
    for (const QString &line : lines)
        if (line.startsWith(start))
            return line.mid(start.size());
    return QString();
}

TextFile::WriteStatus setValue(const QString &key, const QString &value)
{
    // Re-read under the folder's lock: another computer sharing the folder
    // may just have written another line of the file.
    auto written = TextFile::WriteStatus::Failed;
    // The return value of `underLock` is not used; if the callback never runs, `written` stays
    // Failed.
    LockedEdits::underLock([&](FolderLock &) {
        written = rewriteWith(key, value);
        return LockedEdits::fromWrite(written);
    });
    return written;
}

} // namespace Settings
