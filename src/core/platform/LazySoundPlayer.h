// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include "core/platform/SoundPlayer.h"

class Messages;

// The sounds, played by the sound plugin (Qt Multimedia), which is loaded
// when the first sound is played: a start whose sounds stay off never loads
// the audio libraries. Without the plugin the program stays silent and tells
// the teacher once, after the event that wanted the sound.
class LazySoundPlayer : public QObject, public SoundPlayer
{
public:
    // The plugin is looked for in folders.
    explicit LazySoundPlayer(Messages *messages, const QStringList &folders = Plugins::folders());

    void play(Sound sound) override;
    // Loads the plugin's libraries in the background.
    void prepare() override;

    static QString pluginName() { return QStringLiteral("clignomot_sound"); }

private:
    Messages *m_messages;
    LazyPlugin<SoundPlayer> m_player;
};
