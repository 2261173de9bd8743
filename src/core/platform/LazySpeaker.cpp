// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/LazySpeaker.h"

LazySpeaker::LazySpeaker(const QStringList &folders) : m_speaker(pluginName(), folders) {}

Speaker *LazySpeaker::speaker()
{
    // The plugin is asked only once; m_voice keeps what it gave, nullptr after a failed load, and
    // a listener set before loading is handed to the voice as soon as it exists.
    if (!m_speaker.tried()) {
        m_voice = m_speaker.get();
        if (m_voice && m_listener)
            m_voice->setStateListener(m_listener);
    }
    return m_voice;
}

void LazySpeaker::prepare()
{
    speaker();
}

bool LazySpeaker::available()
{
    Speaker *voice = speaker();
    // Recomputed at each call, so failure() reflects the latest answer of available().
    m_unavailable = !voice || !voice->available();
    return !m_unavailable;
}

void LazySpeaker::say(const QString &text)
{
    if (Speaker *voice = speaker())
        voice->say(text);
}

void LazySpeaker::stop()
{
    // Nothing speaks before the plugin is loaded: stopping does not load it.
    if (m_voice)
        m_voice->stop();
}

LazySpeaker::State LazySpeaker::state() const
{
    // Before the plugin is loaded nothing can be speaking, so Ready is given without loading it.
    return m_voice ? m_voice->state() : State::Ready;
}

void LazySpeaker::setStateListener(std::function<void(State)> listener)
{
    m_listener = std::move(listener);
    if (m_voice)
        m_voice->setStateListener(m_listener);
}

QString LazySpeaker::failure() const
{
    if (!m_speaker.failure().isEmpty())
        return m_speaker.failure();
    if (m_unavailable)
        return QStringLiteral("Speech Dispatcher ne répond pas ou n'a pas de voix française");
    return QString();
}
