// soundbench: how long LoadWave + PlayWave take against the sound's own length, on SDL's dummy
// driver and on a private PulseAudio null sink, and the processor time a playing sound uses. A
// message box from the sound module is told as a failure of the run.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <thread>

#include "environment.h"
#include "game/qtsoundui.h"
#include "messageguard.h"
#include "procstats.h"
#include "sound/sdlwaveout.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

namespace {

constexpr int kPlays = 10;

// A one-second 440 Hz tone, 16-bit mono at 44100 Hz.
QString writeTone(const QTemporaryDir& dir) {
    const int rate = 44100;
    QByteArray samples;
    for (int i = 0; i < rate; ++i) {
        // The product is computed in double from left to right, so dividing by `rate` loses no
        // fraction. A peak of 8000 stays well inside 16 bits: at i = 25 the sine is about 0.99999
        // and the sample rounds to 8000.
        const auto value =
            static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * M_PI * 440 * i / rate)));
        // The cast keeps the bit pattern: a sample of -1 goes in as 65535, its two's complement
        // form.
        samples += testsupport::le16(static_cast<std::uint16_t>(value));
    }
    return testsupport::writeFile(
        dir, QStringLiteral("tone.wav"),
        testsupport::riff(testsupport::chunk("fmt ", testsupport::formatRecord(1, 1, rate, 16)) +
                          testsupport::chunk("data", samples)));
}

double seconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// The processor share used by the whole process over one second of doing nothing.
double idleShare() {
    QElapsedTimer idle;
    const double cpuBefore = bench::cpuSeconds();
    idle.start();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Divides by the time that really passed, since sleep_for may wake late: 0.02 s of processor
    // time over 1.25 s gives 0.016.
    return (bench::cpuSeconds() - cpuBefore) / seconds(idle);
}

// `driver` is only a label for the report; SDL_AUDIODRIVER has to be set before the call. One
// device serves the whole function, and the first sound pays for its start-up, so the table and
// the shares must come after it.
void measure(const char* driver, const QString& tone, bench::MessageGuard& messages) {
    game::QtSoundUi ui;
    QElapsedTimer clock;
    clock.start();
    sound::SdlWaveOut device;
    sound::WaveSound sound(device, ui);
    std::printf("\n== %s\nconstructing the device and the module: %.3f ms (SDL is not started)\n",
                driver, seconds(clock) * 1e3);

    // Returns the seconds taken and the sound's length in seconds. A length of 0 means the sound
    // did not load, which has to be tested before dividing by it.
    const auto playOnce = [&](const std::string& name) {
        QElapsedTimer play;
        play.start();
        if (sound.LoadWave(name)) {
            const double length =
                std::chrono::duration<double>(
                    sound::playingTime(sound.waveFormat(), sound.waveHeader().dwBufferLength))
                    .count();
            sound.PlayWave();
            return std::pair(seconds(play), length);
        }
        return std::pair(seconds(play), 0.0);
    };

    // The very first sound also starts SDL's audio and opens the device.
    const auto [first, firstLength] = playOnce("c:\\windows\\Balldrop.wav");
    std::printf(
        "first sound, with SDL start and device open: %.1f ms for %.1f ms of sound "
        "(+%.1f ms)\n",
        first * 1e3, firstLength * 1e3, (first - firstLength) * 1e3);

    std::printf("%-24s %9s %9s %9s %9s\n", "LoadWave+PlayWave", "length", "mean", "min", "max");
    const std::string names[] = {"c:\\windows\\Balldrop.wav", "c:\\windows\\change.wav",
                                 "c:\\windows\\chunk.wav", tone.toStdString()};
    for (const std::string& name : names) {
        std::vector<double> ratios;
        double length = 0;
        for (int i = 0; i < kPlays; ++i) {
            const auto [took, soundLength] = playOnce(name);
            length = soundLength;
            // A ratio of 1.0 means the calls took as long as the sound lasts; 1.05 s for a 1 s
            // tone gives 1.05. A failed load counts as 0 instead of dividing by zero, and shows in
            // the min column.
            ratios.push_back(soundLength > 0 ? took / soundLength : 0);
        }
        const double mean = std::accumulate(ratios.begin(), ratios.end(), 0.0) / kPlays;
        // section() cuts the c:\windows names after their last backslash. The tone's path has
        // slashes instead and passes through whole, so QFileInfo does the cutting there and leaves
        // "tone.wav".
        std::printf("%-24s %7.0fms %9.3f %9.3f %9.3f\n",
                    QFileInfo(QString::fromStdString(name).section('\\', -1))
                        .fileName()
                        .toUtf8()
                        .constData(),
                    length * 1e3, mean, *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }

    std::vector<double> shares;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer play;
        const double cpuBefore = bench::cpuSeconds();
        play.start();
        if (sound.LoadWave(tone.toStdString())) {
            sound.PlayWave();
        }
        // A fraction of one core over the real time of load and play: 0.03 s of processor time in
        // 1.2 s is 0.025, printed as 2.50 %.
        shares.push_back((bench::cpuSeconds() - cpuBefore) / seconds(play));
    }
    std::printf(
        "processor time while the 1 s tone plays: %.2f %% of one core (each: %.2f %.2f %.2f)\n",
        100 * std::accumulate(shares.begin(), shares.end(), 0.0) / 3, 100 * shares[0],
        100 * shares[1], 100 * shares[2]);

    std::printf("processor time idle with the device kept open: %.2f %% of one core\n",
                100 * idleShare());
    messages.check(std::string("the sounds on the ") + driver);
}

// With a short idle time, the device is closed soon after a sound, and SDL's audio thread ends.
void measureReleased(const QString& tone, bench::MessageGuard& messages) {
    game::QtSoundUi ui;
    const std::chrono::milliseconds idleTime(200);
    sound::SdlWaveOut device(idleTime);
    sound::WaveSound sound(device, ui);
    if (sound.LoadWave(tone.toStdString())) {
        sound.PlayWave();
    }
    // Twice the idle time, 400 ms, so that the closing falls before the share is taken and not
    // inside it.
    std::this_thread::sleep_for(2 * idleTime);
    std::printf("processor time idle once the idle device was closed: %.2f %% of one core\n",
                100 * idleShare());
    messages.check("the sound on a device closed when idle");
}

}  // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin when constructed, so the variable must be set before
    // it. A non-empty value from outside is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::useOwnSounds(dir);
    const QString tone = writeTone(dir);
    bench::MessageGuard messages;

    qputenv("SDL_AUDIODRIVER", "dummy");
    measure("SDL dummy driver", tone, messages);
    measureReleased(tone, messages);

    QProcess start;
    start.start(QStringLiteral(VANTRY_PULSE_SCRIPT), {"start", dir.path()});
    // waitForFinished is also false when the script could not be started. Without the sink, the
    // run ends with the status of the dummy driver's part.
    if (!start.waitForFinished(30000) || start.exitCode() != 0) {
        std::printf("\nno PulseAudio null sink: %s\n", start.readAllStandardError().constData());
        return messages.exitStatus();
    }
    // trimmed() drops the newline that would otherwise become part of the server's address. It is
    // set before the next device is made, because the PulseAudio client reads it when connecting.
    qputenv("PULSE_SERVER", start.readAllStandardOutput().trimmed());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    measure("PulseAudio null sink", tone, messages);
    measureReleased(tone, messages);
    // Both devices were locals of the calls above, so they are gone before their server is
    // stopped.
    QProcess::execute(QStringLiteral(VANTRY_PULSE_SCRIPT), {"stop", dir.path()});
    return messages.exitStatus();
}
