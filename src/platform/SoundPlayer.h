// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two short sounds of the end-of-exercise screens.
class SoundPlayer
{
public:
    enum class Sound { Bravo, Fin };
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};
