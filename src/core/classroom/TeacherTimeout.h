// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class Classroom;
class Ticker;
class TickerFactory;

// Closes the teacher's lock by itself: ten minutes after the last teacher
// action, every teacher item locks again, so that a class never finds the
// results and the word lists open on a computer the teacher has left.
class TeacherTimeout : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 10 * 60 * 1000;

    TeacherTimeout(Classroom &classroom, TickerFactory &tickers, QObject *parent = nullptr);

    Ticker *ticker() const { return m_ticker; }

private:
    void follow();
    void restart();

    Classroom &m_classroom;
    Ticker *m_ticker;
    bool m_open = false;
};
