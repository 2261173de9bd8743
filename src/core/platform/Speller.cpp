// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Speller.h"

namespace {
// These marks stay inside a word only when a letter or digit follows them; unknownWords checks
// what follows.
bool joins(QChar c) { return c == u'\'' || c == u'\u2019' || c == u'-'; }
} // namespace

Speller::Speller(const QStringList &folders) : m_dictionary(pluginName(), folders) {}

Speller::~Speller() = default;

bool Speller::available()
{
    return m_dictionary.get() != nullptr;
}

bool Speller::knows(const QString &word)
{
    Dictionary *d = m_dictionary.get();
    // Without a dictionary every word counts as known, so unknownWords then reports nothing.
    return !d || d->knows(word);
}

QStringList Speller::suggestions(const QString &word)
{
    Dictionary *d = m_dictionary.get();
    return d ? d->suggestions(word) : QStringList();
}

QList<Speller::Word> Speller::unknownWords(const QString &text)
{
    QList<Word> unknown;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        const int start = i;
        bool letters = false;
        while (i < n) {
            const QChar c = text.at(i);
            if (c.isLetterOrNumber()) {
                letters = letters || c.isLetter();
                ++i;
            } else if (joins(c) && i + 1 < n && text.at(i + 1).isLetterOrNumber()) {
                ++i;
            } else {
                break;
            }
        }
        // A run of digits such as "123" has no letter and is never checked. "3e" holds a letter
        // and is checked whole.
        if (letters && !knows(text.mid(start, i - start)))
            unknown.append({start, i - start});
    }
    return unknown;
}
