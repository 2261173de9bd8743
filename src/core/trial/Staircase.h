// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVector>

// The flash duration of an exercise "à ma vitesse": a two-down, one-up
// staircase, which settles where the pupil reads about 71 % of the items
// right. Two right trials in a row make the flash one step shorter, a wrong
// one makes it one step longer; steps are about 20 % until the first wrong
// answer and about 10 % from it on, within 100 to 3000 ms. With a refresh
// period every duration is a whole number of frames, the durations the
// screen can really show, so the threshold is measured on them.
class Staircase
{
public:
    static constexpr int MinMs = 100;
    static constexpr int MaxMs = 3000;
    static constexpr int FirstMs = 1000; // a pupil's first exercise at a level

    // `framePeriodMs` 0 keeps whole milliseconds.
    explicit Staircase(double startMs = FirstMs, double framePeriodMs = 0);

    // The flash of the next trial, in ms.
    double duration() const { return m_duration; }
    // The answer of the trial just flashed at duration().
    void answer(bool right);

    // Durations at which the direction turned, oldest first.
    const QVector<double> &reversals() const { return m_reversals; }
    // The mean of the last six reversals, or of all when fewer, or the last
    // duration played when there was none; whole ms.
    int threshold() const;
    // The pupil never went wrong on the way down and reads at the shortest
    // duration there is: no threshold was measured, only the floor reached.
    bool atFloor() const;

    // A duration as a pupil of nine says it: "en moins d'une demi-seconde".
    static QString inWords(int ms);

private:
    double snap(double ms) const;
    void step(int direction);

    double m_period;
    double m_duration;
    double m_lastPlayed;
    int m_rightInRow = 0;
    int m_direction = 0; // -1 shorter, +1 longer, 0 before the first step
    bool m_wrongSeen = false;
    QVector<double> m_reversals;
};
