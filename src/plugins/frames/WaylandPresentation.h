// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/FramePresentation.h"
#include <QObject>
#include <map>
#include <memory>
#include <set>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_surface;
struct wp_presentation;
struct wp_presentation_feedback;

// The compositor's presentation feedback (wp_presentation): for each frame
// asked about, when it reached the screen and the output's refresh period,
// or that it was discarded. Its objects live on an event queue of their own,
// read by Qt's Wayland thread and dispatched here when a report is asked
// for, so Qt's own queue is never touched.
class WaylandPresentation : public FramePresentation
{
public:
    // Nothing when the desktop is not Wayland or the compositor does not
    // offer the protocol.
    static std::unique_ptr<WaylandPresentation> connect();
    ~WaylandPresentation() override;

    int requestReport(QWindow *window) override;
    FrameReport report(int ticket) override;
    void forgetBefore(int ticket) override;

    // Called from the protocol's listener.
    void done(wp_presentation_feedback *feedback, int ticket, const FrameReport &report);

private:
    WaylandPresentation() = default;
    static wl_surface *surface(QWindow *window);

    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr;
    wl_display *m_wrapper = nullptr; // the display, its requests on m_queue
    wl_registry *m_registry = nullptr;
    wp_presentation *m_presentation = nullptr;
    std::map<int, FrameReport> m_reports;
    std::set<wp_presentation_feedback *> m_live;
    int m_next = 0;
};

// The plugin's root object.
class WaylandPresentationPlugin : public QObject, public FramePresentationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.FramePresentation/1")
    Q_INTERFACES(FramePresentationPlugin)
public:
    std::unique_ptr<FramePresentation> create() override { return WaylandPresentation::connect(); }
};
