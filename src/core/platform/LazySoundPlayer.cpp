// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/LazySoundPlayer.h"

LazySoundPlayer::LazySoundPlayer(Messages *messages, const QStringList &folders)
    : m_messages(messages), m_player(pluginName(), folders)
{
}

void LazySoundPlayer::prepare()
{
    // Does nothing once get() has been called; otherwise the libraries load on another thread and
    // play() then waits for them.
    m_player.prepare();
}

void LazySoundPlayer::play(Sound sound)
{
    // Read before get() marks the plugin as tried: only the first failed play queues the message,
    // and later sounds are dropped silently.
    const bool first = !m_player.tried();
    if (SoundPlayer *player = m_player.get()) {
        player->play(sound);
        return;
    }
    if (first)
        Plugins::tellLater(this, m_messages,
                           QStringLiteral("Les sons ne peuvent pas être joués : %1. Clignomot "
                                          "continue sans le son.")
                               .arg(m_player.failure()));
}
