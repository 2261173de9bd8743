// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"

// The two short sounds of the end-of-exercise screens.
class SoundPlayer
{
public:
    enum class Sound { Bravo, Fin };
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
    // Sounds will be wanted soon: a player that needs time to get ready
    // starts now.
    virtual void prepare() {}

    // Where each sound is kept among the program's resources.
    static const char *resource(Sound sound)
    {
        return sound == Sound::Bravo ? ":/sounds/bravo.wav" : ":/sounds/fin.wav";
    }
};

CLIGNOMOT_PLUGIN_INTERFACE(SoundPlayer, "fr.clignomot.SoundPlayer/1")
