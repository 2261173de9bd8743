// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/spell/HunspellDictionary.h"
#include <QFileInfo>
#include <hunspell.h>

namespace {
const char *const kAffix = "/usr/share/hunspell/fr_FR.aff";
const char *const kWords = "/usr/share/hunspell/fr_FR.dic";
} // namespace

// Closing the dictionary frees the Hunspell handle; copying is deleted, so only one object ever
// frees a given handle.
HunspellDictionary::~HunspellDictionary()
{
    Hunspell_destroy(m_handle);
}

bool HunspellDictionary::knows(const QString &word)
{
    // The dictionary is UTF-8 ("SET UTF-8" in its affix file).
    return Hunspell_spell(m_handle, word.toUtf8().constData()) != 0;
}

// Hunspell_suggest allocates the list; each entry is decoded from UTF-8 into the QStringList
// before Hunspell_free_list releases it. A count of 0 gives an empty list.
QStringList HunspellDictionary::suggestions(const QString &word)
{
    QStringList found;
    char **list = nullptr;
    const int count = Hunspell_suggest(m_handle, &list, word.toUtf8().constData());
    for (int i = 0; i < count; ++i)
        found.append(QString::fromUtf8(list[i]));
    Hunspell_free_list(m_handle, &list, count);
    return found;
}

std::unique_ptr<Dictionary> HunspellDictionaryPlugin::create()
{
    // Both files are checked first: if either is missing, the plugin returns null and no
    // dictionary is made.
    if (!QFileInfo::exists(QString::fromLatin1(kAffix)) || !QFileInfo::exists(QString::fromLatin1(kWords)))
        return nullptr;
    Hunhandle *handle = Hunspell_create(kAffix, kWords);
    if (!handle)
        return nullptr;
    return std::make_unique<HunspellDictionary>(handle);
}
