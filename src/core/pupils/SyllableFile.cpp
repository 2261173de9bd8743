// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/SyllableFile.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"
#include <algorithm>

namespace Syllables {

namespace {
QString letters(const QString &split)
{
    // Removing every hyphen and lowering the case gives one key per word, so "Ta-ble", "ta-ble"
    // and "tab-le" all give "table".
    return QString(split).remove(u'-').toLower();
}
} // namespace

QString fileName()
{
    return QString::fromLatin1(DataFiles::syllablesFileName());
}

Splitter read()
{
    return Splitter::fromLines(TextFile::readLines(fileName()));
}

QString splitProblem(const QString &split)
{
    const QString word = split.trimmed();
    // Splitting on '-' gives an empty part for a leading, trailing or doubled hyphen, and for an
    // empty or all-blank entry; "table", with no hyphen, is one part and is accepted.
    const QStringList parts = word.split(u'-');
    for (const QString &part : parts) {
        if (part.isEmpty())
            return QStringLiteral("Écrivez le mot avec un tiret entre deux syllabes, comme "
                                  "« ta-ble », sans tiret au début, à la fin ni deux de suite.");
        // The first character that is not a letter, such as a space, digit or apostrophe, is named
        // in the message.
        for (const QChar c : part)
            if (!c.isLetter())
                return QStringLiteral("« %1 » n'est pas une lettre : écrivez un seul mot, ses "
                                      "syllabes séparées par des tirets.")
                    .arg(c);
    }
    return QString();
}

LockedEdits::Outcome correct(const QString &split)
{
    const QString word = split.trimmed();
    // The read, the removal and the rewrite all run inside the callback, so the whole edit happens
    // under the lock.
    return LockedEdits::underLock([&](FolderLock &) {
        QStringList lines = TextFile::readLines(fileName());
        const QString key = letters(word);
        // Drops every earlier line for the same word, whatever its split or case, so this word has
        // at most one line afterwards.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString &line) {
                                       return letters(line.trimmed()) == key;
                                   }),
                    lines.end());
        // A split the rules give by themselves needs no line.
        if (Splitter().split(QString(word).remove(u'-')).join(u'-') != word)
            lines.append(word);
        // The file is rewritten even when nothing was appended, so an earlier correction of a word
        // that the rules now split this way is removed.
        return LockedEdits::fromWrite(TextFile::rewrite(fileName(), lines));
    });
}

} // namespace Syllables
