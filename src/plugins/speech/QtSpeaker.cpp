// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugins/speech/QtSpeaker.h"
#include <QLocale>
#include <chrono>

namespace {
// How long available() waits for the daemon's voices: long enough for a slow
// computer to list them (about 2 s on an ordinary one, 2.3 s when the daemon
// is started for the occasion), short enough that a daemon that hangs does not
// freeze the window for long. A later call asks again.
constexpr std::chrono::seconds connectionWait{4};
} // namespace

QtSpeaker::QtSpeaker() : m_there(new QObject)
{
    m_there->moveToThread(&m_thread);
    // The engine, a child of m_there, is deleted on the thread it was made
    // on, once that thread is told to end.
    QObject::connect(&m_thread, &QThread::finished, m_there, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("Clignomot speech"));
    m_thread.start();
    QMetaObject::invokeMethod(m_there, [this] { connectEngine(); }, Qt::QueuedConnection);
}

QtSpeaker::~QtSpeaker()
{
    // The texts still waiting their turn are dropped; a connection under way
    // is waited for (the speech thread cannot be interrupted inside it).
    m_thread.quit();
    m_thread.wait();
}

QtSpeaker::State QtSpeaker::stateOf(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Ready:
        return State::Ready;
    case QTextToSpeech::Speaking:
    // Nothing here pauses the voice; a voice paused from elsewhere is still
    // in the middle of its text.
    case QTextToSpeech::Paused:
        return State::Speaking;
    case QTextToSpeech::Error:
        break;
    }
    return State::Error;
}

void QtSpeaker::connectEngine()
{
    // Connects to the daemon (starting it when it is not running and the
    // system lets clients start it) and lists its voices: the long part.
    m_engine = new QTextToSpeech(engineName(), m_there);
    bool usable = false;
    // Without the daemon the engine is in error, and has no voice at all.
    if (m_engine->state() != QTextToSpeech::Error) {
        // French of France if the daemon has it, else any French.
        QLocale french;
        bool found = false;
        for (const QLocale &locale : m_engine->availableLocales()) {
            if (locale.language() == QLocale::French
                && (!found || locale.territory() == QLocale::France)) {
                french = locale;
                found = true;
            }
        }
        if (found) {
            m_engine->setLocale(french);
            usable = m_engine->locale().language() == QLocale::French;
        }
    }
    const State state = stateOf(m_engine->state());
    // Queued to the speaker's thread: the engine tells its changes from
    // Speech Dispatcher's own thread.
    QObject::connect(m_engine, &QTextToSpeech::stateChanged, &m_here,
                     [this](QTextToSpeech::State changed) { setState(stateOf(changed)); });
    {
        std::lock_guard lock(m_mutex);
        m_connected = true;
        m_french = usable;
        m_initial = state;
    }
    m_connectedChanged.notify_all();
    QMetaObject::invokeMethod(&m_here, [this] { settle(); }, Qt::QueuedConnection);
}

bool QtSpeaker::connected()
{
    std::unique_lock lock(m_mutex);
    return m_connectedChanged.wait_for(lock, connectionWait, [this] { return m_connected; });
}

void QtSpeaker::settle()
{
    // Taken by the first of available() and the call the speech thread
    // queued after the connection, which comes before any change of state.
    // The state the engine starts in is no change the listener is told of.
    if (m_settled)
        return;
    std::lock_guard lock(m_mutex);
    if (!m_connected)
        return;
    m_settled = true;
    m_state = m_initial;
}

bool QtSpeaker::available()
{
    if (!connected())
        return false;
    settle();
    std::lock_guard lock(m_mutex);
    return m_french && m_state != State::Error;
}

void QtSpeaker::say(const QString &text)
{
    const quint64 call = ++m_calls;
    {
        std::lock_guard lock(m_mutex);
        // No voice to speak with: nothing is sent anywhere. (The engine would
        // try to connect again, and perhaps to start the daemon, each time.)
        if (m_connected && !m_french)
            return;
    }
    // While the voices are being listed, the text waits its turn behind
    // them on the speech thread.
    QMetaObject::invokeMethod(
        m_there,
        [this, call, text] {
            if (call == m_calls && m_french)
                m_engine->say(text);
        },
        Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    ++m_calls;
    {
        std::lock_guard lock(m_mutex);
        if (m_connected && !m_french)
            return;
    }
    QMetaObject::invokeMethod(
        m_there,
        [this] {
            if (m_french)
                m_engine->stop();
        },
        Qt::QueuedConnection);
}

void QtSpeaker::setStateListener(std::function<void(State)> listener)
{
    m_listener = std::move(listener);
}

void QtSpeaker::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (m_listener)
        m_listener(state);
}

std::unique_ptr<Speaker> QtSpeakerPlugin::create()
{
    // Only the descriptions of Qt's speech plugins are read here: quick. An
    // engine that is described but does not load makes a speaker that is
    // never available.
    if (!QTextToSpeech::availableEngines().contains(QtSpeaker::engineName()))
        return nullptr;
    return std::make_unique<QtSpeaker>();
}
