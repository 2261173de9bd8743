// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a program (the real main.cpp, or the minimal window) to time
// its start-up from inside: when the application object is made, a filter is
// installed that waits for the first window to be painted and handed to the
// window system, then prints the monotonic times (application object made,
// first paint flushed) and the peak memory and
// ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long long monotonic()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000 + now.tv_nsec;
}

long long applicationMade = 0;

class FirstPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if (type == QEvent::Paint) {
            m_painted = true;
            return false;
        }
        // A window is painted on its first expose, later on update requests;
        // either way the pass ends with the image flushed to the window system.
        const bool pass = type == QEvent::Expose || type == QEvent::UpdateRequest;
        if (!pass || !(watched->isWindowType() || watched->isWidgetType()))
            return false;
        watched->event(event);
        if (m_painted)
            report();
        return true;
    }

private:
    [[noreturn]] static void report()
    {
        const long long t = monotonic();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("PROBE %lld %lld %ld\n", applicationMade, t, usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    }

    bool m_painted = false;
};

void installProbe()
{
    applicationMade = monotonic();
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
