// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// One finished exercise as the progress views use it.
struct ScoreRecord
{
    // The speed the exercise was played at.
    enum Criterion {
        Rapide,     // "rapide"
        TresRapide, // "très rapide"
        OwnPace,    // "à ma vitesse 420 ms": ms is the threshold found
        SetDuration, // "1500 ms", a duration the teacher set: ms is that duration
        Untimed,    // "sans limite"
    };

    int level = 0;     // 1 to 10
    int score = 0;     // 0 to 100
    QDate date;
    int criterion = Rapide;
    int ms = 0; // OwnPace and SetDuration only
    // A review of the pupil's missed items ("rapide, révision"): kept apart
    // from the scores of the level, never its best.
    bool review = false;

    bool operator==(const ScoreRecord &) const = default;
};

// A pupil's records in file order, and how many lines could not be read.
struct PupilScores
{
    QList<ScoreRecord> records;
    int skipped = 0;
};

// The reader behind the chart, the class table and the export. A line goes
// to a level by its level field, as everywhere else in the program; the
// score, the date and the speed must then stand as the writer puts them
// (any run of spaces between them is accepted). Anything else is skipped
// and counted, never guessed: the results screens still show such a line as
// it stands.
namespace ResultsReader {

std::optional<ScoreRecord> parse(QStringView line);
PupilScores parseLines(const QStringList &lines);

// The pupil's results file; no file gives no record.
PupilScores readPupil(const QString &pupil);

// The pupils of the class's list, in its order, each name once; empty lines
// name nobody. No list gives no pupil.
QStringList classPupils(const QString &className);

// "rapide" or "très rapide", without the spaces of the record.
QString speedWord(int criterion);
// The speed as the record names it, without its spaces: "rapide",
// "à ma vitesse 420 ms", "1500 ms", "sans limite", "rapide, révision"...
QString speedWord(const ScoreRecord &record);

} // namespace ResultsReader
