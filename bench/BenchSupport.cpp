// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace Bench {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The seconds are scaled to nanoseconds in 64 bits, which leaves room for about 292 years of
    // uptime before the sum overflows qint64.
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {
double rank(const QVector<double> &sorted, double fraction)
{
    // Nearest rank: the smallest value at or above the fraction of samples.
    const auto n = sorted.size();
    // Nearest rank of a sorted, non-empty vector (the callers check for empty). For n = 5 and 0.5,
    // ceil(2.5) - 1 gives index 2, the middle value. For n = 4 it gives ceil(2) - 1 = 1, the lower
    // of the two middles. For n = 200 and 0.99 it gives index 197.
    qsizetype index = qsizetype(std::ceil(fraction * double(n))) - 1;
    // The clamp keeps the index in range when a fraction of 0 would give -1, or when rounding
    // would reach past the last sample.
    index = std::clamp<qsizetype>(index, 0, n - 1);
    return sorted.at(index);
}
} // namespace

// Values are taken by value, so sorting changes only this copy. An empty input returns n = 0 with
// every figure left at 0.
Stats stats(QVector<double> values)
{
    Stats s;
    s.n = int(values.size());
    if (values.isEmpty())
        return s;
    std::sort(values.begin(), values.end());
    s.median = rank(values, 0.5);
    s.p99 = rank(values, 0.99);
    // After the sort, the last element is the maximum.
    s.max = values.last();
    return s;
}

double median(QVector<double> values)
{
    // An empty input gives 0, the same result as a true median of 0.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return rank(values, 0.5);
}

QString ms(double value, int decimals)
{
    // Fixed-point text with that many decimals: ms(1.23456) gives "1.235".
    return QString::number(value, 'f', decimals);
}

QString ratio(double a, double b)
{
    // A negative b also gives "-". ratio(3, 2) gives "1.50".
    if (b <= 0)
        return QStringLiteral("-");
    return QString::number(a / b, 'f', 2);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // /proc/loadavg starts with the 1-, 5- and 15-minute load averages, separated by spaces. Only
    // those three fields are kept, joined again with spaces; a shorter line gives "?".
    const QList<QByteArray> parts = file.readAll().split(' ');
    return parts.size() >= 3 ? QString::fromLatin1(parts[0] + ' ' + parts[1] + ' ' + parts[2])
                             : QStringLiteral("?");
}

QString padded(const QString &text, int width)
{
    // leftJustified pads with spaces on the right and leaves longer text whole.
    return text.leftJustified(width);
}

WorkFolder::WorkFolder()
    : m_previous(QDir::currentPath()), m_previousConfig(qgetenv("XDG_CONFIG_HOME")),
      m_previousData(qgetenv("XDG_DATA_HOME"))
{
    // Files the program opens by relative path are resolved inside the temporary folder from here
    // on.
    QDir::setCurrent(m_dir.path());
    // Both variables are set in this process's environment. QStandardPaths reads them here, and
    // QProcessEnvironment::systemEnvironment hands them on to the children started while the
    // folder lives.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_computer.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_computer.filePath(QStringLiteral("data"))));
}

WorkFolder::~WorkFolder()
{
    QDir::setCurrent(m_previous);
    // qgetenv gives a null array for a variable that was not set. That case unsets it again, while
    // a variable that was set, even to an empty value, is put back as it was.
    const auto restore = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_CONFIG_HOME", m_previousConfig);
    restore("XDG_DATA_HOME", m_previousData);
}

void WorkFolder::copyWordLists()
{
    const QDir assets(QStringLiteral(CLIGNOMOT_ASSETS_DIR));
    for (int level = 1; level <= 10; ++level) {
        const QString name = QStringLiteral("Fichier%1.txt").arg(level);
        // QFile::copy does not overwrite an existing file, and its result is not checked.
        QFile::copy(assets.filePath(name), QDir(path()).filePath(name));
    }
}

void PrintedMessages::error(QWidget *, const QString &text)
{
    std::fprintf(stderr, "message (Erreur): %s\n", qPrintable(text));
}

void PrintedMessages::critical(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "message (%s): %s\n", qPrintable(title), qPrintable(text));
}

void PrintedMessages::notice(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "message (%s): %s\n", qPrintable(title), qPrintable(text));
}

bool PrintedMessages::confirm(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "confirmed (%s): %s\n", qPrintable(title), qPrintable(text));
    return true;
}

bool PrintedMessages::question(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "answered Oui (%s): %s\n", qPrintable(title), qPrintable(text));
    return true;
}

bool PrintedMessages::retry(QWidget *, const QString &title, const QString &text)
{
    std::fprintf(stderr, "answered Continuer (%s): %s\n", qPrintable(title), qPrintable(text));
    // Unlike confirm and question, this one answers false, which is printed as Continuer.
    return false;
}

Messages::Reply PrintedMessages::yesNoCancel(QWidget *, const QString &title, const QString &text)
{
    // Non: what closing a window did before anything was asked.
    std::fprintf(stderr, "answered Non (%s): %s\n", qPrintable(title), qPrintable(text));
    return Reply::No;
}

QString PrintedMessages::input(QWidget *, const QString &title, const QString &, bool *ok, bool,
                               const QString &)
{
    // ok must not be null. An empty string with ok set to false reads as a cancelled box.
    std::fprintf(stderr, "input box (%s) cancelled\n", qPrintable(title));
    *ok = false;
    return QString();
}

QString PrintedMessages::saveFile(QWidget *, const QString &title, const QString &, const QString &)
{
    std::fprintf(stderr, "save dialog (%s) cancelled\n", qPrintable(title));
    // An empty path reads as a cancelled dialog.
    return QString();
}

// m_services is declared after the five service members, so they already exist when wire takes
// them. The slots with no benchmark service start as null.
ProgramServices::ProgramServices(const Services &given)
    : m_services(Services::wire(m_messages, m_clock, m_randoms, m_sounds, m_tickers, nullptr, nullptr,
                                nullptr, nullptr, nullptr))
{
    // A service added to Services is added here too.
    static_assert(sizeof(Services) == 12 * sizeof(void *));
    // Only the non-null fields of given take over. With only given.tickers set, the program runs
    // on those tickers while messages stay printed and sounds silent.
    const auto replace = [](auto *&service, auto *other) {
        if (other)
            service = other;
    };
    replace(m_services.messages, given.messages);
    replace(m_services.clock, given.clock);
    replace(m_services.randoms, given.randoms);
    replace(m_services.sounds, given.sounds);
    replace(m_services.tickers, given.tickers);
    replace(m_services.printer, given.printer);
    replace(m_services.passwords, given.passwords);
    replace(m_services.files, given.files);
    replace(m_services.speller, given.speller);
    replace(m_services.charts, given.charts);
    replace(m_services.frames, given.frames);
    replace(m_services.speech, given.speech);
}

// m_services is declared before m_program, so the services are built before the program receives
// them.
ProgramRun::ProgramRun(const Services &given) : m_services(given), m_program(m_services.services())
{
}

void ProgramRun::start(const QString &className, const QString &pupil)
{
    // The program is started first; an empty class or pupil name leaves the classroom's choice as
    // it stands.
    m_program.start();
    if (!className.isEmpty())
        m_program.classroom().setClassName(className);
    if (!pupil.isEmpty())
        m_program.classroom().setPupilName(pupil);
}

namespace {
// A display server of the benchmark's own, stopped with it.
void stopServer(QProcess &process)
{
    // terminate, then up to 3 s, then kill. The second wait lets the process end before the
    // QProcess goes away.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
}
} // namespace

Compositor::Compositor() = default;

Compositor::~Compositor()
{
    // The destructor body runs before the members are destroyed, so Weston is stopped before
    // m_runtime and its socket are removed.
    stopServer(m_process);
}

bool Compositor::start(const QString &size)
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty() || !m_runtime.isValid())
        return false;
    // The XDG base directory specification asks for a runtime directory that only its owner can
    // read, write and enter.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
    QFile ini(m_runtime.filePath(QStringLiteral("weston.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[core]\nrepaint-window=16\nidle-time=0\n[shell]\nanimation=none\n"
              "close-animation=none\nstartup-animation=none\nfocus-animation=none\n"
              "panel-position=none\n");
    ini.close();
    // The process id in the socket name keeps compositors of parallel benchmark processes apart.
    m_socket = QStringLiteral("clignomot-bench-%1").arg(QCoreApplication::applicationPid());
    // "1920x1080" splits into "1920" and "1080". value() gives an empty string for a missing part.
    const QStringList wh = size.split(u'x');
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_process.setProcessEnvironment(env);
    QStringList arguments{QStringLiteral("--backend=headless-backend.so"),
                            QStringLiteral("--socket=") + m_socket,
                            QStringLiteral("--config=") + ini.fileName(),
                            QStringLiteral("--width=") + wh.value(0),
                            QStringLiteral("--height=") + wh.value(1),
                          QStringLiteral("--idle-time=0")};
    // At a real-time priority where the system allows it, as a desktop's
    // compositor runs: its frames keep their pace beside the busy process.
    const QString chrt = QStandardPaths::findExecutable(QStringLiteral("chrt"));
    // chrt -f 1 true exits with 0 only where this user may run at SCHED_FIFO priority 1. Only then
    // is Weston launched through chrt with the same priority.
    if (!chrt.isEmpty()
        && QProcess::execute(chrt, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("true")}) == 0) {
        arguments = QStringList{QStringLiteral("-f"), QStringLiteral("1"), weston} + arguments;
        m_process.setProgram(chrt);
    } else {
        m_process.setProgram(weston);
    }
    m_process.setArguments(arguments);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    const QString socket = m_runtime.filePath(m_socket);
    // Up to 100 checks 50 ms apart, about 5 s, for the socket to appear. A compositor that exits
    // gives up at once.
    for (int i = 0; i < 100; ++i) {
        if (QFileInfo::exists(socket)) {
            QThread::msleep(500); // the shell's own client
            return true;
        }
        if (m_process.state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    return false;
}

void Compositor::addTo(QProcessEnvironment &env) const
{
    // The socket name is relative to XDG_RUNTIME_DIR, so a client needs both variables.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Without DISPLAY the client has no X server to reach.
    env.remove(QStringLiteral("DISPLAY"));
    // A headless compositor has no keyboard for Qt's text input to find.
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("none"));
}

XServer::XServer() = default;

XServer::~XServer()
{
    stopServer(m_process);
}

bool XServer::start(const QString &screen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return false;
    int number = 140;
    // Display numbers 140 to 199 are tried, and the first with neither a lock file nor a socket is
    // taken. When all are taken the loop ends at 200, which is used anyway.
    for (; number < 200; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            break;
    }
    m_display = QStringLiteral(":%1").arg(number);
    // A black root (-br): a window that is mapped but not painted yet shows
    // black, which the start-up benchmark relies on.
    m_process.setProgram(xvfb);
    m_process.setArguments({m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                            screen, QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-br")});
    // Xvfb's errors appear on this process's stderr, while its output is discarded.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    // As for the compositor: about 5 s of 50 ms checks for the display's socket, and an early
    // false if Xvfb exits.
    for (int i = 0; i < 100; ++i) {
        if (QFileInfo::exists(socket))
            return true;
        if (m_process.state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    return false;
}

BusyProcess::~BusyProcess()
{
    stop();
}

void BusyProcess::start(const QString &program, const QStringList &arguments)
{
    m_process.start(program, arguments);
    // The result of waitForStarted is not checked. stop() looks at the process state and works
    // either way.
    m_process.waitForStarted(5000);
}

void BusyProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // kill is used without terminate first, since the busy process has nothing to clean up.
    m_process.kill();
    m_process.waitForFinished(5000);
}

void spin()
{
    const pid_t parent = getppid();
    // volatile keeps the compiler from removing the additions. The sum itself is never read.
    volatile quint64 sink = 0;
    // 4 h is 4 × 3600 × 10^9 = 1.44e13 ns.
    const qint64 end = monotonicNs() + qint64(4) * 3600 * 1000000000; // never left behind
    for (;;) {
        for (quint64 i = 0; i < 50000000; ++i)
            sink = sink + i;
        // Checks come only every 50 million additions. getppid changes once the parent has died
        // and the process has been re-parented.
        if (getppid() != parent || monotonicNs() > end)
            _exit(0);
    }
}

Heartbeat::Heartbeat()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    // Each tick records the gap since the previous one. At 5 ms, gaps near 5 ms are normal, and a
    // gap of 120 ms means the event loop was blocked for about that long.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 t = monotonicNs();
        m_longest = std::max(m_longest, t - m_last);
        m_last = t;
    });
    // reset() before start() measures the first gap from construction rather than from 0.
    reset();
    m_timer.start(5);
}

void Heartbeat::reset()
{
    m_last = monotonicNs();
    m_longest = 0;
}

void runEvents(int ms)
{
    QEventLoop loop;
    // The loop is the timer's context, so the quit goes with the loop if the loop is gone first.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Bench
