// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SoundPlayer.h"
#include <memory>

class QSoundEffect;

// The two end-of-exercise sounds played through Qt Multimedia, from the
// program's embedded resources. A machine without an audio device simply
// stays silent: QSoundEffect reports an error and returns at once.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(Sound sound) override;

    // Where each sound is kept among the resources.
    static const char *resource(Sound sound);
    // The effect that plays a sound, null until the sound is first asked for.
    const QSoundEffect *effect(Sound sound) const;

private:
    // Made on first use, so that a program whose sounds stay off never
    // touches the audio system.
    std::unique_ptr<QSoundEffect> m_effects[2];
};
