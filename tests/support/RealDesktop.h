// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A user's clicks and keys through the X server, for tests run under a
// window manager (under_openbox.sh): the manager sees the user's time and
// decides, as on a classroom's desktop, where a new window goes and which
// window stands above which. A window is clicked only once the manager has
// placed it: until then its position is the one the program asked for, not
// the one on the screen.
namespace RealDesktop {

inline void xdotool(const QStringList &arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Where the X server has the window's top left corner on the screen, and
// whether it is mapped and viewable there.
struct Placement
{
    bool viewable = false;
    QPoint at;
};

inline Placement placement(WId window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    xwininfo.waitForFinished();
    const QString out = QString::fromLatin1(xwininfo.readAllStandardOutput());
    static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    static const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    const auto mx = x.match(out);
    const auto my = y.match(out);
    Placement p;
    p.viewable = out.contains(QLatin1String("Map State: IsViewable"));
    if (mx.hasMatch() && my.hasMatch())
        p.at = QPoint(mx.captured(1).toInt(), my.captured(1).toInt());
    return p;
}

// Waits until the window manager has shown and placed the window, and the
// program knows where: the X server's position and the program's agree
// twice in a row (a manager may place a window in more than one step).
inline bool waitPlaced(QWidget *widget, int timeoutMs = 30000)
{
    QWidget *window = widget ? widget->window() : nullptr;
    if (!window || !QTest::qWaitForWindowExposed(window, timeoutMs))
        return false;
    QPoint last(-1, -1);
    int agreeing = 0;
    return QTest::qWaitFor(
        [&] {
            if (!window->windowHandle())
                return false;
            const Placement p = placement(window->windowHandle()->winId());
            const QPoint known = window->mapToGlobal(QPoint(0, 0));
            if (!p.viewable || p.at != known) {
                agreeing = 0;
                return false;
            }
            agreeing = p.at == last ? agreeing + 1 : 1;
            last = p.at;
            return agreeing >= 2;
        },
        timeoutMs);
}

// A click at the middle of a control, once its window is placed.
inline bool click(QWidget *control)
{
    if (!waitPlaced(control))
        return false;
    const QPoint at = control->mapToGlobal(control->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

inline void key(const QString &name)
{
    xdotool({QStringLiteral("key"), name});
}

} // namespace RealDesktop
