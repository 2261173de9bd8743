// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QString>
#include <QStringList>

// The French dictionary the word editors check spelling against, implemented
// by the spelling plugin (libhunspell and Debian's hunspell-fr), loaded when
// the first word is checked.
class Dictionary
{
public:
    virtual ~Dictionary() = default;
    virtual bool knows(const QString &word) = 0;
    // Its guesses for a word it does not know, best first.
    virtual QStringList suggestions(const QString &word) = 0;
};

CLIGNOMOT_PLUGIN_INTERFACE(Dictionary, "fr.clignomot.Dictionary/1")
