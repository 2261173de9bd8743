// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include "core/platform/Speaker.h"

// The voice, given by the speech plugin (Qt TextToSpeech over Speech
// Dispatcher), which is loaded when the program first asks whether it can
// speak or first says something: a start for pupils without the aid never
// loads it. Without the plugin the program cannot speak, and tells no one:
// the teacher's dialog shows the aid greyed, and failure() says why.
class LazySpeaker : public Speaker
{
public:
    // The plugin is looked for in folders.
    explicit LazySpeaker(const QStringList &folders = Plugins::folders());

    bool available() override;
    void say(const QString &text) override;
    void stop() override;
    State state() const override;
    void setStateListener(std::function<void(State)> listener) override;

    // The voice will be wanted soon (an exercise of a pupil with the aid
    // begins): loads the plugin now, and the voice gets ready in the
    // background (about 2 s), so that available() need not wait for it and
    // the first say() is not late.
    void prepare() override;

    // Why the program cannot speak, in French; empty when it can or was
    // never asked.
    QString failure() const;

    static QString pluginName() { return QStringLiteral("clignomot_speech"); }

private:
    Speaker *speaker();

    LazyPlugin<Speaker> m_speaker;
    // What the plugin made, once loaded; none before, or without it.
    Speaker *m_voice = nullptr;
    std::function<void(State)> m_listener;
    // available() said no.
    bool m_unavailable = false;
};
