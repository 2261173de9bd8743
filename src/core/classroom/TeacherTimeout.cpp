// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/TeacherTimeout.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Ticker.h"

// Connects the menu, teacher actions and the ticker, then reads the current mode, so a menu
// already in teacher mode starts the delay at once.
TeacherTimeout::TeacherTimeout(Classroom &classroom, TickerFactory &tickers, QObject *parent)
    : QObject(parent), m_classroom(classroom), m_ticker(tickers.create(this))
{
    connect(&m_classroom, &Classroom::menuChanged, this, &TeacherTimeout::follow);
    connect(&m_classroom, &Classroom::teacherActed, this, &TeacherTimeout::restart);
    connect(m_ticker, &Ticker::timeout, this, [this] {
        // Stops the ticker before locking, so no later timeout follows until follow or restart
        // starts it again.
        m_ticker->stop();
        m_classroom.menuEvent(&MenuState::lock);
    });
    follow();
}

void TeacherTimeout::follow()
{
    const bool open = m_classroom.menu().teacherMode();
    // Only a change of mode acts: a menu change that leaves teacher mode as it was keeps the
    // running delay.
    if (open == m_open)
        return;
    m_open = open;
    if (open)
        m_ticker->start(DelayMs);
    else
        m_ticker->stop();
}

void TeacherTimeout::restart()
{
    // Each teacher action starts the full delay again, but only while teacher mode is open.
    if (m_open)
        m_ticker->start(DelayMs);
}
