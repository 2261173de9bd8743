// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/sound/QtSoundPlayer.h"
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

const QSoundEffect *QtSoundPlayer::effect(Sound sound) const
{
    return m_effects[sound == Sound::Bravo ? 0 : 1].get();
}

void QtSoundPlayer::play(Sound sound)
{
    auto &effect = m_effects[sound == Sound::Bravo ? 0 : 1];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + QLatin1String(resource(sound))));
    }
    // The sample loads in the background; a play asked for meanwhile starts
    // as soon as it is ready.
    effect->play();
}
