// SPDX-License-Identifier: GPL-3.0-or-later
// The two end sounds as built into the program, and the player that plays
// them, loaded on first use, on a machine that may have no audio device.
#include "Doubles.h"
#include "core/platform/LazySoundPlayer.h"
#include "plugins/sound/QtSoundPlayer.h"
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace {
struct Wave
{
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

// Reads the chunks of a RIFF WAVE file.
Wave parse(const QByteArray &bytes)
{
    Wave w;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return w;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            w.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            w.data = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

qint16 sample(const Wave &w, qsizetype index)
{
    return qFromLittleEndian<qint16>(w.data.constData() + 2 * index);
}
} // namespace

class TstSounds : public QObject
{
    Q_OBJECT
private slots:
    void embedded_data();
    void embedded();
    void playsWithoutAudioDevice();
    void playsThroughPluginWithoutAudioDevice();
};

void TstSounds::embedded_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");
    QTest::newRow("bravo") << int(SoundPlayer::Sound::Bravo) << 1 << 1.6;
    QTest::newRow("fin") << int(SoundPlayer::Sound::Fin) << 2 << 0.9;
}

void TstSounds::embedded()
{
    QFETCH(int, sound);
    QFETCH(int, channels);
    QFETCH(double, seconds);
    QFile file(QString::fromLatin1(SoundPlayer::resource(SoundPlayer::Sound(sound))));
    QVERIFY2(file.open(QIODevice::ReadOnly), "the sound is among the program's resources");
    const Wave w = parse(file.readAll());
    QCOMPARE(w.format, 1); // PCM
    QCOMPARE(w.channels, channels);
    QCOMPARE(w.rate, 22050);
    QCOMPARE(w.bits, 16);
    const qsizetype samples = w.data.size() / 2;
    const qsizetype frames = samples / channels;
    QVERIFY(qAbs(double(frames) / w.rate - seconds) < 0.1);

    // Starts and ends on silence (no click), at a moderate level.
    int peak = 0;
    for (qsizetype i = 0; i < samples; ++i)
        peak = qMax(peak, qAbs(int(sample(w, i))));
    QVERIFY2(peak > 32767 / 5 && peak < 32767 * 7 / 10, qPrintable(QString::number(peak)));
    for (int c = 0; c < channels; ++c) {
        QVERIFY(qAbs(sample(w, c)) < 200);
        QVERIFY(qAbs(sample(w, samples - channels + c)) < 200);
    }
}

void TstSounds::playsWithoutAudioDevice()
{
    // The test machine usually has no audio device: playing must neither
    // crash nor block, and the player must go away cleanly. A sound never
    // asked for leaves the audio system untouched; each sound, once asked
    // for, keeps one effect on its own resource.
    {
        QtSoundPlayer player;
        QVERIFY(!player.effect(SoundPlayer::Sound::Bravo));
        QVERIFY(!player.effect(SoundPlayer::Sound::Fin));
        player.play(SoundPlayer::Sound::Bravo);
        const QSoundEffect *bravo = player.effect(SoundPlayer::Sound::Bravo);
        QVERIFY(bravo);
        QCOMPARE(bravo->source(), QUrl(QStringLiteral("qrc:/sounds/bravo.wav")));
        QVERIFY(!player.effect(SoundPlayer::Sound::Fin));
        player.play(SoundPlayer::Sound::Fin);
        QCoreApplication::processEvents();
        QCOMPARE(player.effect(SoundPlayer::Sound::Fin)->source(),
                 QUrl(QStringLiteral("qrc:/sounds/fin.wav")));
        player.play(SoundPlayer::Sound::Bravo);
        QCoreApplication::processEvents();
        QCOMPARE(player.effect(SoundPlayer::Sound::Bravo), bravo);
    }
}

void TstSounds::playsThroughPluginWithoutAudioDevice()
{
    // The same through the plugin loaded on first use, as the program plays
    // them: no message bothers the teacher.
    RecordingMessages messages;
    {
        LazySoundPlayer player(&messages, testPluginFolders());
        // As when the sounds are switched on: the plugin loads meanwhile.
        player.prepare();
        player.play(SoundPlayer::Sound::Bravo);
        player.play(SoundPlayer::Sound::Fin);
        QCoreApplication::processEvents();
        player.play(SoundPlayer::Sound::Bravo);
        QCoreApplication::processEvents();
    }
    QVERIFY(messages.shown.isEmpty());
}

QTEST_MAIN(TstSounds)
#include "tst_sounds.moc"
