// End-to-end tests through a real PulseAudio daemon: a private one with a null sink, started and
// stopped here, whose monitor is recorded while the game's sound module plays, and whose list of
// streams shows how a mixer names the game's sound.
#include <QtTest>

#include <QProcess>

#include <cmath>

#include "game/qtsoundui.h"
#include "services/messagebox.h"
#include "sound/mixeridentity.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

using namespace testsupport;

namespace {

constexpr int kRate = 44100;
constexpr double kToneSeconds = 0.5;
constexpr double kSilenceSeconds = 0.2;

// A 440 Hz tone at half the full scale, 16-bit mono.
QByteArray tone() {
    QByteArray samples;
    const int count = static_cast<int>(kRate * kToneSeconds);
    for (int i = 0; i < count; ++i) {
        const double value = 0.5 * std::sin(2 * M_PI * 440 * i / kRate);
        samples +=
            le16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))));
    }
    return samples;
}

// One sound found in the recording: where it starts and how long it was heard. A busy machine
// may starve the sound server for a few milliseconds, which delays the rest of a sound without
// losing any of it; such gaps are not counted.
struct HeardSound {
    int start = 0;
    int end = 0;
    int heard = 0;  // samples, gaps left out
};

QList<HeardSound> heardSounds(const QByteArray& recording) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(recording.constData());
    const int count = static_cast<int>(recording.size() / 2);
    const int dropout = kRate / 400;  // longer than the tone's zero crossings
    const int between = static_cast<int>(kRate * kSilenceSeconds / 2);  // separates two sounds
    QList<HeardSound> sounds;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < 4000) {
            continue;
        }
        if (last < 0 || i - last >= between) {
            sounds.append({i, i, 0});
        } else {
            sounds.last().heard += i - last < dropout ? i - last : 0;
            sounds.last().end = i;
        }
        last = i;
    }
    return sounds;
}

}  // namespace

class TstPulsePlayback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void soundsArriveWholeAtTheSink();
    void mixerNamesTheGameSound();

private:
    QString script_;
    QTemporaryDir daemonDir_;
    bool started_ = false;
};

void TstPulsePlayback::initTestCase() {
    sound::setMixerEnvironment();
    script_ = qEnvironmentVariable("VANTRY_PULSE_SCRIPT");
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("parec").isEmpty()) {
        QSKIP("pulseaudio and parec are needed");
    }
    QProcess start;
    start.start(script_, {"start", daemonDir_.path()});
    QVERIFY(start.waitForFinished(30000));
    QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
    started_ = true;
    qputenv("PULSE_SERVER", start.readAllStandardOutput().trimmed());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
}

void TstPulsePlayback::cleanupTestCase() {
    if (started_) {
        QProcess::execute(script_, {"stop", daemonDir_.path()});
    }
}

// Two tones played one after the other arrive whole, each with its length, one after the other.
void TstPulsePlayback::soundsArriveWholeAtTheSink() {
    const QString recordingPath = daemonDir_.filePath("recording.raw");
    QProcess recorder;
    recorder.setStandardOutputFile(recordingPath);
    recorder.start("parec", {"--device=vantry_null.monitor", "--format=s16le", "--rate=44100",
                             "--channels=1", "--latency-msec=20"});
    QVERIFY(recorder.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(recordingPath).size() > 0; }, 10000));

    services::MessageRecorder messages;
    game::QtSoundUi ui;
    const std::string path =
        writeFile(daemonDir_, "tone.wav",
                  riff(chunk("fmt ", formatRecord(1, 1, kRate, 16)) + chunk("data", tone())))
            .toStdString();
    {
        sound::SdlWaveOut device;
        sound::WaveSound sound(device, ui);
        for (int play = 0; play < 2; ++play) {
            QVERIFY(sound.LoadWave(path));
            QElapsedTimer clock;
            clock.start();
            sound.PlayWave();
            QVERIFY2(static_cast<double>(clock.elapsed()) >= kToneSeconds * 1000 * 0.9,
                     qPrintable(QString::number(clock.elapsed())));
            QTest::qWait(static_cast<int>(kSilenceSeconds * 1000));
        }
    }
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));
    QCOMPARE(messages.messages(), QList<services::ShownMessage>());

    QFile recording(recordingPath);
    QVERIFY(recording.open(QIODevice::ReadOnly));
    const QList<HeardSound> sounds = heardSounds(recording.readAll());
    QCOMPARE(sounds.size(), 2);
    // The tone's length as heard, within 25 ms (5 %): on a loaded machine the server can drop a
    // few milliseconds of a stream on its own; a tone cut off at its end or played twice is
    // off by far more.
    for (const HeardSound& heard : sounds) {
        const double seconds = static_cast<double>(heard.heard) / kRate;
        QVERIFY2(std::abs(seconds - kToneSeconds) < 0.025, qPrintable(QString::number(seconds)));
    }
    const double gap = static_cast<double>(sounds[1].start - sounds[0].end) / kRate;
    QVERIFY2(gap >= kSilenceSeconds * 0.9, qPrintable(QString::number(gap)));
}

// While a sound plays, the server lists its stream as the game's sound effects, with the game's
// name and the desktop entry's icon, as a mixer (pavucontrol, a desktop's volume control) shows it.
void TstPulsePlayback::mixerNamesTheGameSound() {
    services::MessageRecorder messages;
    game::QtSoundUi ui;
    QByteArray tones;
    for (int i = 0; i < 4; ++i) {
        tones += tone();
    }
    const std::string path =
        writeFile(daemonDir_, "tones.wav",
                  riff(chunk("fmt ", formatRecord(1, 1, kRate, 16)) + chunk("data", tones)))
            .toStdString();
    QString listed;
    QTimer lister;
    lister.setInterval(100);
    QObject::connect(&lister, &QTimer::timeout, [&] {
        QProcess pactl;
        pactl.start("pactl", {"list", "sink-inputs"});
        pactl.waitForFinished(10000);
        listed = QString::fromUtf8(pactl.readAllStandardOutput());
        if (listed.contains(QStringLiteral("Sink Input #"))) {
            lister.stop();
        }
    });
    lister.start();
    {
        sound::SdlWaveOut device;
        sound::WaveSound sound(device, ui);
        QVERIFY(sound.LoadWave(path));
        sound.PlayWave();
    }
    lister.stop();

    QCOMPARE(messages.messages(), QList<services::ShownMessage>());
    for (const QString& property :
         {QStringLiteral("application.name = \"Vantry\""),
          QStringLiteral("application.icon_name = \"io.github.vantry.Vantry\""),
          QStringLiteral("media.name = \"Game sound effects\""),
          QStringLiteral("media.role = \"game\"")}) {
        QVERIFY2(listed.contains(property),
                 qPrintable(property + QStringLiteral(" in:\n") + listed));
    }
}

QTEST_MAIN(TstPulsePlayback)
#include "tst_pulseplayback.moc"
