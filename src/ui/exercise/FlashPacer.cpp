// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/FlashPacer.h"
#include "core/platform/FramePresentation.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

FlashPacer::FlashPacer(QWidget *item, FramePresentation *reports, bool paced, QObject *parent)
    : QObject(parent), m_item(item), m_reports(reports), m_paced(paced)
{
}

FlashPacer::~FlashPacer()
{
    stopWatching();
}

bool FlashPacer::windowSystemPaces()
{
    return LazyFramePresentation::onWayland();
}

void FlashPacer::newExercise()
{
    abandon();
    if (m_reports) {
        int last = -1;
        for (const Trial &t : std::as_const(m_trials))
            for (int ticket : t.tickets)
                last = std::max(last, ticket);
        if (last >= 0)
            m_reports->forgetBefore(last + 1);
    }
    m_trials.clear();
}

void FlashPacer::flash(int frames, std::function<void()> end)
{
    abandon();
    Trial t;
    t.asked = frames;
    m_trials.append(t);
    // A flash the ticker ends is not measured.
    if (!m_paced || frames <= 0)
        return;
    m_frames = frames;
    m_counted = 0;
    m_end = std::move(end);
    m_window = m_item->window()->windowHandle();
    if (m_window)
        m_window->installEventFilter(this);
    drawAll();
    if (m_window)
        m_window->requestUpdate();
}

void FlashPacer::hideNow()
{
    if (m_counted < 0)
        return;
    m_counted = -1;
    m_end = nullptr;
    m_trials.last().complete = true;
    drawAll();
    stopWatching();
}

void FlashPacer::abandon()
{
    if (m_counted < 0)
        return;
    m_counted = -1;
    m_end = nullptr;
    stopWatching();
}

void FlashPacer::stopWatching()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

void FlashPacer::draw()
{
    if (m_reports && m_window && !m_trials.isEmpty()) {
        const int ticket = m_reports->requestReport(m_window);
        if (ticket >= 0)
            m_trials.last().tickets.append(ticket);
    }
    // A widget drawn at once draws everything else waiting with it, in the
    // same frame.
    m_item->repaint();
}

void FlashPacer::drawAll()
{
    // What the change has set going (a focus frame moved, a style polished)
    // is drawn in the same frame, not in another one just after, which
    // would replace it before it reached the screen.
    QCoreApplication::sendPostedEvents();
    draw();
}

bool FlashPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_counted < 0)
        return QObject::eventFilter(watched, event);
    // The frame the compositor asked for: drawn here rather than by
    // repainting the whole window.
    frame();
    return true;
}

void FlashPacer::frame()
{
    if (++m_counted < m_frames) {
        draw();
        if (m_window)
            m_window->requestUpdate();
        return;
    }
    // The frame that removes the item: what the end changes is drawn in it.
    std::function<void()> end = std::move(m_end);
    m_counted = -1;
    m_trials.last().complete = true;
    if (end)
        end();
    drawAll();
    stopWatching();
}

QVector<FrameTiming::Count> FlashPacer::counts() const
{
    QVector<FrameTiming::Count> counts;
    for (const Trial &t : std::as_const(m_trials)) {
        QVector<FrameReport> reports;
        bool waiting = false;
        for (int ticket : t.tickets) {
            reports.append(m_reports ? m_reports->report(ticket) : FrameReport{});
            waiting = waiting || reports.last().state == FrameReport::State::Waiting;
        }
        FrameTiming::Count c;
        c.asked = t.asked;
        if (t.complete && !waiting && !reports.isEmpty())
            c = FrameTiming::count(t.asked, reports);
        counts.append(c);
    }
    return counts;
}
