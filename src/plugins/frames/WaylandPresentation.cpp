// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandPresentation.h"
#include "presentation-time-client-protocol.h"
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <cstring>
#include <wayland-client.h>

namespace {

// Listener data for one feedback object: the presenter to tell, and the request number it answers.
// It is made in requestReport and deleted by whichever listener fires, or by the destructor while
// the feedback is still pending.
struct Ticket
{
    WaylandPresentation *owner;
    int number;
};

// Runs for each global the compositor announces during the round trip in connect(). It binds the
// first wp_presentation at version 1, writing it through data, which points at m_presentation.
void onRegistryGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t)
{
    auto **presentation = static_cast<wp_presentation **>(data);
    if (!*presentation && std::strcmp(interface, wp_presentation_interface.name) == 0)
        *presentation = static_cast<wp_presentation *>(
            wl_registry_bind(registry, name, &wp_presentation_interface, 1));
}

void onRegistryRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener kRegistry{onRegistryGlobal, onRegistryRemove};

// Which output showed the frame is not used.
void onSyncOutput(void *, struct wp_presentation_feedback *, wl_output *) {}

void onPresented(void *data, struct wp_presentation_feedback *feedback, uint32_t secHi,
                 uint32_t secLo, uint32_t nsec, uint32_t refresh, uint32_t, uint32_t, uint32_t)
{
    auto *ticket = static_cast<Ticket *>(data);
    FrameReport report;
    report.state = FrameReport::State::Presented;
    // The protocol splits the seconds into high and low 32-bit halves. Joined and scaled: secHi 0,
    // secLo 2 and nsec 500 give 2000000500 ns.
    report.ns = qint64((quint64(secHi) << 32) | secLo) * 1000000000 + nsec;
    report.refreshNs = refresh;
    ticket->owner->done(feedback, ticket->number, report);
    // done() has already destroyed the feedback object; only the ticket is left to free.
    delete ticket;
}

void onDiscarded(void *data, struct wp_presentation_feedback *feedback)
{
    auto *ticket = static_cast<Ticket *>(data);
    FrameReport report;
    report.state = FrameReport::State::Discarded;
    ticket->owner->done(feedback, ticket->number, report);
    delete ticket;
}

// Listeners in the order of the protocol's events: sync_output, presented, discarded.
const wp_presentation_feedback_listener kFeedback{onSyncOutput, onPresented, onDiscarded};

} // namespace

std::unique_ptr<WaylandPresentation> WaylandPresentation::connect()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display = native ? static_cast<wl_display *>(
                                 native->nativeResourceForIntegration("wl_display"))
                           : nullptr;
    if (!display)
        return nullptr;
    std::unique_ptr<WaylandPresentation> p(new WaylandPresentation);
    p->m_display = display;
    p->m_queue = wl_display_create_queue(display);
    p->m_wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    // Objects made through the wrapper (the registry, then what it binds) deliver their events on
    // m_queue rather than on Qt's default queue.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(p->m_wrapper), p->m_queue);
    p->m_registry = wl_display_get_registry(p->m_wrapper);
    wl_registry_add_listener(p->m_registry, &kRegistry, &p->m_presentation);
    // Blocks until the compositor has answered on m_queue, so every global has been announced by
    // then. On an early return, p's destructor releases whatever was made.
    if (wl_display_roundtrip_queue(display, p->m_queue) < 0 || !p->m_presentation)
        return nullptr;
    return p;
}

WaylandPresentation::~WaylandPresentation()
{
    // These tickets are freed here because their listeners will no longer run.
    for (struct wp_presentation_feedback *feedback : m_live) {
        delete static_cast<Ticket *>(wl_proxy_get_user_data(reinterpret_cast<wl_proxy *>(feedback)));
        wp_presentation_feedback_destroy(feedback);
    }
    // Proxies are released before their queue, which goes last.
    if (m_presentation)
        wp_presentation_destroy(m_presentation);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_wrapper)
        wl_proxy_wrapper_destroy(m_wrapper);
    if (m_queue)
        wl_event_queue_destroy(m_queue);
}

wl_surface *WaylandPresentation::surface(QWindow *window)
{
    // A window not yet shown has no native handle, and so no surface.
    if (!window || !window->handle())
        return nullptr;
    return static_cast<wl_surface *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
}

int WaylandPresentation::requestReport(QWindow *window)
{
    wl_surface *s = surface(window);
    if (!s)
        return -1;
    // Numbers rise from 0 with each request, and the ordered map relies on that in forgetBefore.
    // The entry keeps FrameReport{} until the compositor answers.
    const int number = m_next++;
    m_reports[number] = FrameReport{};
    struct wp_presentation_feedback *feedback = wp_presentation_feedback(m_presentation, s);
    // The listener owns the ticket from here on.
    wp_presentation_feedback_add_listener(feedback, &kFeedback, new Ticket{this, number});
    m_live.insert(feedback);
    return number;
}

void WaylandPresentation::done(struct wp_presentation_feedback *feedback, int ticket,
                               const FrameReport &report)
{
    // Each feedback object answers once and is destroyed at once. An answer for a ticket already
    // forgotten is dropped.
    m_live.erase(feedback);
    wp_presentation_feedback_destroy(feedback);
    const auto it = m_reports.find(ticket);
    if (it != m_reports.end())
        it->second = report;
}

FrameReport WaylandPresentation::report(int ticket)
{
    // Qt's thread has read what came; the events wait on our queue.
    wl_display_dispatch_queue_pending(m_display, m_queue);
    // An unknown or forgotten ticket, or the -1 of a failed request, gives a default report.
    const auto it = m_reports.find(ticket);
    return it == m_reports.end() ? FrameReport{} : it->second;
}

void WaylandPresentation::forgetBefore(int ticket)
{
    wl_display_dispatch_queue_pending(m_display, m_queue);
    // Drops every report numbered below ticket. With reports 3 to 7, forgetBefore(6) keeps 6 and
    // 7; feedback still pending for the dropped numbers is ignored when it answers.
    m_reports.erase(m_reports.begin(), m_reports.lower_bound(ticket));
}
