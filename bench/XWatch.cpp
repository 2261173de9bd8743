// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWatch.h"
#include "BenchSupport.h"
#include <poll.h>
// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
Display *dpy(void *p)
{
    return static_cast<Display *>(p);
}

long windowPid(Display *d, Window w)
{
    // With only_if_exists True, the atom is 0 when no client has created it, and the window then
    // has no process id.
    const Atom atom = XInternAtom(d, "_NET_WM_PID", True);
    if (atom == 0)
        return -1;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data && count == 1 && format == 32)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

// True when most of the window is no longer the black of the root.
bool drawn(Display *d, Window w, int width, int height)
{
    XImage *image = XGetImage(d, w, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    int samples = 0, coloured = 0;
    // Every eighth pixel across and down is sampled: an 800 × 600 window gives 100 × 75 = 7500
    // samples and counts as drawn with more than 3750 of them non-black. The 0xFFFFFF mask keeps
    // the 24 bits of colour.
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8) {
            ++samples;
            if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0)
                ++coloured;
        }
    XDestroyImage(image);
    return samples > 0 && coloured * 2 > samples;
}
} // namespace

XWatch::XWatch(const QString &display)
{
    m_display = XOpenDisplay(display.toLocal8Bit().constData());
}

XWatch::~XWatch()
{
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

void XWatch::listen()
{
    Display *d = dpy(m_display);
    // SubstructureNotify on the root delivers a MapNotify for each top-level window mapped.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    // After XSync, the events already queued are discarded, so wait() sees only maps that come
    // later.
    while (XPending(d)) {
        XEvent ev;
        XNextEvent(d, &ev);
    }
}

XWatch::Times XWatch::wait(qint64 pid, int timeoutMs, const std::function<bool()> &alive)
{
    Display *d = dpy(m_display);
    Times t;
    const qint64 end = Bench::monotonicNs() + qint64(timeoutMs) * 1000000;
    Window window = 0;
    int width = 0, height = 0;
    while (Bench::monotonicNs() < end && alive()) {
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            // Only the first suitable map counts. Override-redirect windows, such as menus and
            // tooltips, are skipped.
            if (ev.type != MapNotify || window || ev.xmap.override_redirect)
                continue;
            // The time is stamped before the round trips that check the window.
            const qint64 at = Bench::monotonicNs();
            XWindowAttributes attrs;
            // Windows smaller than 100 px on either side, or owned by another process, are
            // skipped.
            if (!XGetWindowAttributes(d, ev.xmap.window, &attrs) || attrs.width < 100
                || attrs.height < 100 || windowPid(d, ev.xmap.window) != pid)
                continue;
            window = ev.xmap.window;
            width = attrs.width;
            height = attrs.height;
            t.shown = at;
        }
        if (window) {
            if (drawn(d, window, width, height)) {
                t.painted = Bench::monotonicNs();
                break;
            }
            // poll on no descriptors sleeps 1 ms between readbacks.
            pollfd none{};
            ::poll(&none, 0, 1);
        } else {
            // The loop waits up to 2 ms for the server's connection to have data.
            pollfd fd{ConnectionNumber(d), POLLIN, 0};
            ::poll(&fd, 1, 2);
        }
    }
    // Events stop being selected, and XSync makes the server apply that before returning.
    XSelectInput(d, DefaultRootWindow(d), NoEventMask);
    XSync(d, False);
    return t;
}
