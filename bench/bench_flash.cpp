// SPDX-License-Identifier: GPL-3.0-or-later
// How exactly the reference item is flashed.
//
// The driver starts one child process per measured cycle and runs them side
// by side, so that every cycle meets the same machine at the same time:
//  - "ours": the real program (Program, main window, exercise screen) with
//    the real precise tickers, through at least 200 trials; the pupil's
//    click is made on the right box 20 ms after the candidates appear;
//  - "floor": a bare Qt::PreciseTimer paced the same way in a process that
//    does nothing else, what the machine allows at all;
//  - "coarse": a naive cycle of one label paced by default (coarse) timers;
//  - "qtimer" (role "qtimer"): the real program again, its tickers on a
//    plain precise QTimer (QTimerTicker) instead of the program's timerfd,
//    to show what the timer itself leaves in the figures;
//  - "board" (role "board"): the real program again, its exercise screen
//    filling a 1920 x 1080 screen (drawn 1.87 times as large), as at an
//    interactive whiteboard.
//  - "adaptive": the real program "à ma vitesse" on level 1, the flash
//    changing from trial to trial with the pupil's answers (the last six
//    trials of each exercise are in turn answered wrong first); each trial is measured against the
//    duration the program asked for it, rounded to the screen's frames.
// It does so with the machine idle, then with a busy process of its own on
// the other core, offscreen and under a private Xvfb when there is one, and
// prints the median, 99th percentile and maximum of |measured - nominal|.
// With --platforms wayland, "ours" and "adaptive" also run, each as the one
// client of a Weston compositor of its own, which paces the frames and
// reports each one presented: there the flash is counted in frames, asked
// and presented.
#include "BenchSupport.h"
#include "QTimerTicker.h"
#include "ui/exercise/ExerciseScreen.h"
#include "ui/exercise/LessonScreen.h"
#include "core/levels/LevelTable.h"
#include "core/trial/TrialEngine.h"
#include "core/platform/FramePresentation.h"
#include "core/platform/SystemServices.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Program.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <climits>
#include <cstdio>
#include <memory>

namespace {

constexpr int kFeedbackMs = 3000; // three ticks of the feedback timer
constexpr int kClickDelayMs = 20; // the pupil's click after the candidates appear
constexpr int kRestartPauseMs = 1500; // between two exercises of twenty trials

// Durations of one trial in nanoseconds, -1 when not seen.
struct Sample
{
    qint64 flash = -1;   // reference shown -> candidates shown, as the program did it
    qint64 ticks = -1;   // first display tick -> second display tick
    qint64 painted = -1; // reference painted -> reference painted empty
    qint64 onset = -1;   // trial start -> reference shown
    // How long the window's repaint took when the reference appeared and when
    // the candidates replaced it.
    qint64 passOn = -1;
    qint64 passOff = -1;
    // The duration asked for, in ns; 0 for the fixed speeds, whose nominal
    // is the interval of the run.
    qint64 nominal = 0;
};

void print(const Sample &s)
{
    std::printf("T %lld %lld %lld %lld %lld %lld %lld\n", s.flash, s.ticks, s.painted, s.onset,
                s.passOn, s.passOff, s.nominal);
    std::fflush(stdout);
}

// The screen that shows each interval: the longest texts at 1000 ms, the
// twelve boxes at 700 ms, level 1 at 600 ms.
struct Setting
{
    int interval;
    int level;
    int criterion;
};
constexpr Setting kSettings[] = {{1000, 10, 0}, {700, 4, 1}, {600, 1, 1}};

const Setting *settingFor(int interval)
{
    for (const Setting &s : kSettings)
        if (s.interval == interval)
            return &s;
    return nullptr;
}

// Every stamp of a trial is taken in the same process, on one
// QElapsedTimer (the monotonic clock).
qint64 now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

// --- the real program -------------------------------------------------------

class FlashProbe;

// The program's own precise ticker (or the plain QTimer tried beside it),
// stamped when it starts and when it fires, before the engine's handler runs:
// the stamp connection is made first.
template<class Base>
class StampedTicker : public Base
{
public:
    StampedTicker(QObject *parent, FlashProbe &probe);
    void start(int intervalMs) override { startPrecise(std::chrono::milliseconds(intervalMs)); }
    void startPrecise(std::chrono::nanoseconds interval) override;

private:
    FlashProbe &m_probe;
};

template<class Base>
class StampedTickerFactory : public TickerFactory
{
public:
    explicit StampedTickerFactory(FlashProbe &probe) : m_probe(probe) {}
    Ticker *create(QObject *parent) override { return new StampedTicker<Base>(parent, m_probe); }

private:
    FlashProbe &m_probe;
};

class FlashProbe : public QObject
{
public:
    FlashProbe(int trials) : m_trials(trials) {}

    void attach(ExerciseScreen *screen)
    {
        m_screen = screen;
        TrialEngine &engine = screen->engine();
        watch(screen, engine);
        connect(&engine, &TrialEngine::finished, this, [this] {
            printFrames();
            QTimer::singleShot(kRestartPauseMs, this, [this] {
                m_screen->engine().otherPupil();
                m_screen->engine().restart();
            });
        });
    }

    // A lesson at the board: the teacher's Space starts each trial once the
    // candidates have been read.
    void attachLesson(LessonScreen *lesson)
    {
        m_lesson = lesson;
        watch(lesson, lesson->engine());
    }

    // The window's flashed item, its repaint passes and its engine's flash
    // and candidates; the answer comes kClickDelayMs after the candidates.
    template <typename Engine>
    void watch(QWidget *window, Engine &engine)
    {
        m_window = window;
        m_display = engine.displayTimer();
        m_motDep = window->findChild<QLabel *>(QStringLiteral("lblMotDép"));
        m_motDep->installEventFilter(this);
        window->installEventFilter(this);
        connect(&engine, &Engine::flashShown, this, [this] { m_cur.flash = now(); });
        connect(&engine, &Engine::candidatesShown, this, [this] {
            m_cur.candidates = now();
            QTimer::singleShot(kClickDelayMs, Qt::PreciseTimer, this, &FlashProbe::clickAnswer);
        });
    }

    // The main window's title blink runs on the same thread: what it costs,
    // handler and repaint, is time a display tick may have to wait.
    void attachBlink(MainWindow *main)
    {
        m_main = main;
        m_blink = main->blinkTimer();
        connect(m_blink, &Ticker::timeout, this, [this] { m_blinkCost.append(now() - m_blinkAt); });
        main->installEventFilter(this);
    }
    QVector<qint64> blinkCosts() const { return m_blinkCost; }
    QVector<qint64> mainRepaints() const { return m_mainPass; }

    void started(Ticker *ticker, std::chrono::nanoseconds interval)
    {
        if (ticker != m_display)
            return;
        // "À ma vitesse" starts the display ticker again at the candidates,
        // to count the answer: only the start of a trial opens one.
        if (m_cur.start > 0 && m_cur.candidates < 0)
            return;
        m_cur = Trial();
        m_cur.start = now();
        m_cur.nominal = interval.count();
    }

    void ticked(Ticker *ticker)
    {
        if (ticker == m_blink && m_blink)
            m_blinkAt = now();
        if (ticker != m_display)
            return;
        const qint64 t = now();
        if (++m_cur.tickCount == 1)
            m_cur.tick1 = t;
        else if (m_cur.tickCount == 2)
            m_cur.tick2 = t;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_motDep && event->type() == QEvent::Paint) {
            const bool empty = m_motDep->text().isEmpty();
            if (!empty && m_cur.flash > 0 && m_cur.paintOn < 0)
                m_paintedOn = true;
            else if (empty && m_cur.candidates > 0 && m_cur.paintOff < 0)
                m_paintedOff = true;
        }
        if (watched == m_main && event->type() == QEvent::UpdateRequest) {
            const qint64 begin = now();
            watched->event(event);
            m_mainPass.append(now() - begin);
            return true;
        }
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            // The repaint pass paints every dirty widget and hands the window's
            // image to the window system: the moment the pupil's screen can
            // change is when it is over, so run it here and stamp its end.
            m_paintedOn = m_paintedOff = false;
            const qint64 begin = now();
            watched->event(event);
            const qint64 end = now();
            if (m_paintedOn) {
                m_cur.paintOn = end;
                m_cur.passOn = end - begin;
            }
            if (m_paintedOff) {
                m_cur.paintOff = end;
                m_cur.passOff = end - begin;
            }
            return true;
        }
        return false;
    }

private:
    struct Trial
    {
        qint64 start = -1, tick1 = -1, flash = -1, tick2 = -1, candidates = -1;
        qint64 paintOn = -1, paintOff = -1, passOn = -1, passOff = -1;
        qint64 nominal = 0; // ns
        int tickCount = 0;
    };

    static qint64 span(qint64 from, qint64 to) { return from > 0 && to > 0 ? to - from : -1; }

    // The frames of each flash of the exercise, as the compositor presented
    // them: printed once per exercise, where frames are reported.
    void printFrames()
    {
        if (!m_frames || m_framesPrinted || !m_screen)
            return;
        m_framesPrinted = true;
        for (const FrameTiming::Count &c : m_screen->frameCounts())
            std::printf("F %d %d %d %lld\n", c.asked, c.presented, c.discarded, c.shownNs);
        std::fflush(stdout);
    }

    void clickAnswer()
    {
        Sample s;
        s.flash = span(m_cur.flash, m_cur.candidates);
        s.ticks = span(m_cur.tick1, m_cur.tick2);
        s.painted = span(m_cur.paintOn, m_cur.paintOff);
        s.onset = span(m_cur.start, m_cur.flash);
        s.passOn = m_cur.passOn;
        s.passOff = m_cur.passOff;
        s.nominal = m_adaptive ? m_cur.nominal : 0;
        print(s);
        if (++m_done >= m_trials) {
            for (qint64 cost : std::as_const(m_blinkCost))
                std::printf("B %lld\n", cost);
            for (qint64 cost : std::as_const(m_mainPass))
                std::printf("M %lld\n", cost);
            std::fflush(stdout);
            // The report of the last frame comes once it is on screen.
            QTimer::singleShot(m_frames ? 300 : 0, this, [this] {
                if (m_done % 20 == 0)
                    printFrames();
                QCoreApplication::exit(0);
            });
            return;
        }
        if (m_lesson) {
            QTest::keyClick(m_lesson, Qt::Key_Space);
            return;
        }
        if (m_done % 20 == 1)
            m_framesPrinted = false;
        TrialEngine &engine = m_screen->engine();
        const qsizetype right = engine.boxTexts().indexOf(engine.currentDraw().answer);
        // The first fourteen trials of each exercise right, the flash
        // shortening; then one wrong answer in two, so that it lengthens
        // again: the exercise covers long and short flashes.
        if (m_adaptive && m_done % 20 >= 14 && m_done % 2 == 0) {
            auto *wrong = m_screen->findChild<QLabel *>(
                QStringLiteral("lblMotFin%1").arg(right == 0 ? 1 : 0));
            if (wrong)
                QTest::mouseClick(wrong, Qt::LeftButton);
        }
        auto *box = m_screen->findChild<QLabel *>(QStringLiteral("lblMotFin%1").arg(right));
        if (box)
            QTest::mouseClick(box, Qt::LeftButton);
    }

public:
    bool m_adaptive = false;
    bool m_frames = false; // the window system reports presented frames

private:
    int m_trials;
    int m_done = 0;
    ExerciseScreen *m_screen = nullptr;
    LessonScreen *m_lesson = nullptr;
    QWidget *m_window = nullptr; // the window whose repaint passes are timed
    MainWindow *m_main = nullptr;
    Ticker *m_blink = nullptr;
    qint64 m_blinkAt = 0;
    QVector<qint64> m_blinkCost;
    QVector<qint64> m_mainPass;
    bool m_paintedOn = false;
    bool m_paintedOff = false;
    bool m_framesPrinted = false;
    Ticker *m_display = nullptr;
    QLabel *m_motDep = nullptr;
    Trial m_cur;
};

template<class Base>
StampedTicker<Base>::StampedTicker(QObject *parent, FlashProbe &probe)
    : Base(parent), m_probe(probe)
{
    QObject::connect(this, &Ticker::timeout, this, [this] { m_probe.ticked(this); });
}

template<class Base>
void StampedTicker<Base>::startPrecise(std::chrono::nanoseconds interval)
{
    m_probe.started(this, interval);
    Base::startPrecise(interval);
}

int runOurs(int argc, char **argv, int interval, int trials, bool plainTimer, bool adaptive, bool board)
{
    QApplication app(argc, argv);
    const Setting ownPace{0, 1, 2};
    const Setting *setting = adaptive ? &ownPace : settingFor(interval);
    if (!setting)
        return 2;
    Bench::WorkFolder folder;
    folder.copyWordLists();

    FlashProbe probe(trials);
    probe.m_adaptive = adaptive;
    StampedTickerFactory<PreciseTicker> preciseTickers(probe);
    StampedTickerFactory<QTimerTicker> qtimerTickers(probe);
    TickerFactory &tickers = plainTimer ? static_cast<TickerFactory &>(qtimerTickers) : preciseTickers;
    // On a Wayland compositor, the flash is paced by its frames and each
    // frame's presentation reported.
    LazyFramePresentation frames;
    const bool reported = LazyFramePresentation::onWayland();
    probe.m_frames = reported;
    Bench::ProgramRun run({.tickers = &tickers, .frames = reported ? &frames : nullptr});
    run.start(QStringLiteral("CM1"), QStringLiteral("Banc"));
    Program &program = run.program();
    // "Plein écran" as the board's computer has it, and never elsewhere
    // whatever this computer remembers.
    program.classroom().setFullScreen(board);
    program.openExercise(setting->level);
    ExerciseScreen *screen = program.exerciseScreen(setting->level);
    if (!QTest::qWaitForWindowExposed(screen))
        return 3;
    if (board)
        std::printf("S %dx%d %d\n", screen->width(), screen->height(),
                    screen->findChild<QLabel *>(QStringLiteral("lblMotDép"))->height());
    // The frames "à ma vitesse" counts its durations in.
    if ((adaptive || reported) && screen->screen())
        std::printf("R %.3f\n", screen->screen()->refreshRate());
    probe.attach(screen);
    probe.attachBlink(program.mainWindow());
    QTest::mouseClick(screen->findChild<QLabel *>(QStringLiteral("Critère%1").arg(setting->criterion)),
                      Qt::LeftButton);
    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("CmdCommencer")), Qt::LeftButton);
    return app.exec();
}

// The same flashes in a lesson at the board, on the 1920 x 1080 screen.
int runLesson(int argc, char **argv, int interval, int trials)
{
    QApplication app(argc, argv);
    const Setting *setting = settingFor(interval);
    if (!setting)
        return 2;
    Bench::WorkFolder folder;
    folder.copyWordLists();
    FlashProbe probe(trials);
    StampedTickerFactory<PreciseTicker> tickers(probe);
    Bench::ProgramRun run({.tickers = &tickers});
    run.start(QStringLiteral("CM1"), QStringLiteral("Banc"));
    using Kind = LessonEngine::Speed::Kind;
    auto *lesson = new LessonScreen(Levels::level(setting->level),
                                    {setting->criterion == 1 ? Kind::TresRapide : Kind::Rapide, 0},
                                    run.services(), run.program().classroom());
    lesson->open();
    if (!QTest::qWaitForWindowExposed(lesson))
        return 3;
    std::printf("S %dx%d %d\n", lesson->width(), lesson->height(),
                lesson->findChild<QLabel *>(QStringLiteral("lblMotDép"))->height());
    probe.attachLesson(lesson);
    probe.attachBlink(run.program().mainWindow());
    QTest::keyClick(lesson, Qt::Key_Space);
    return app.exec();
}

// --- the floor: a bare precise timer ------------------------------------------

int runFloor(int argc, char **argv, int interval, int trials)
{
    QCoreApplication app(argc, argv);
    QTimer display;
    display.setTimerType(Qt::PreciseTimer);
    QTimer pause;
    pause.setTimerType(Qt::PreciseTimer);
    pause.setSingleShot(true);
    int ticks = 0;
    int done = 0;
    qint64 start = 0, tick1 = 0;
    auto begin = [&] {
        ticks = 0;
        start = now();
        display.start(interval);
    };
    QObject::connect(&display, &QTimer::timeout, [&] {
        const qint64 t = now();
        if (++ticks == 1) {
            tick1 = t;
            return;
        }
        display.stop();
        Sample s;
        s.ticks = s.flash = t - tick1;
        s.onset = tick1 - start;
        print(s);
        if (++done >= trials)
            app.exit(0);
        else
            pause.start(kClickDelayMs + kFeedbackMs);
    });
    QObject::connect(&pause, &QTimer::timeout, begin);
    begin();
    return app.exec();
}

// --- a naive cycle on default (coarse) timers -------------------------------------

class PaintStamp : public QObject
{
public:
    PaintStamp(QWidget *window, QLabel *label) : m_window(window), m_label(label)
    {
        window->installEventFilter(this);
        label->installEventFilter(this);
    }
    qint64 on = -1, off = -1;
    bool armedOn = false, armedOff = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // As for the program: the end of the repaint pass that drew the label.
        if (watched == m_label && event->type() == QEvent::Paint)
            m_painted = true;
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            m_painted = false;
            watched->event(event);
            if (m_painted && armedOn && on < 0 && !m_label->text().isEmpty())
                on = now();
            if (m_painted && armedOff && off < 0 && m_label->text().isEmpty())
                off = now();
            return true;
        }
        return false;
    }

private:
    QWidget *m_window;
    QLabel *m_label;
    bool m_painted = false;
};

int runCoarse(int argc, char **argv, int interval, int trials)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(792, 577);
    QLabel label(&window);
    label.setGeometry(211, 82, 370, 49);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(27.75);
    font.setBold(true);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet(QStringLiteral("background-color: #ffffc0; border: 1px solid black;"));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    PaintStamp stamp(&window, &label);

    const QStringList words = {QStringLiteral("maison"), QStringLiteral("jardin"),
                               QStringLiteral("cartable"), QStringLiteral("lune"),
                               QStringLiteral("éléphant")};
    QTimer display; // default timer type: Qt::CoarseTimer
    QTimer feedback;
    int ticks = 0, feedbackTicks = 0, done = 0;
    qint64 start = 0, tick1 = 0, shown = 0;
    auto begin = [&] {
        ticks = 0;
        stamp.on = stamp.off = -1;
        stamp.armedOn = stamp.armedOff = false;
        start = now();
        display.start(interval);
    };
    QObject::connect(&display, &QTimer::timeout, [&] {
        const qint64 t = now();
        if (++ticks == 1) {
            tick1 = t;
            label.setText(words.at(done % words.size()));
            shown = now();
            stamp.armedOn = true;
            return;
        }
        if (ticks > 2)
            return;
        label.clear();
        const qint64 hidden = now();
        stamp.armedOff = true;
        QTimer::singleShot(kClickDelayMs, [&, t, hidden] {
            Sample s;
            s.flash = hidden - shown;
            s.ticks = t - tick1;
            s.painted = stamp.on > 0 && stamp.off > 0 ? stamp.off - stamp.on : -1;
            s.onset = shown - start;
            print(s);
            display.stop();
            if (++done >= trials) {
                app.exit(0);
                return;
            }
            feedbackTicks = 0;
            feedback.start(1000);
        });
    });
    QObject::connect(&feedback, &QTimer::timeout, [&] {
        if (++feedbackTicks < 3)
            return;
        feedback.stop();
        begin();
    });
    begin();
    return app.exec();
}

// --- the driver ----------------------------------------------------------------

struct Job
{
    QString role;     // ours, floor, coarse
    QString platform; // offscreen, xcb; empty for the floor
    int interval = 0;
    std::unique_ptr<QProcess> process;
    QVector<Sample> samples;
    QVector<double> blink;       // the main window's blink handler, ms
    QVector<double> mainRepaint; // the main window's repaint passes, ms
    QString screen;              // on the board: the window's size, the reference box's height
    double refreshHz = 0;        // "à ma vitesse": the screen's refresh rate
    QString error;
    // Where the compositor reports frames: per trial, the frames asked and
    // presented (-1 not measured), those discarded, and how long the item
    // was on screen by the compositor's clock (ns).
    struct Frames
    {
        int asked = 0, presented = -1, discarded = 0;
        qint64 shownNs = -1;
    };
    QVector<Frames> frames;
    // On Wayland, a compositor of the job's own, as a pupil's desktop has
    // one program flashing on it.
    std::unique_ptr<Bench::Compositor> compositor;
};

// The frames line and the presented duration against N periods.
void reportFrames(const Job &job, bool fixed)
{
    if (job.frames.isEmpty()) {
        std::printf("    frames: none reported\n");
        return;
    }
    int same = 0, discarded = 0, minAsked = INT_MAX, maxAsked = 0;
    QVector<double> offsets;
    const double period = job.refreshHz > 0 ? 1000.0 / job.refreshHz : 0;
    for (const Job::Frames &f : job.frames) {
        same += f.presented == f.asked;
        discarded += f.discarded;
        minAsked = std::min(minAsked, f.asked);
        maxAsked = std::max(maxAsked, f.asked);
        if (f.shownNs >= 0 && period > 0)
            offsets.append(double(f.shownNs) / 1e6 - f.asked * period);
    }
    const QString asked = fixed || minAsked == maxAsked
                              ? QString::number(maxAsked)
                              : QStringLiteral("%1 to %2").arg(minAsked).arg(maxAsked);
    if (fixed || minAsked == maxAsked)
        std::printf("    frames: asked %s, presented %s in %d of %lld trials, discarded %d\n",
                    qPrintable(asked), qPrintable(asked), same, qlonglong(job.frames.size()),
                    discarded);
    else
        std::printf("    frames: asked %s, presented as asked in %d of %lld trials, discarded %d\n",
                    qPrintable(asked), same, qlonglong(job.frames.size()), discarded);
    const Bench::Stats s = Bench::stats(offsets);
    std::printf("    presented duration - N x %.3f ms (compositor's clock): median %s ms, p99 %s ms, "
                "max %s ms, n %d\n",
                period, qPrintable(Bench::ms(s.median)), qPrintable(Bench::ms(s.p99)),
                qPrintable(Bench::ms(s.max)), s.n);
    const double share = double(same) / double(job.frames.size());
    std::printf("    target (presented == asked in >= 99 %% of trials, 0 discarded): %s\n",
                share >= 0.99 && discarded == 0 ? "met" : "NOT met");
}

QVector<double> errorsMs(const QVector<Sample> &samples, qint64 Sample::*field, int nominalMs,
                         bool absolute = true)
{
    QVector<double> out;
    for (const Sample &s : samples) {
        const qint64 v = s.*field;
        if (v < 0)
            continue;
        const double err = double(v) / 1e6 - (s.nominal > 0 ? double(s.nominal) / 1e6 : nominalMs);
        out.append(absolute ? std::abs(err) : err);
    }
    return out;
}

QString row(const QString &what, const Bench::Stats &s)
{
    return QStringLiteral("    %1 %2 %3 %4 %5")
        .arg(Bench::padded(what, 44))
        .arg(Bench::ms(s.median), 9)
        .arg(Bench::ms(s.p99), 9)
        .arg(Bench::ms(s.max), 9)
        .arg(s.n, 5);
}

void report(const QString &title, const QVector<Job *> &jobs, const QVector<int> &intervals,
            const QString &platform)
{
    std::printf("\n== %s ==\n", qPrintable(title));
    std::printf("    %s %9s %9s %9s %5s\n",
                qPrintable(Bench::padded(QStringLiteral("|measured - nominal|, ms"), 44)), "median",
                "p99", "max", "n");
    for (int interval : intervals) {
        const Job *floor = nullptr, *coarse = nullptr, *ours = nullptr, *plainTimer = nullptr,
                  *board = nullptr, *lesson = nullptr;
        for (const Job *j : jobs) {
            if (j->interval != interval)
                continue;
            if (j->role == QLatin1String("floor"))
                floor = j;
            else if (j->platform == platform && j->role == QLatin1String("coarse"))
                coarse = j;
            else if (j->platform == platform && j->role == QLatin1String("ours"))
                ours = j;
            else if (j->platform == platform && j->role == QLatin1String("qtimer"))
                plainTimer = j;
            else if (j->platform == platform && j->role == QLatin1String("board"))
                board = j;
            else if (j->platform == platform && j->role == QLatin1String("lesson"))
                lesson = j;
        }
        std::printf("  %d ms\n", interval);
        for (const Job *j : {floor, coarse, ours, plainTimer, board, lesson})
            if (j && !j->error.isEmpty())
                std::printf("    %s %s: %s\n", qPrintable(j->role), qPrintable(j->platform),
                            qPrintable(j->error));
        Bench::Stats f, c, o;
        if (floor) {
            f = Bench::stats(errorsMs(floor->samples, &Sample::ticks, interval));
            std::printf("%s\n", qPrintable(row(QStringLiteral("floor: bare PreciseTimer, tick to tick"), f)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("floor: timer start to first tick"),
                                               Bench::stats(errorsMs(floor->samples, &Sample::onset, interval)))));
        }
        if (coarse) {
            c = Bench::stats(errorsMs(coarse->samples, &Sample::flash, interval));
            std::printf("%s\n", qPrintable(row(QStringLiteral("naive CoarseTimer cycle: shown to hidden"), c)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("naive CoarseTimer cycle: painted"),
                                               Bench::stats(errorsMs(coarse->samples, &Sample::painted, interval)))));
        }
        if (ours) {
            o = Bench::stats(errorsMs(ours->samples, &Sample::flash, interval));
            std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: flash shown to hidden"), o)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: flash painted to painted empty"),
                                               Bench::stats(errorsMs(ours->samples, &Sample::painted, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: display tick to tick"),
                                               Bench::stats(errorsMs(ours->samples, &Sample::ticks, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: trial start to flash shown"),
                                               Bench::stats(errorsMs(ours->samples, &Sample::onset, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("(repaint pass showing the flash, ms)"),
                                               Bench::stats(errorsMs(ours->samples, &Sample::passOn, 0)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("(repaint pass showing the candidates, ms)"),
                                               Bench::stats(errorsMs(ours->samples, &Sample::passOff, 0)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("(main window: title blink handler, ms)"),
                                               Bench::stats(ours->blink))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("(main window: repaint pass, ms)"),
                                               Bench::stats(ours->mainRepaint))));
            if (floor)
                std::printf("    Clignomot / floor   (median, p99, max): %s, %s, %s\n",
                            qPrintable(Bench::ratio(o.median, f.median)),
                            qPrintable(Bench::ratio(o.p99, f.p99)), qPrintable(Bench::ratio(o.max, f.max)));
            if (coarse)
                std::printf("    Clignomot / naive   (median, p99, max): %s, %s, %s\n",
                            qPrintable(Bench::ratio(o.median, c.median)),
                            qPrintable(Bench::ratio(o.p99, c.p99)), qPrintable(Bench::ratio(o.max, c.max)));
            if (platform == QLatin1String("wayland"))
                reportFrames(*ours, true);
            else if (floor && o.n > 0)
                std::printf("    target (median < 1 ms, p99 <= 1.2 x floor): %s\n",
                            o.median < 1.0 && o.p99 <= 1.2 * f.p99 ? "met" : "NOT met");
        }
        if (plainTimer) {
            const Bench::Stats t = Bench::stats(errorsMs(plainTimer->samples, &Sample::flash, interval));
            std::printf("%s\n", qPrintable(row(QStringLiteral("same on a plain QTimer ticker: flash shown to hidden"), t)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("same on a plain QTimer ticker: painted"),
                                               Bench::stats(errorsMs(plainTimer->samples, &Sample::painted, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("same on a plain QTimer ticker: start to flash"),
                                               Bench::stats(errorsMs(plainTimer->samples, &Sample::onset, interval)))));
            if (floor)
                std::printf("    QTimer / floor      (median, p99, max): %s, %s, %s\n",
                            qPrintable(Bench::ratio(t.median, f.median)),
                            qPrintable(Bench::ratio(t.p99, f.p99)), qPrintable(Bench::ratio(t.max, f.max)));
        }
        if (board) {
            const Bench::Stats b = Bench::stats(errorsMs(board->samples, &Sample::flash, interval));
            std::printf("    on a 1920 x 1080 board at factor 1.87 (%s):\n", qPrintable(board->screen));
            std::printf("%s\n", qPrintable(row(QStringLiteral("board: flash shown to hidden"), b)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("board: flash painted to painted empty"),
                                               Bench::stats(errorsMs(board->samples, &Sample::painted, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("board: display tick to tick"),
                                               Bench::stats(errorsMs(board->samples, &Sample::ticks, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("board: trial start to flash shown"),
                                               Bench::stats(errorsMs(board->samples, &Sample::onset, interval)))));
            QVector<double> passes = errorsMs(board->samples, &Sample::passOn, 0);
            passes += errorsMs(board->samples, &Sample::passOff, 0);
            const Bench::Stats p = Bench::stats(passes);
            std::printf("%s\n", qPrintable(row(QStringLiteral("(board: repaint passes of the screen, ms)"), p)));
            std::printf("    board: longest paint of the screen %s ms\n", qPrintable(Bench::ms(p.max)));
            if (floor && b.n > 0)
                std::printf("    board target (median < 1 ms, p99 <= 1.2 x floor): %s\n",
                            b.median < 1.0 && b.p99 <= 1.2 * f.p99 ? "met" : "NOT met");
        }
        if (lesson) {
            const Bench::Stats l = Bench::stats(errorsMs(lesson->samples, &Sample::flash, interval));
            std::printf("    a lesson at the board, paced by Space (%s):\n", qPrintable(lesson->screen));
            std::printf("%s\n", qPrintable(row(QStringLiteral("lesson: flash shown to hidden"), l)));
            std::printf("%s\n", qPrintable(row(QStringLiteral("lesson: flash painted to painted empty"),
                                               Bench::stats(errorsMs(lesson->samples, &Sample::painted, interval)))));
            std::printf("%s\n", qPrintable(row(QStringLiteral("lesson: display tick to tick"),
                                               Bench::stats(errorsMs(lesson->samples, &Sample::ticks, interval)))));
            QVector<double> passes = errorsMs(lesson->samples, &Sample::passOn, 0);
            passes += errorsMs(lesson->samples, &Sample::passOff, 0);
            std::printf("%s\n", qPrintable(row(QStringLiteral("(lesson: repaint passes of the screen, ms)"),
                                               Bench::stats(passes))));
            if (floor && l.n > 0)
                std::printf("    lesson target (median < 1 ms, p99 <= 1.2 x floor): %s\n",
                            l.median < 1.0 && l.p99 <= 1.2 * f.p99 ? "met" : "NOT met");
        }
    }
    for (const Job *j : jobs) {
        if (j->role != QLatin1String("adaptive") || j->platform != platform)
            continue;
        std::printf("  \"à ma vitesse\", level 1 (each trial against its own duration, whole frames "
                    "of the screen at %.2f Hz, to the nanosecond)\n",
                    j->refreshHz);
        if (!j->error.isEmpty())
            std::printf("    adaptive %s: %s\n", qPrintable(j->platform), qPrintable(j->error));
        QVector<double> asked;
        for (const Sample &s : j->samples)
            asked.append(double(s.nominal) / 1e6);
        std::printf("%s\n", qPrintable(row(QStringLiteral("(durations asked for, ms)"), Bench::stats(asked))));
        const Bench::Stats a = Bench::stats(errorsMs(j->samples, &Sample::flash, 0));
        std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: flash shown to hidden"), a)));
        std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: flash painted to painted empty"),
                                           Bench::stats(errorsMs(j->samples, &Sample::painted, 0)))));
        std::printf("%s\n", qPrintable(row(QStringLiteral("Clignomot: display tick to tick"),
                                           Bench::stats(errorsMs(j->samples, &Sample::ticks, 0)))));
        // The budget is the one of the fixed speeds, against the floor of
        // the shortest interval measured.
        const Job *floor = nullptr;
        for (const Job *f : jobs)
            if (f->role == QLatin1String("floor") && (!floor || f->interval < floor->interval))
                floor = f;
        if (platform == QLatin1String("wayland")) {
            reportFrames(*j, false);
        } else if (floor && a.n > 0) {
            const Bench::Stats f = Bench::stats(errorsMs(floor->samples, &Sample::ticks, floor->interval));
            std::printf("    target (median < 1 ms, p99 <= 1.2 x floor of %d ms): %s\n", floor->interval,
                        a.median < 1.0 && a.p99 <= 1.2 * f.p99 ? "met" : "NOT met");
        }
    }
    std::fflush(stdout);
}

int expectedSeconds(int interval, int trials)
{
    const qint64 trialMs = 2 * interval + kClickDelayMs + kFeedbackMs;
    return int((trials * trialMs + (trials / 20) * (kRestartPauseMs + 1000)) / 1000) + 30;
}

int runDriver(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Flash timing of the exercise screens."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("trials"), QStringLiteral("Trials per interval (at least 200 for a full run)."),
                      QStringLiteral("n"), QStringLiteral("200")});
    parser.addOption({QStringLiteral("intervals"), QStringLiteral("Display intervals, among 1000,700,600."),
                      QStringLiteral("list"), QStringLiteral("1000,700,600")});
    parser.addOption({QStringLiteral("platforms"), QStringLiteral("offscreen, xcb and/or wayland (xcb runs on a private Xvfb, wayland on a private Weston)."),
                      QStringLiteral("list"), QStringLiteral("offscreen,xcb")});
    parser.addOption({QStringLiteral("loads"), QStringLiteral("idle and/or loaded (a busy process on the other core)."),
                      QStringLiteral("list"), QStringLiteral("idle,loaded")});
    parser.addOption({QStringLiteral("sequential"), QStringLiteral("One cycle at a time instead of side by side (much longer).")});
    parser.addOption({QStringLiteral("no-board"), QStringLiteral("Leave out the exercise screen filling a 1920 x 1080 screen.")});
    parser.addOption({QStringLiteral("no-adaptive"), QStringLiteral("Leave out the exercise \"à ma vitesse\".")});
    parser.addOption({QStringLiteral("no-qtimer"), QStringLiteral("Leave out the program run on a plain QTimer ticker tried beside the real one.")});
    parser.process(app);

    const int trials = std::max(1, parser.value(QStringLiteral("trials")).toInt());
    QVector<int> intervals;
    for (const QString &v : parser.value(QStringLiteral("intervals")).split(u','))
        if (settingFor(v.toInt()))
            intervals.append(v.toInt());
    QStringList platforms = parser.value(QStringLiteral("platforms")).split(u',', Qt::SkipEmptyParts);
    const QStringList loads = parser.value(QStringLiteral("loads")).split(u',', Qt::SkipEmptyParts);
    const bool sequential = parser.isSet(QStringLiteral("sequential"));
    const bool proposed = !parser.isSet(QStringLiteral("no-qtimer"));
    const bool onBoard = !parser.isSet(QStringLiteral("no-board"));
    const bool adaptive = !parser.isSet(QStringLiteral("no-adaptive"));

    if (platforms.contains(QLatin1String("wayland")) && !Bench::Compositor().start()) {
        std::printf("Weston is not available: wayland skipped.\n");
        platforms.removeAll(QStringLiteral("wayland"));
    }
    Bench::XServer xserver;
    if (platforms.contains(QLatin1String("xcb")) && !xserver.start()) {
        std::printf("Xvfb is not available: xcb skipped.\n");
        platforms.removeAll(QStringLiteral("xcb"));
    }
    // The board: its own X server at 1920 x 1080, and an offscreen screen
    // of that size.
    Bench::XServer boardServer;
    if (onBoard && platforms.contains(QLatin1String("xcb")))
        boardServer.start(QStringLiteral("1920x1080x24"));
    QTemporaryDir boardDir;
    const QString boardScreens = boardDir.filePath(QStringLiteral("board.json"));
    {
        QFile json(boardScreens);
        if (json.open(QIODevice::WriteOnly))
            json.write(R"({ "screens": [ { "name": "board", "x": 0, "y": 0, "width": 1920,
                "height": 1080, "logicalDpi": 96, "logicalDpiX": 96, "logicalDpiY": 96 } ] })");
    }

    int longest = 0;
    for (int i : intervals)
        longest = std::max(longest, expectedSeconds(i, trials));
    std::printf("Flash benchmark: %d trials per interval, %s; cycles run %s; about %d min per load.\n",
                trials, qPrintable(platforms.join(QStringLiteral(", "))),
                sequential ? "one at a time" : "side by side", sequential ? -1 : (longest + 59) / 60);
    std::printf("Screens: 1000 ms = level 10 \"rapide\", 700 ms = level 4 \"très rapide\" (12 boxes), "
                "600 ms = level 1 \"très rapide\".\n");
    std::fflush(stdout);

    const QString self = QCoreApplication::applicationFilePath();
    for (const QString &load : loads) {
        const QString loadAtStart = Bench::loadAverage();
        Bench::BusyProcess busy;
        if (load == QLatin1String("loaded"))
            busy.start(self, {QStringLiteral("--role"), QStringLiteral("busy")});

        std::vector<std::unique_ptr<Job>> jobs;
        for (int interval : intervals) {
            auto add = [&](const QString &role, const QString &platform) {
                auto job = std::make_unique<Job>();
                job->role = role;
                job->platform = platform;
                job->interval = interval;
                jobs.push_back(std::move(job));
            };
            add(QStringLiteral("floor"), QString());
            for (const QString &platform : std::as_const(platforms)) {
                // On the compositor, the program alone: the frames it counts.
                if (platform == QLatin1String("wayland")) {
                    add(QStringLiteral("ours"), platform);
                    continue;
                }
                add(QStringLiteral("coarse"), platform);
                add(QStringLiteral("ours"), platform);
                if (proposed)
                    add(QStringLiteral("qtimer"), platform);
                if (onBoard && (platform != QLatin1String("xcb") || boardServer.running())) {
                    add(QStringLiteral("board"), platform);
                    add(QStringLiteral("lesson"), platform);
                }
            }
        }
        if (adaptive)
            for (const QString &platform : std::as_const(platforms)) {
                auto job = std::make_unique<Job>();
                job->role = QStringLiteral("adaptive");
                job->platform = platform;
                job->interval = 1000; // the longest a trial takes
                jobs.push_back(std::move(job));
            }
        auto launch = [&](Job &job) {
            job.process = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            const bool board = job.role == QLatin1String("board") || job.role == QLatin1String("lesson");
            if (!job.platform.isEmpty())
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), job.platform);
            if (board && job.platform == QLatin1String("offscreen"))
                env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + boardScreens);
            if (job.platform == QLatin1String("xcb"))
                env.insert(QStringLiteral("DISPLAY"), board ? boardServer.display() : xserver.display());
            if (job.platform == QLatin1String("wayland")) {
                job.compositor = std::make_unique<Bench::Compositor>();
                if (!job.compositor->start())
                    job.error = QStringLiteral("Weston did not start");
                job.compositor->addTo(env);
            }
            job.process->setProcessEnvironment(env);
            job.process->setProcessChannelMode(QProcess::SeparateChannels);
            job.process->start(self, {QStringLiteral("--role"), job.role, QStringLiteral("--interval"),
                                      QString::number(job.interval), QStringLiteral("--trials"),
                                      QString::number(trials)});
        };
        auto collect = [&](Job &job) {
            QProcess &p = *job.process;
            if (!p.waitForFinished(2 * 1000 * expectedSeconds(job.interval, trials))) {
                p.kill();
                p.waitForFinished(5000);
                job.error = QStringLiteral("timed out");
            }
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                const QList<QByteArray> f = line.split(' ');
                if (f.size() == 2 && f[0] == "B")
                    job.blink.append(double(f[1].toLongLong()) / 1e6);
                if (f.size() == 3 && f[0] == "S")
                    job.screen = QStringLiteral("window %1, reference box %2 px high")
                                     .arg(QString::fromLatin1(f[1]), QString::fromLatin1(f[2]));
                if (f.size() == 2 && f[0] == "R")
                    job.refreshHz = f[1].toDouble();
                if (f.size() == 5 && f[0] == "F")
                    job.frames.append({f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toLongLong()});
                if (f.size() == 2 && f[0] == "M")
                    job.mainRepaint.append(double(f[1].toLongLong()) / 1e6);
                if (f.size() != 8 || f[0] != "T")
                    continue;
                job.samples.append({f[1].toLongLong(), f[2].toLongLong(), f[3].toLongLong(),
                                    f[4].toLongLong(), f[5].toLongLong(), f[6].toLongLong(),
                                    f[7].toLongLong()});
            }
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                const QByteArray err = p.readAllStandardError().trimmed();
                job.error = QStringLiteral("exit %1 %2").arg(p.exitCode()).arg(QString::fromLocal8Bit(err.right(300)));
            }
        };
        if (sequential) {
            for (auto &job : jobs) {
                launch(*job);
                collect(*job);
            }
        } else {
            for (auto &job : jobs)
                launch(*job);
            for (auto &job : jobs)
                collect(*job);
        }
        busy.stop();

        QVector<Job *> all;
        for (auto &job : jobs)
            all.append(job.get());
        for (const QString &platform : std::as_const(platforms))
            report(QStringLiteral("%1, %2 (load average at start %3, at end %4)")
                       .arg(platform, load, loadAtStart, Bench::loadAverage()),
                   all, intervals, platform);
    }
    return 0;
}

QString argument(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    now(); // starts the clock: a stamp of 0 would read as "not seen"
    const QString role = argument(argc, argv, "--role");
    const int interval = argument(argc, argv, "--interval").toInt();
    const int trials = std::max(1, argument(argc, argv, "--trials").toInt());
    if (role == QLatin1String("busy"))
        Bench::spin();
    if (role == QLatin1String("ours"))
        return runOurs(argc, argv, interval, trials, false, false, false);
    if (role == QLatin1String("qtimer"))
        return runOurs(argc, argv, interval, trials, true, false, false);
    if (role == QLatin1String("board"))
        return runOurs(argc, argv, interval, trials, false, false, true);
    if (role == QLatin1String("lesson"))
        return runLesson(argc, argv, interval, trials);
    if (role == QLatin1String("adaptive"))
        return runOurs(argc, argv, interval, trials, false, true, false);
    if (role == QLatin1String("floor"))
        return runFloor(argc, argv, interval, trials);
    if (role == QLatin1String("coarse"))
        return runCoarse(argc, argv, interval, trials);
    return runDriver(argc, argv);
}
