// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LazySoundPlayer.h"
#include "platform/Messages.h"

// m_player is built here from pluginName() and the given folders; no sound library is loaded until
// play() first asks for one.
LazySoundPlayer::LazySoundPlayer(Messages *messages, const QStringList &folders)
    : m_messages(messages), m_player(pluginName(), folders)
{
}

void LazySoundPlayer::prepare()
{
    m_player.prepare();
}

void LazySoundPlayer::play(Sound sound)
{
    // Read before get(), so that only the call which makes the first attempt can report a failure.
    // Later calls without a player, or any call with no Messages, return silently.
    const bool first = !m_player.tried();
    if (SoundPlayer *player = m_player.get()) {
        player->play(sound);
        return;
    }
    if (!first || !m_messages)
        return;
    // Told once the window that plays the sound is shown, not from within it.
    const QString text = QStringLiteral("Les sons ne peuvent pas être joués : %1. Clignomot "
                                        "continue sans le son.")
                             .arg(m_player.failure());
    // Queued, so the notice appears after the current call returns.
    QMetaObject::invokeMethod(
        this, [this, text] { m_messages->notice(nullptr, QStringLiteral("Clignomot"), text); },
        Qt::QueuedConnection);
}
