// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Dictionary.h"
#include <QObject>

struct Hunhandle;

// Debian's French dictionary (hunspell-fr) through libhunspell.
class HunspellDictionary : public Dictionary
{
public:
    explicit HunspellDictionary(Hunhandle *handle) : m_handle(handle) {}
    ~HunspellDictionary() override;
    HunspellDictionary(const HunspellDictionary &) = delete;
    HunspellDictionary &operator=(const HunspellDictionary &) = delete;

    bool knows(const QString &word) override;
    QStringList suggestions(const QString &word) override;

private:
    Hunhandle *m_handle;
};

// The plugin's root object; makes no dictionary when hunspell-fr is missing.
class HunspellDictionaryPlugin : public QObject, public DictionaryPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.Dictionary/1")
    Q_INTERFACES(DictionaryPlugin)
public:
    std::unique_ptr<Dictionary> create() override;
};
