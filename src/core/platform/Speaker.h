// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QString>
#include <functional>

// A French voice that says an item aloud: the answer of a trial a pupil
// missed, for the pupils whose reading aids ask for it. Saying never waits:
// say() returns at once and the voice goes on while the exercise does.
class Speaker
{
public:
    enum class State { Ready, Speaking, Error };
    virtual ~Speaker() = default;
    // Whether this computer can speak at all (a speech service with a
    // French voice); the teacher's dialog asks before offering the aid.
    virtual bool available() = 0;
    // The voice will be wanted soon: a voice that needs time to get ready
    // starts now, without waiting for it.
    virtual void prepare() {}
    // Says the text, cutting short whatever was being said.
    virtual void say(const QString &text) = 0;
    // Silence, at once.
    virtual void stop() = 0;
    virtual State state() const = 0;
    // Called on each change of state, as the voice starts and ends.
    virtual void setStateListener(std::function<void(State)> listener) = 0;
};

CLIGNOMOT_PLUGIN_INTERFACE(Speaker, "fr.clignomot.Speaker/1")
