// SPDX-License-Identifier: GPL-3.0-or-later
// On a Wayland compositor that reports its frames: a whole exercise played
// through the real window, its flashes paced by the compositor's frames, and
// the frames each flash lasted as the compositor presented them.
#include "Play.h"
#include "ProgramFixture.h"
#include "core/platform/FramePresentation.h"
#include "core/platform/SystemServices.h"
#include "core/results/TrialLog.h"
#include "core/trial/FrameTiming.h"
#include "core/store/TextFile.h"
#include "ui/exercise/ExerciseScreen.h"
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// The program's precise tickers, but with the seconds of feedback and of
// answer ticks made short: the flash keeps its own length, and the main
// window blinks as it does.
class QuickPauseTicker : public PreciseTicker
{
public:
    using PreciseTicker::PreciseTicker;
    void start(int intervalMs) override { PreciseTicker::start(intervalMs == 1000 ? 50 : intervalMs); }
};

class QuickPauseTickers : public TickerFactory
{
public:
    Ticker *create(QObject *parent) override { return new QuickPauseTicker(parent); }
};

// The compositor's reports as the program asked for and read them, kept
// by trial: what the frames file says is checked against them.
class RecordedFrames : public FramePresentation
{
public:
    RecordedFrames(FramePresentation &real, std::function<int()> trial)
        : m_real(real), m_trial(std::move(trial))
    {
    }
    int requestReport(QWindow *window) override
    {
        const int ticket = m_real.requestReport(window);
        if (ticket >= 0)
            m_tickets[m_trial()].append(ticket);
        return ticket;
    }
    FrameReport report(int ticket) override
    {
        const FrameReport r = m_real.report(ticket);
        if (r.state != FrameReport::State::Waiting)
            m_reports.insert(ticket, r);
        return r;
    }
    void forgetBefore(int ticket) override { m_real.forgetBefore(ticket); }

    // The reports of a trial's frames, in order; empty when one is missing.
    QVector<FrameReport> reports(int trial) const
    {
        QVector<FrameReport> out;
        for (int ticket : m_tickets.value(trial)) {
            if (!m_reports.contains(ticket))
                return {};
            out.append(m_reports.value(ticket));
        }
        return out;
    }

private:
    FramePresentation &m_real;
    std::function<int()> m_trial;
    QHash<int, QVector<int>> m_tickets;
    QHash<int, FrameReport> m_reports;
};

} // namespace

class TestWaylandFrames : public QObject
{
    Q_OBJECT
private slots:
    void everyFlashLastsTheFramesAsked();
};

void TestWaylandFrames::everyFlashLastsTheFramesAsked()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("not on a Wayland compositor");
    QuickPauseTickers tickers;
    LazyFramePresentation compositor(testPluginFolders());
    TrialEngine *engine = nullptr;
    RecordedFrames frames(compositor, [&engine] { return engine ? engine->trial() : 0; });
    ProgramFixture run([&](TestServices &ts) {
        ts.services.tickers = &tickers;
        ts.services.frames = &frames;
    });
    Play::writeLevel1();
    WorkDir::writeBytes(QStringLiteral("DEFAUT.txt"), "CM1\r\nL\xE9\x61 Martin\r\n");
    run.start();
    QTest::mouseClick(child<QPushButton>(run.main(), QStringLiteral("cmd1")), Qt::LeftButton);
    ExerciseScreen *s = run.program.exerciseScreen(1);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(s->screen()->refreshRate(), 60.0);
    TrialEngine &e = s->engine();
    engine = &e;
    QVERIFY(e.framePaced());
    e.chooseSpeed(1); // "très rapide": 600 ms on level 1
    QTest::mouseClick(child<QPushButton>(s, QStringLiteral("CmdCommencer")), Qt::LeftButton);
    QCOMPARE(e.flashFrames(), 36);

    // The pupil clicks the right box 300 ms after it appears. The test waits
    // in an event loop, as the program does: QTest's waits sleep in steps of
    // 10 ms, longer than the compositor leaves to answer a frame.
    QEventLoop loop;
    connect(&e, &TrialEngine::candidatesShown, this, [&] {
        QTimer::singleShot(300, &loop, [&] {
            QTest::mouseClick(child<QLabel>(s, QStringLiteral("lblMotFin%1").arg(Play::rightBox(e))),
                              Qt::LeftButton);
        });
    });
    connect(&e, &TrialEngine::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(e.phase(), TrialEngine::Phase::Finished);

    const QStringList log = TextFile::readLines(QStringLiteral("Essais/Léa Martin.txt"));
    const TrialLog::Contents played = TrialLog::parse(log);
    QCOMPARE(played.exercises.size(), 1);
    QCOMPARE(played.exercises.at(0).trials.size(), 20);
    const QString when = TrialLog::whenText(played.exercises.at(0).when);

    const QStringList lines = TextFile::readLines(QStringLiteral("Essais/Images/Léa Martin.txt"));
    QCOMPARE(lines.size(), 20);
    // What holds on any machine, however busy: every flash was measured,
    // none was shown for fewer frames than asked, and the file says what
    // the compositor reported. How often the count is exact is a figure of
    // bench_flash.
    for (int trial = 1; trial <= 20; ++trial) {
        const QString &line = lines.at(trial - 1);
        const QStringList f = line.split(u'\t');
        QCOMPARE(f.size(), 4);
        QCOMPARE(f.at(0), when);
        QCOMPARE(f.at(1).toInt(), trial);
        QCOMPARE(f.at(2), QStringLiteral("36"));
        bool measured = false;
        const int presented = f.at(3).toInt(&measured);
        QVERIFY2(measured && presented >= 36, qPrintable(line));
        const QVector<FrameReport> reports = frames.reports(trial);
        QVERIFY2(!reports.isEmpty(), qPrintable(line));
        const FrameTiming::Count reported = FrameTiming::count(36, reports);
        QVERIFY2(reported.measured() && reported.presented == presented, qPrintable(line));
    }
}

QTEST_MAIN(TestWaylandFrames)
#include "tst_wayland_frames.moc"
