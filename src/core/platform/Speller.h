// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Dictionary.h"
#include <QList>
#include <QString>
#include <QStringList>

// French spelling: the words of a text, checked against the dictionary of
// the spelling plugin (libhunspell and Debian's hunspell-fr). The plugin is
// loaded and the dictionary read on the first question (it takes a moment);
// a machine without them simply knows every word.
class Speller
{
public:
    // The plugin is looked for in folders.
    explicit Speller(const QStringList &folders = Plugins::folders());
    ~Speller();
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    // A word of a text, by its place in the text.
    struct Word
    {
        int start;
        int length;
    };
    // The words of the text the dictionary does not know, in order. Words
    // hold letters, and apostrophes and hyphens between letters (l'œuf,
    // arc-en-ciel); numbers are not words.
    QList<Word> unknownWords(const QString &text);
    bool knows(const QString &word);
    // The dictionary's guesses for a word it does not know, best first.
    QStringList suggestions(const QString &word);
    // False when the dictionary could not be read.
    bool available();

    static QString pluginName() { return QStringLiteral("clignomot_spell"); }

private:
    LazyPlugin<Dictionary> m_dictionary;
};
