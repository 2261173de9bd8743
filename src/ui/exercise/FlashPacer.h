// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/trial/FrameTiming.h"
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

class FramePresentation;
class QWidget;
class QWindow;

// The flashed item on the window's own frames. Where the window system
// paces frames (a Wayland compositor sends a frame callback for each one,
// which QWindow::requestUpdate waits for), the item is drawn in one frame
// and removed exactly `frames` frames later: the pacer draws the item's
// widget once per frame and counts the frames, and the ticker is only a
// safety net. Where the window system reports presented frames, the pacer
// asks for the report of each frame it draws, to count afterwards what the
// pupil saw.
class FlashPacer : public QObject
{
    Q_OBJECT
public:
    // `item` is the widget that shows the flashed item; `reports` may be
    // null. `paced`: the window system paces this window's frames.
    FlashPacer(QWidget *item, FramePresentation *reports, bool paced, QObject *parent = nullptr);
    ~FlashPacer() override;

    // Whether the window system paces the frames of the program's windows.
    static bool windowSystemPaces();
    bool paced() const { return m_paced; }

    // A new exercise: the trials counted so far are forgotten.
    void newExercise();
    // The item of the next trial has just been set: it is drawn now and,
    // when paced, `end` is called in the frame `frames` frames later, after
    // which the pacer draws whatever the end changed in that same frame.
    void flash(int frames, std::function<void()> end);
    // The safety ticker ended the flash (the frames came too slowly): the
    // item has just been taken away, and the frame that hides it is drawn
    // now, its report asked for, so that what the pupil saw is still
    // counted where the window system reports its frames.
    void hideNow();
    // The flash ended otherwise (the window closed): that trial is not
    // measured.
    void abandon();
    // What the pupil saw of each trial of the exercise: frames asked, and
    // presented where the window system reported them.
    QVector<FrameTiming::Count> counts() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Trial
    {
        int asked = 0;
        QVector<int> tickets; // the show, each frame kept, the hide
        bool complete = false;
    };
    // Draws the item's widget, and all else waiting to be drawn, at once,
    // asking for the report of that frame.
    void draw();
    // The same after every event waiting, for the frames that show and
    // hide the item.
    void drawAll();
    void frame();
    void stopWatching();

    QWidget *m_item;
    FramePresentation *m_reports;
    bool m_paced;
    QPointer<QWindow> m_window;
    QVector<Trial> m_trials;
    int m_frames = 0;   // to show, in the flash under way
    int m_counted = -1; // frames shown so far; -1 when no flash is paced
    std::function<void()> m_end;
};
