// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Speller.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Clock.h"
#include "core/platform/LazyCharts.h"
#include "core/platform/LazyPasswordHasher.h"
#include "core/platform/Messages.h"
#include "core/platform/Printer.h"
#include "core/platform/Random.h"
#include "core/platform/Services.h"
#include "core/platform/SoundPlayer.h"
#include "core/platform/Speaker.h"
#include "core/platform/Ticker.h"
#include <QDate>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

// Doubles of the platform services: nothing waits, nothing pops up.

// A ticker that fires only when the test says so.
class ManualTicker : public Ticker
{
    Q_OBJECT
public:
    using Ticker::Ticker;
    void start(int intervalMs) override { startPrecise(std::chrono::milliseconds(intervalMs)); }
    void startPrecise(std::chrono::nanoseconds interval) override
    {
        m_interval = interval;
        m_active = true;
        ++starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return roundedMs(m_interval); }
    std::chrono::nanoseconds preciseInterval() const override { return m_interval; }
    // Fires one tick if the ticker runs; returns whether it did.
    bool fire()
    {
        if (!m_active)
            return false;
        emit timeout();
        return true;
    }
    int starts = 0;

private:
    bool m_active = false;
    std::chrono::nanoseconds m_interval{0};
};

class ManualTickerFactory : public TickerFactory
{
public:
    Ticker *create(QObject *parent) override
    {
        auto *t = new ManualTicker(parent);
        made.append(t);
        return t;
    }
    QList<QPointer<ManualTicker>> made;
};

// Returns the numbers it is given, in a loop, then a fixed value.
class ScriptedRandom : public Random
{
public:
    void seedFromClock() override { ++seeds; }
    double rnd() override;
    QList<double> script;
    double fallback = 0.0;
    int seeds = 0;
};

// A deterministic generator for many draws.
class SeededRandom : public Random
{
public:
    explicit SeededRandom(quint64 seed = 1) : m_state(seed) {}
    void seedFromClock() override {}
    double rnd() override;

private:
    quint64 m_state;
};

class SeededRandomFactory : public RandomFactory
{
public:
    std::unique_ptr<Random> create() override { return std::make_unique<SeededRandom>(++m_seed); }
    // The next screen draws what the first one drew.
    void restart() { m_seed = 0; }

private:
    quint64 m_seed = 0;
};

class FixedClock : public Clock
{
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return QDateTime(date, time); }
    QDate date{2007, 3, 7};
    QTime time{10, 5};
};

class RecordingSounds : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};

// Records every message; confirmations and input answers come from queues.
class RecordingMessages : public Messages
{
public:
    struct Shown
    {
        QString kind; // error, critical, notice, confirm, question, yesNoCancel, retry, input
        QString title;
        QString text;
        QString given; // what an input box held at first
    };
    void error(QWidget *, const QString &text) override
    {
        shown.append({QStringLiteral("error"), QStringLiteral("Erreur"), text, {}});
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("critical"), title, text, {}});
    }
    void notice(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("notice"), title, text, {}});
    }
    bool confirm(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("confirm"), title, text, {}});
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    bool question(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("question"), title, text, {}});
        return questionAnswers.isEmpty() ? questionDefault : questionAnswers.takeFirst();
    }
    Reply yesNoCancel(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("yesNoCancel"), title, text, {}});
        if (whileReplyAsked)
            whileReplyAsked();
        return replyAnswers.isEmpty() ? Reply::No : replyAnswers.takeFirst();
    }
    bool retry(QWidget *, const QString &title, const QString &text) override
    {
        shown.append({QStringLiteral("retry"), title, text, {}});
        if (whileRetryShown)
            whileRetryShown();
        return !retryAnswers.isEmpty() && retryAnswers.takeFirst();
    }
    QString input(QWidget *, const QString &title, const QString &prompt, bool *ok, bool,
                  const QString &text) override
    {
        shown.append({QStringLiteral("input"), title, prompt, text});
        if (inputAnswers.isEmpty()) {
            *ok = false;
            return QString();
        }
        const auto answer = inputAnswers.takeFirst();
        *ok = answer.has_value();
        return answer.value_or(QString());
    }
    QString saveFile(QWidget *, const QString &title, const QString &proposedPath,
                     const QString &) override
    {
        shown.append({QStringLiteral("save"), title, proposedPath, {}});
        if (saveAnswers.isEmpty())
            return QString();
        return saveAnswers.takeFirst();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &s : shown)
            t.append(s.text);
        return t;
    }
    QList<bool> confirmAnswers;
    QList<bool> questionAnswers; // then questionDefault
    bool questionDefault = false; // Non
    QList<Reply> replyAnswers;    // then Non
    std::function<void()> whileReplyAsked;
    QList<bool> retryAnswers;     // then Continuer
    std::function<void()> whileRetryShown; // what changes while the teacher waits
    QList<std::optional<QString>> inputAnswers; // nullopt is Cancel
    QStringList saveAnswers;                    // an empty path is Cancel
    QList<Shown> shown;
};

// Records every printer operation as one text, e.g. "font Courier New".
class RecordingPrinter : public Printer
{
public:
    void setFontName(const QString &name) override { ops.append(QStringLiteral("font ") + name); }
    void setFontSize(double points) override { ops.append(QStringLiteral("size %1").arg(points)); }
    void setBold(bool on) override { ops.append(QStringLiteral("bold %1").arg(on)); }
    void setItalic(bool on) override { ops.append(QStringLiteral("italic %1").arg(on)); }
    void setUnderline(bool on) override { ops.append(QStringLiteral("underline %1").arg(on)); }
    void printLine(const QString &text) override { ops.append(QStringLiteral("line ") + text); }
    void printText(const QString &text) override { ops.append(QStringLiteral("text ") + text); }
    // "cells fée|1|…"; where each starts is kept beside.
    void printCells(const QStringList &cells, const QList<double> &lefts) override
    {
        ops.append(QStringLiteral("cells ") + cells.join(u'|'));
        cellLefts.append(lefts);
    }
    double lineWidth() override { return width; }
    double width = 481.9; // 17 cm
    QList<QList<double>> cellLefts;
    void printImage(const QImage &image) override
    {
        ops.append(QStringLiteral("image %1x%2").arg(image.width()).arg(image.height()));
        images.append(image);
    }
    QString endDoc() override
    {
        ops.append(QStringLiteral("end"));
        return QString();
    }
    QStringList ops;
    QList<QImage> images;
};

// Answers the file dialogs from a queue (empty when none is left: Cancel)
// and records their titles.
class ScriptedFiles : public FileChooser
{
public:
    QString openFile(QWidget *, const QString &title) override
    {
        asked.append(title);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString saveFile(QWidget *, const QString &title, const QString &) override
    {
        asked.append(title);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers;
    QStringList asked;
};

// The folder of the build tree that holds the program's plugins (the tests
// do not run from bin/, where the program finds them by itself).
inline QStringList testPluginFolders()
{
    return {QStringLiteral(CLIGNOMOT_TEST_PLUGIN_DIR)};
}

// Every double, wired into one Services; the password is hashed for real, by
// the plugin loaded on first use as in the program.
// A voice that keeps what it was asked to say.
class RecordingSpeaker : public Speaker
{
public:
    bool available() override { return canSpeak; }
    void say(const QString &text) override
    {
        said.append(text);
        m_state = State::Speaking;
    }
    void stop() override
    {
        ++stops;
        m_state = State::Ready;
    }
    State state() const override { return m_state; }
    void setStateListener(std::function<void(State)>) override {}

    bool canSpeak = true;
    QStringList said;
    int stops = 0;

private:
    State m_state = State::Ready;
};

struct TestServices
{
    TestServices();
    RecordingMessages messages;
    FixedClock clock;
    SeededRandomFactory randoms;
    RecordingSounds sounds;
    ManualTickerFactory tickers;
    RecordingPrinter printer;
    ScriptedFiles files;
    // The real French dictionary: it answers the same on every machine that
    // has hunspell-fr, and is read only when a test asks.
    Speller speller{testPluginFolders()};
    LazyPasswordHasher passwords{testPluginFolders()};
    // The real charts, drawn by the plugin.
    LazyCharts charts{&messages, testPluginFolders()};
    RecordingSpeaker speech;
    Services services;
};
