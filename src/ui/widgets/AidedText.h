// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/Syllables.h"
#include "core/pupils/ReadingAids.h"
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// Items drawn with a pupil's reading aids: written syllables in two
// colours, the school cursive or the font for dyslexic readers, wider
// letter spacing. The flashed item and the candidates of a trial are drawn
// alike, so that no aid ever singles out the answer.
namespace AidedText {

// The two colours of the syllables, in turn within each word: dark enough on
// the candidates' cyan, on the flashed item's pale yellow and beside the
// grey masks.
QColor syllableColour(int index);

// The font an item is drawn in for the profile, from the box's usual font.
// Characters the cursive lacks (Œ, Æ, Ÿ) come from the usual font: it
// follows in the list of families. The size is the one at which the font's
// small letters stand as high as the usual font's. The cursive keeps its own
// spacing, which joins its letters.
QFont font(const QFont &usual, const ReadingAids::Profile &profile);

// Width of the item on one line in the font, letter spacing included.
qreal width(const QFont &font, const QString &item);

// The band the ink of some items takes around their common baseline: from
// `top` (above it, negative) to `bottom`.
struct Band
{
    qreal top = 0;
    qreal bottom = 0;
    qreal height() const { return bottom - top; }
};
Band inkBand(const QFont &font, const QStringList &items);

// One item and the room its box leaves for it.
struct Placed
{
    QString item;
    QSize room;
};
// The largest size, no larger than the font's own, at which every item fits
// its room: its width on one line, and the ink of all of them in its
// height. Never below 6 points.
QFont sharedFont(const QFont &font, const QVector<Placed> &items);

// The item drawn on a transparent ground in the font, its syllables in
// their colours when the profile asks for them and the rest in `ink`, its
// baseline where the band puts it: items drawn with the same font and band
// stand on one line in boxes of one height.
QPixmap picture(const QString &item, const QFont &font, const Band &band,
                const ReadingAids::Profile &profile, const Syllables::Splitter &splitter,
                const QColor &ink, qreal pixelRatio);

} // namespace AidedText
