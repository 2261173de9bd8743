// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/levels/LevelTable.h"
#include "core/levels/WordTable.h"
#include "core/trial/FeedbackFrame.h"
#include "core/trial/TrialDraw.h"
#include <QObject>
#include <QStringList>
#include <QVector>
#include <chrono>

class Random;
class Ticker;
class TickerFactory;

// A lesson at the board, without widgets: the teacher starts each trial, the
// item is flashed for the speed's duration exactly as in an exercise (its
// items drawn the same way, on the precise ticker or the window's frames),
// then the candidates stay until the next trial. A touch frames a candidate
// green or red; the teacher may show the answer. Nothing is counted or
// kept.
class LessonEngine : public QObject
{
    Q_OBJECT
public:
    enum class Phase { Waiting, WaitingFlash, Flash, Candidates };
    using Frame = FeedbackFrame;

    // The speed of the lesson.
    struct Speed
    {
        enum class Kind { Rapide, TresRapide, Fixed, Untimed };
        Kind kind = Kind::Rapide;
        int ms = 0; // Fixed
        bool operator==(const Speed &) const = default;
    };

    LessonEngine(const Level &level, TickerFactory &tickers, Random &random,
                 QObject *parent = nullptr);

    const Level &level() const { return m_level; }
    WordTable &table() { return m_table; }

    void setSpeed(const Speed &speed) { m_speed = speed; }
    const Speed &speed() const { return m_speed; }
    bool untimed() const { return m_speed.kind == Speed::Kind::Untimed; }
    // The screen's refresh period, that the flash lasts whole periods of (0
    // when unknown).
    void setFramePeriod(double framePeriodMs) { m_framePeriodMs = framePeriodMs; }
    // Where the window system paces the window's frames, the screen ends
    // the flash (endFlash); the ticker only ends it if the frames stop.
    void setFramePaced(bool paced) { m_framePaced = paced; }
    // The flash's own duration, and in frames (0 when the period is unknown
    // or there is no time limit).
    std::chrono::nanoseconds flashDuration() const;
    int flashFrames() const;

    // The teacher's actions.
    // The next trial: its items drawn, the item flashed after one interval.
    // Nothing while an item waits or is shown.
    void next();
    // The flash is over: on paced frames, or, without a time limit, when the
    // teacher hides the item.
    void endFlash();
    // A pupil touches a candidate.
    void click(int box);
    // The answer framed, as after two wrong clicks in an exercise.
    void showAnswer();
    void stop();

    Phase phase() const { return m_phase; }
    int trial() const { return m_trial; }
    const Draw &currentDraw() const { return m_draw; }
    const QString &flashText() const { return m_flashText; }
    const QStringList &boxTexts() const { return m_boxTexts; }
    const QVector<Frame> &frames() const { return m_frames; }
    Ticker *displayTimer() const { return m_displayTimer; }

signals:
    void changed();
    void flashShown();
    void candidatesShown();

private:
    void displayTick();
    void showCandidates();
    void clearBoxes();

    const Level &m_level;
    Random &m_random;
    WordTable m_table;
    Ticker *m_displayTimer;
    Speed m_speed;
    double m_framePeriodMs = 0;
    bool m_framePaced = false;
    Phase m_phase = Phase::Waiting;
    int m_trial = 0;
    int m_ticks = 0;
    Draw m_draw;
    QString m_flashText;
    QStringList m_boxTexts;
    QVector<Frame> m_frames;
};
