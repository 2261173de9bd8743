// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/SoundPlayer.h"
#include <QObject>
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

    // The effect that plays a sound, null until the sound is first asked for.
    const QSoundEffect *effect(Sound sound) const;

private:
    // Made on first use of each sound.
    std::unique_ptr<QSoundEffect> m_effects[2];
};

// The plugin's root object.
class QtSoundPlugin : public QObject, public SoundPlayerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.SoundPlayer/1")
    Q_INTERFACES(SoundPlayerPlugin)
public:
    std::unique_ptr<SoundPlayer> create() override { return std::make_unique<QtSoundPlayer>(); }
};
