// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Everything that differs from one exercise level to another. The ten
// exercise screens, the word lists and the records are all driven by it.
struct Level
{
    enum class Drawing {
        OneOfEachGroup,      // one entry of every group, a random one to find
        WholeGroup,          // every entry of one group, a random one to find
        WholeGroupAnswerAt8, // one group; position 8 is the answer
    };

    int number;
    const char *screenName; // objectName of the exercise screen
    QString title;          // window title before the speed is chosen
    int groups;             // G: groups of the word table
    int positions;          // P: entries per group
    int candidates;         // N: candidate boxes on screen
    Drawing drawing;
    bool shuffle;
    int fastIntervalMs;     // display interval at "très rapide"
    int threshold;          // T of the points rule
    // Box arrangement, sizes in twips.
    int columns;            // candidate boxes fill columns top to bottom
    int boxWidth;
    int boxHeight;
    double boxFontPt;
    int refWidth;
    int refHeight;
    double refFontPt;
    bool masks;             // grey masks over the lower part of the candidates

    QString levelText() const { return QStringLiteral("Niveau %1").arg(number); }
    QString recordLevel() const { return QString::number(number); }
    int lineCount() const { return groups * positions; }
    // Text flashed instead of an entry, or empty when an entry is flashed.
    QString fixedFlash() const;
};

namespace Levels {
constexpr int Count = 10;
constexpr int NormalIntervalMs = 1000;
constexpr int Trials = 20;
constexpr int MaskHeightTwips = 375;
// Level 1 to 10.
const Level &level(int number);
} // namespace Levels
