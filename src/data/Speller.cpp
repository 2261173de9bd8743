// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Speller.h"
#include <QFileInfo>
#include <hunspell.h>

namespace {
const char *const kAffix = "/usr/share/hunspell/fr_FR.aff";
const char *const kWords = "/usr/share/hunspell/fr_FR.dic";

bool joins(QChar c) { return c == u'\'' || c == u'\u2019' || c == u'-'; }
} // namespace

Speller::Speller() = default;

Speller::~Speller()
{
    // Destroys the handle only when Hunspell_create gave one.
    if (m_handle)
        Hunspell_destroy(m_handle);
}

Hunhandle *Speller::handle()
{
    // The files are checked and loaded at most once: after a failed first try, handle() stays null
    // for the life of the object, even if the dictionary appears later.
    if (!m_tried) {
        m_tried = true;
        if (QFileInfo::exists(QString::fromLatin1(kAffix)) && QFileInfo::exists(QString::fromLatin1(kWords)))
            m_handle = Hunspell_create(kAffix, kWords);
    }
    return m_handle;
}

bool Speller::available()
{
    return handle() != nullptr;
}

bool Speller::knows(const QString &word)
{
    Hunhandle *h = handle();
    // The dictionary is UTF-8 ("SET UTF-8" in its affix file).
    return !h || Hunspell_spell(h, word.toUtf8().constData()) != 0;
}

QStringList Speller::suggestions(const QString &word)
{
    QStringList found;
    Hunhandle *h = handle();
    if (!h)
        return found;
    char **list = nullptr;
    const int count = Hunspell_suggest(h, &list, word.toUtf8().constData());
    for (int i = 0; i < count; ++i)
        found.append(QString::fromUtf8(list[i]));
    // The list is freed with the same handle and count that Hunspell_suggest returned.
    Hunspell_free_list(h, &list, count);
    return found;
}

QList<Speller::Word> Speller::unknownWords(const QString &text)
{
    QList<Word> unknown;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        // Skips characters that cannot start a word; a word never starts with an apostrophe or a
        // hyphen.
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
        // Runs made only of digits, such as "42", are never checked. Start and length count
        // QString UTF-16 units.
        if (letters && !knows(text.mid(start, i - start)))
            unknown.append({start, i - start});
    }
    return unknown;
}
