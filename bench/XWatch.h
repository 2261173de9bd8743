// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// Watches an X server from outside a program: when the first top-level
// window of a given process is mapped (shown) and when its content is first
// drawn (painted), read back from the server itself. Needs a server whose
// root is black (Xvfb -br): a window mapped but not drawn yet shows black.
class XWatch
{
public:
    explicit XWatch(const QString &display);
    ~XWatch();
    bool ok() const { return m_display != nullptr; }

    struct Times
    {
        qint64 shown = -1;   // monotonic ns
        qint64 painted = -1; // monotonic ns
    };
    // Call before starting the process, so that no map is missed.
    void listen();
    // Waits until the process's window is painted, it dies (alive() false) or
    // the time runs out.
    Times wait(qint64 pid, int timeoutMs, const std::function<bool()> &alive);

private:
    void *m_display = nullptr;
};
