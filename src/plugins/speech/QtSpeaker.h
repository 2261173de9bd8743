// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Speaker.h"
#include <QObject>
#include <QString>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

// A French voice of Speech Dispatcher, through Qt TextToSpeech.
//
// Making the "speechd" engine lists every voice of every module of the
// daemon, and espeak-ng offers thousands (each language with each variant):
// about two seconds on an ordinary computer, a little more when the daemon
// has to be started first. So the engine is made, and then used, on a thread
// of its own: creating the speaker, say() and stop() return at once, and only
// the first available() waits, a bounded time, for the end of the listing.
// The changes of state come back to the thread that made the speaker.
class QtSpeaker : public Speaker
{
public:
    // Starts connecting to the daemon in the background.
    QtSpeaker();
    // Waits for the speech thread, and so for a connection under way.
    ~QtSpeaker() override;

    bool available() override;
    void say(const QString &text) override;
    void stop() override;
    State state() const override { return m_state; }
    void setStateListener(std::function<void(State)> listener) override;

    // What the speaker is built on: the engine plugin of Qt TextToSpeech.
    static QString engineName() { return QStringLiteral("speechd"); }

private:
    static State stateOf(QTextToSpeech::State state);
    // On the speech thread: makes the engine and chooses its voice.
    void connectEngine();
    // On the speaker's thread, from here on.
    void setState(State state);
    // Waits for the end of the connection, at most a while; whether it ended.
    bool connected();
    // Takes the state the engine started in, once.
    void settle();

    // Lives on the thread that made the speaker, to bring the engine's
    // changes of state back to it.
    QObject m_here;
    QThread m_thread;
    // Lives on the speech thread, and owns the engine there.
    QObject *m_there;
    QTextToSpeech *m_engine = nullptr; // used on the speech thread only

    // The end of the connection, told by the speech thread.
    std::mutex m_mutex;
    std::condition_variable m_connectedChanged;
    bool m_connected = false;
    bool m_french = false; // a French voice was chosen
    State m_initial = State::Ready;

    // Counts the calls of say() and stop(): a text whose turn comes on the
    // speech thread after a later call was made is no longer wanted.
    std::atomic<quint64> m_calls{0};

    // On the speaker's thread.
    State m_state = State::Ready;
    bool m_settled = false;
    std::function<void(State)> m_listener;
};

// The plugin's root object. No speaker when Qt TextToSpeech has no engine for
// Speech Dispatcher at all; a speaker that is not available when the daemon
// does not answer or has no French voice.
class QtSpeakerPlugin : public QObject, public SpeakerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.clignomot.Speaker/1")
    Q_INTERFACES(SpeakerPlugin)
public:
    std::unique_ptr<Speaker> create() override;
};
