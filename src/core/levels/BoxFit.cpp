// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/BoxFit.h"
#include "core/levels/Fonts.h"
#include "core/levels/LevelTable.h"
#include <QFontMetrics>
#include <cmath>

namespace BoxFit {

int overrun(int level, int position, const QString &entry)
{
    const Level &shape = Levels::level(level);
    constexpr int air = 2 * (1 + 2); // a one-pixel border and two pixels of air each side
    // On a level with nine positions, positions 1 to 8 are candidates and position 9 is the
    // flashed item; with fewer positions each entry is a candidate and, unless a fixed text is
    // flashed, may be flashed too.
    const bool flashed9 = shape.positions == 9;
    const bool candidate = !flashed9 || position <= 8;
    const bool flashed = shape.fixedFlash().isEmpty() && (!flashed9 || position == 9);
    // Starting at the lowest int means an entry measured in no box reads as fitting.
    int worst = std::numeric_limits<int>::min();
    if (candidate)
        worst = std::max(worst, QFontMetrics(Fonts::times(shape.boxFontPt, true)).horizontalAdvance(entry) -
                                    (Fonts::twips(shape.boxWidth) - air));
    if (flashed)
        worst = std::max(worst, QFontMetrics(Fonts::times(shape.refFontPt, true)).horizontalAdvance(entry) -
                                    (Fonts::twips(shape.refWidth) - air));
    return worst;
}

int millimetres(int pixels)
{
    // At 96 pixels per inch and 25.4 mm per inch, 5 pixels give 1.32, rounded up to 2 mm; zero or
    // fewer pixels give 1.
    return std::max(1, int(std::ceil(pixels * 25.4 / 96.0)));
}

} // namespace BoxFit
