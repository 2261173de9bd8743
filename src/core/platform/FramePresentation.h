// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Plugin.h"
#include <QtGlobal>

class QWindow;

// What the window system said of one frame a window drew: when it reached
// the screen, with the refresh period it reported (0 when unknown), or that
// another frame replaced it before it got there.
struct FrameReport
{
    enum class State { Waiting, Presented, Discarded };
    State state = State::Waiting;
    qint64 ns = 0;        // when it reached the screen, on the compositor's clock
    qint64 refreshNs = 0; // the output's refresh period
};

// Reports of the frames a window draws, where the window system gives them
// (the presentation-time protocol of a Wayland compositor). Elsewhere there
// are none, and what the pupil saw is not measured.
class FramePresentation
{
public:
    virtual ~FramePresentation() = default;
    // Asks for the report of the window's next frame: call it just before
    // the window draws. Gives the ticket that names the report, -1 for none.
    virtual int requestReport(QWindow *window) = 0;
    // The report as known now: Waiting until the window system has sent it.
    virtual FrameReport report(int ticket) = 0;
    // The reports of tickets below `ticket` are no longer wanted.
    virtual void forgetBefore(int ticket) = 0;
};

CLIGNOMOT_PLUGIN_INTERFACE(FramePresentation, "fr.clignomot.FramePresentation/1")

// The reports of the presentation plugin, loaded the first time a window
// asks for them and only on a Wayland desktop: elsewhere no frame is ever
// reported and no library is loaded.
class LazyFramePresentation : public FramePresentation
{
public:
    explicit LazyFramePresentation(const QStringList &folders = Plugins::folders());
    int requestReport(QWindow *window) override;
    FrameReport report(int ticket) override;
    void forgetBefore(int ticket) override;
    static QString pluginName() { return QStringLiteral("clignomot_frames"); }
    // Whether this desktop can report frames at all: a Wayland session.
    static bool onWayland();

private:
    FramePresentation *get();
    LazyPlugin<FramePresentation> m_plugin;
};
