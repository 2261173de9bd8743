// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Messages.h"
#include "core/platform/Services.h"
#include "core/platform/SoundPlayer.h"
#include "core/platform/SystemServices.h"
#include "ui/shell/Program.h"
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

// What the benchmarks share: a monotonic clock that several processes agree
// on, order statistics, a working folder filled with the delivered word lists,
// silent services, the program built on them, a private X server and a busy
// process to load a core.
namespace Bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process, so a
// parent can time a child from the moment it started it.
qint64 monotonicNs();

struct Stats
{
    int n = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};
// Nearest-rank median, 99th percentile and maximum.
Stats stats(QVector<double> values);
double median(QVector<double> values);

QString ms(double value, int decimals = 3);
// a / b, or "-" when b is zero.
QString ratio(double a, double b);
QString loadAverage();
QString padded(const QString &text, int width);

// A temporary working folder made current, with the ten delivered word
// lists in it.
class WorkFolder
{
public:
    WorkFolder();
    ~WorkFolder();
    QString path() const { return m_dir.path(); }
    void copyWordLists();

private:
    QTemporaryDir m_dir;
    QString m_previous;
    // This computer's settings and the results it keeps aside, in a folder
    // of their own for as long as the folder lives (for the programs it
    // starts too): the user's own never change what is measured.
    QTemporaryDir m_computer;
    QByteArray m_previousConfig;
    QByteArray m_previousData;
};

// A message box would stop the benchmark: every message goes to stderr,
// confirmations and questions are accepted, and nothing is waited for.
class PrintedMessages : public Messages
{
public:
    void error(QWidget *, const QString &text) override;
    void critical(QWidget *, const QString &title, const QString &text) override;
    void notice(QWidget *, const QString &title, const QString &text) override;
    bool confirm(QWidget *, const QString &title, const QString &text) override;
    bool question(QWidget *, const QString &title, const QString &text) override;
    bool retry(QWidget *, const QString &title, const QString &text) override;
    Reply yesNoCancel(QWidget *, const QString &title, const QString &text) override;
    QString input(QWidget *, const QString &title, const QString &prompt, bool *ok, bool masked,
                  const QString &text) override;
    QString saveFile(QWidget *, const QString &title, const QString &, const QString &) override;
};

class SilentSounds : public SoundPlayer
{
public:
    void play(Sound) override {}
};

// The services a benchmark runs on: the clock, random generators and precise
// tickers of main(), every message printed, no sound, and no printer,
// password hashing, file dialogs, dictionary or charts. The non-null fields
// of `given` replace them: a benchmark's own tickers, the real sounds or
// printer, the tests' doubles...
class ProgramServices
{
public:
    explicit ProgramServices(const Services &given = {});
    const Services &services() const { return m_services; }

private:
    PrintedMessages m_messages;
    SilentSounds m_sounds;
    SystemClock m_clock;
    MtRandomFactory m_randoms;
    PreciseTickerFactory m_tickers;
    Services m_services;
};

// The program as main() composes it, on those services.
class ProgramRun
{
public:
    explicit ProgramRun(const Services &given = {});
    Program &program() { return m_program; }
    const Services &services() const { return m_program.services(); }
    // Shows the main window, as main() does, then chooses the class and the
    // pupil when they are given.
    void start(const QString &className = {}, const QString &pupil = {});

private:
    ProgramServices m_services;
    Program m_program;
};

// A private Xvfb server on a free display, stopped with the object.
class XServer
{
public:
    XServer();
    ~XServer();
    // False when Xvfb is missing or did not start. `screen` is its one
    // screen, as Xvfb writes it (WIDTHxHEIGHTxDEPTH).
    bool start(const QString &screen = QStringLiteral("1280x1024x24"));
    bool running() const { return m_process.state() == QProcess::Running; }
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// A Wayland compositor of the benchmark's own: Weston's headless backend,
// one output of 60 Hz that starts drawing each frame 16 ms before its end
// (frames of about 17 ms, each presentation reported), as the tests use it.
class Compositor
{
public:
    Compositor();
    ~Compositor();
    // False when Weston is missing or did not start.
    bool start(const QString &size = QStringLiteral("1920x1080"));
    bool running() const { return m_process.state() == QProcess::Running; }
    // What a client sets to reach it: WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
    void addTo(QProcessEnvironment &env) const;

private:
    QProcess m_process;
    QTemporaryDir m_runtime;
    QString m_socket;
};

// Ticks every 5 ms on the GUI thread; the longest gap between two ticks is
// the longest time the window could not answer.
class Heartbeat : public QObject
{
public:
    Heartbeat();
    void reset();
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the event loop for that long.
void runEvents(int ms);

// Spins on one core until stopped (or until its parent goes away).
class BusyProcess
{
public:
    ~BusyProcess();
    void start(const QString &program, const QStringList &arguments);
    void stop();

private:
    QProcess m_process;
};

// The body of the busy process.
[[noreturn]] void spin();

} // namespace Bench
