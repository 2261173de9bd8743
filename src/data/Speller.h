// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct Hunhandle;

// French spelling through libhunspell and Debian's hunspell-fr dictionary.
// The dictionary is read on the first question (it takes a moment), and a
// machine without it simply knows every word.
class Speller
{
public:
    Speller();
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

private:
    Hunhandle *handle();

    Hunhandle *m_handle = nullptr;
    bool m_tried = false;
};
