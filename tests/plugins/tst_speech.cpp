// SPDX-License-Identifier: GPL-3.0-or-later
// The voice as the program gets it: the speech plugin, loaded on first use,
// talking to a Speech Dispatcher of the test's own (with_speechd.sh: espeak-ng
// in French, into libao's null output), and to no daemon at all.
#include "core/platform/LazySpeaker.h"
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList pluginFolders()
{
    return {QStringLiteral(CLIGNOMOT_TEST_PLUGIN_DIR)};
}

QString name(Speaker::State state)
{
    switch (state) {
    case Speaker::State::Ready:
        return QStringLiteral("Ready");
    case Speaker::State::Speaking:
        return QStringLiteral("Speaking");
    case Speaker::State::Error:
        break;
    }
    return QStringLiteral("Error");
}

// A variable of the environment, put back as it was at the end of the test.
class Environment
{
public:
    explicit Environment(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~Environment()
    {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

// Many sentences: espeak-ng speaks them for minutes, and even into the null
// output, which plays as fast as it is fed, the daemon takes seconds to make
// them.
QString longText()
{
    QStringList sentences;
    for (int i = 0; i < 200; ++i)
        sentences << QStringLiteral("La petite table de la classe est posée près de la fenêtre, "
                                    "et le maître y range les cahiers du jour.");
    return sentences.join(u' ');
}
} // namespace

class TstSpeech : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void saysAWord();
    void stopsWhileSpeaking();
    void silentWithoutDaemon();

private:
    // The plugin, its speaker told of every change in heard.
    void listen(LazySpeaker &speaker)
    {
        speaker.setStateListener([this](Speaker::State state) { heard << name(state); });
    }
    QStringList heard;
};

void TstSpeech::init()
{
    heard.clear();
    const bool withDaemon = QByteArray(QTest::currentTestFunction()) != "silentWithoutDaemon";
    if (withDaemon && qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"))
        QSKIP("needs a Speech Dispatcher of its own: run under tests/support/with_speechd.sh");
}

void TstSpeech::saysAWord()
{
    LazySpeaker speaker(pluginFolders());
    // Told before the plugin is loaded, passed on when it is.
    listen(speaker);
    // The first answer waits for the daemon's list of voices, a few seconds
    // at most; a machine loaded by other tests may need to be asked again.
    QTRY_VERIFY_WITH_TIMEOUT(speaker.available(), 30000);
    QVERIFY2(speaker.failure().isEmpty(), qPrintable(speaker.failure()));
    QCOMPARE(name(speaker.state()), QStringLiteral("Ready"));
    QVERIFY(heard.isEmpty());

    speaker.say(QStringLiteral("table"));
    QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList({"Speaking", "Ready"}), 10000);
    QCOMPARE(name(speaker.state()), QStringLiteral("Ready"));
}

void TstSpeech::stopsWhileSpeaking()
{
    LazySpeaker speaker(pluginFolders());
    listen(speaker);
    QTRY_VERIFY_WITH_TIMEOUT(speaker.available(), 30000);

    speaker.say(longText());
    QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList({"Speaking"}), 10000);
    QElapsedTimer sinceStop;
    sinceStop.start();
    speaker.stop();
    QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList({"Speaking", "Ready"}), 10000);
    QCOMPARE(name(speaker.state()), QStringLiteral("Ready"));
    // Cut short: the whole text would have taken seconds more to make.
    QVERIFY2(sinceStop.elapsed() < 2000, qPrintable(QString::number(sinceStop.elapsed())));
}

void TstSpeech::silentWithoutDaemon()
{
    // No daemon at the address, and none started for the occasion: libspeechd
    // starts one with SPEECHD_CMD, which refuses here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Environment address("SPEECHD_ADDRESS");
    const Environment command("SPEECHD_CMD");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(dir.filePath("none.sock")));
    qputenv("SPEECHD_CMD", "/bin/false");
    // Nothing is told to anyone, not even on the error output.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    {
        LazySpeaker speaker(pluginFolders());
        listen(speaker);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!speaker.available());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!speaker.failure().isEmpty());

        speaker.say(QStringLiteral("table"));
        speaker.stop();
        speaker.say(QStringLiteral("table"));
        QCoreApplication::processEvents();
        QVERIFY(!speaker.available());
        QVERIFY(speaker.state() != Speaker::State::Speaking);
    }
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join(u' ')));
}

QTEST_GUILESS_MAIN(TstSpeech)
#include "tst_speech.moc"
