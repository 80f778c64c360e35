// Tests of real playback through SDL: the dummy driver for every kind of format, the disk driver
// for the samples themselves, the device's rules, a missing driver and the shutdown.
#include <QtTest>

#include <QTimer>

#include <csignal>
#include <semaphore>
#include <thread>

#include "game/qtsoundui.h"
#include "services/messagebox.h"
#include "sound/sdllibrary.h"
#include "sound/sdlwaveout.h"
#include "sound/shippedsounds.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

using namespace testsupport;
using services::MessageIcon;
using services::ShownMessage;
using sound::MmResult;
using sound::WaveHdr;

namespace {

QByteArray waveFile(const QByteArray& record, const QByteArray& samples) {
    return riff(chunk("fmt ", record) + chunk("data", samples));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether `recorded` is `samples` with nothing but `silence` before and after them.
bool isSamplesInSilence(const QByteArray& recorded, const QByteArray& samples, char silence) {
    const qsizetype at = recorded.indexOf(samples);
    if (at < 0) {
        return false;
    }
    const QByteArray rest = recorded.left(at) + recorded.mid(at + samples.size());
    return rest.count(silence) == rest.size();
}

// SDL as it is, but for one close, armed by holdNext, that waits until `released` once it has said
// so by `held`.
struct HeldClose {
    static inline std::atomic<bool> holdNext = false;
    static inline std::binary_semaphore held{0};
    static inline std::binary_semaphore released{0};

    static const sound::SdlLibrary* library() {
        static const sound::SdlLibrary* const real = sound::SdlLibrary::get();
        static const sound::SdlLibrary wrapped = [] {
            sound::SdlLibrary copy = *real;
            copy.CloseAudioDevice = &close;
            return copy;
        }();
        return real != nullptr ? &wrapped : nullptr;
    }

    static void close(SDL_AudioDeviceID device) {
        if (holdNext.exchange(false)) {
            held.release();
            released.acquire();
        }
        sound::SdlLibrary::get()->CloseAudioDevice(device);
    }
};

}  // namespace

class TstSdlWaveOut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void playsOnDummy_data();
    void playsOnDummy();
    void playsTheGameSounds_data();
    void playsTheGameSounds();
    void deviceGuardsSamplesInUse();
    void diskGetsTheSamples_data();
    void diskGetsTheSamples();
    void reopensForAnotherFormat();
    void closesTheDeviceOnlyWhenIdle_data();
    void closesTheDeviceOnlyWhenIdle();
    void openWaitsForTheIdleClose();
    void noDriver();
    void shutdownNowEndsTheSound();

private:
    void useDriver(const QByteArray& driver);
    QString soundFile(const QByteArray& bytes);

    QTemporaryDir dir_;
    std::unique_ptr<services::MessageRecorder> recorder_;
    game::QtSoundUi ui_;
    int files_ = 0;
};

void TstSdlWaveOut::init() {
    recorder_ = std::make_unique<services::MessageRecorder>();
    useDriver("dummy");
}

void TstSdlWaveOut::cleanup() {
    recorder_.reset();
}

// SDL reads its driver when its audio starts, at each device's first open.
void TstSdlWaveOut::useDriver(const QByteArray& driver) {
    qputenv("SDL_AUDIODRIVER", driver);
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(QDir(dir_.path()).filePath("disk.raw")));
}

QString TstSdlWaveOut::soundFile(const QByteArray& bytes) {
    return writeFile(dir_, QStringLiteral("sound%1.wav").arg(++files_), bytes);
}

void TstSdlWaveOut::playsOnDummy_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("8-bit mono 8000 Hz") << formatRecord(1, 1, 8000, 8);
    QTest::newRow("16-bit stereo 22050 Hz") << formatRecord(1, 2, 22050, 16);
    QTest::newRow("16-bit 3 channels 44100 Hz") << formatRecord(1, 3, 44100, 16);
    QTest::newRow("32-bit 6 channels 48000 Hz") << formatRecord(1, 6, 48000, 32);
    QTest::newRow("float 8 channels 96000 Hz") << formatRecord(3, 8, 96000, 32);
    QTest::newRow("extensible 16-bit stereo") << formatRecord(0xFFFE, 2, 44100, 16);
}

// Each plays without a message and takes about as long as the sound: PlayWave returns when the
// device has played it, not when it was handed over.
void TstSdlWaveOut::playsOnDummy() {
    QFETCH(QByteArray, record);
    sound::SdlWaveOut device;
    sound::WaveSound sound(device, ui_);
    const qsizetype frameBytes = record.at(12);
    const qsizetype rate = static_cast<quint8>(record.at(4)) |
                           static_cast<quint8>(record.at(5)) << 8 |
                           static_cast<quint8>(record.at(6)) << 16;
    QVERIFY(sound.LoadWave(
        soundFile(waveFile(record, pattern(int(rate / 5 * frameBytes)))).toStdString()));
    QElapsedTimer clock;
    clock.start();

    sound.PlayWave();

    QVERIFY2(clock.elapsed() >= 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    QCOMPARE(sound.waveData().size(), std::size_t{1});
}

// The game's own sounds, found beside the executable, last exactly as long as the game takes them
// to (the length a sound that cannot be played keeps), and play.
void TstSdlWaveOut::playsTheGameSounds_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<std::chrono::nanoseconds>("length");
    for (const sound::ShippedSound& shipped : sound::kShippedSounds) {
        const QString name = QString::fromLatin1(shipped.fileName);
        QTest::newRow(qPrintable(name))
            << QStringLiteral("c:\\windows\\") + name << std::chrono::nanoseconds(shipped.length);
    }
}

void TstSdlWaveOut::playsTheGameSounds() {
    QFETCH(QString, fileName);
    QFETCH(std::chrono::nanoseconds, length);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.path()));
    sound::SdlWaveOut device;
    sound::WaveSound sound(device, ui_);

    QVERIFY(sound.LoadWave(fileName.toStdString()));
    QCOMPARE(sound.waveFormat().bitsPerSample(), 16);
    QCOMPARE(sound.loadedLength(), length);
    sound.PlayWave();
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
}

// A buffer that is still playing can be neither unprepared nor closed, since its samples would
// be released under the device; a reset lets go of it at once.
void TstSdlWaveOut::deviceGuardsSamplesInUse() {
    sound::SdlWaveOut device;
    const QByteArray record = formatRecord(1, 1, 8000, 8);
    sound::PcmWaveFormat format;
    std::copy(record.begin(), record.end(), format.bytes.begin());
    const QByteArray samples = pattern(80000);  // ten seconds
    WaveHdr header;
    header.lpData = reinterpret_cast<const std::uint8_t*>(samples.constData());
    header.dwBufferLength = static_cast<std::uint32_t>(samples.size());
    int done = 0;
    sound::HWaveOut handle = 0;
    QCOMPARE(device.open(handle, format, [&done] { ++done; }), MmResult::NoError);
    sound::HWaveOut second = 0;
    QCOMPARE(device.open(second, format, {}), MmResult::Allocated);
    QCOMPARE(device.write(handle, header), MmResult::Unprepared);
    QCOMPARE(device.prepareHeader(handle + 1, header), MmResult::InvalidHandle);
    QCOMPARE(device.prepareHeader(handle, header), MmResult::NoError);
    QCOMPARE(device.write(handle, header), MmResult::NoError);

    QCOMPARE(device.unprepareHeader(handle, header), MmResult::StillPlaying);
    QCOMPARE(device.close(handle), MmResult::StillPlaying);
    QCOMPARE(device.reset(handle), MmResult::NoError);

    QCOMPARE(header.dwFlags.load(), WaveHdr::Prepared | WaveHdr::Done);
    QCOMPARE(done, 1);
    QCOMPARE(device.unprepareHeader(handle, header), MmResult::NoError);
    QCOMPARE(device.close(handle), MmResult::NoError);
    QCOMPARE(device.close(handle), MmResult::InvalidHandle);
}

void TstSdlWaveOut::diskGetsTheSamples_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<QByteArray>("played");
    QTest::addColumn<char>("silence");

    const QByteArray tenth16 = pattern(2 * 4410);
    QTest::newRow("16-bit mono") << formatRecord(1, 1, 44100, 16) << tenth16 << tenth16 << '\0';
    // Byte 0x80 is the silence of unsigned 8-bit samples: not at either end of the sound.
    const QByteArray tenth8 = pattern(801);
    QTest::newRow("8-bit mono, odd size")
        << formatRecord(1, 1, 8000, 8) << tenth8 << tenth8 << static_cast<char>(0x80);
    QTest::newRow("16-bit stereo, a partial frame at the end")
        << formatRecord(1, 2, 22050, 16) << pattern(4 * 2205 + 3) << pattern(4 * 2205) << '\0';
}

// The disk driver writes what the device was given: exactly the file's samples, whole frames
// only, between silences.
void TstSdlWaveOut::diskGetsTheSamples() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, samples);
    QFETCH(QByteArray, played);
    QFETCH(char, silence);
    useDriver("disk");
    {
        sound::SdlWaveOut device;
        sound::WaveSound sound(device, ui_);
        QVERIFY(sound.LoadWave(soundFile(waveFile(record, samples)).toStdString()));
        sound.PlayWave();
    }  // closing the device flushes the disk file
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    QVERIFY(isSamplesInSilence(fileBytes(QDir(dir_.path()).filePath("disk.raw")), played, silence));
}

// A sound of another format opens the SDL device anew, in that format.
void TstSdlWaveOut::reopensForAnotherFormat() {
    useDriver("disk");
    const QByteArray first = pattern(2 * 2205);
    const QByteArray second = pattern(801);
    {
        sound::SdlWaveOut device;
        sound::WaveSound sound(device, ui_);
        QVERIFY(sound.LoadWave(
            soundFile(waveFile(formatRecord(1, 1, 22050, 16), first)).toStdString()));
        sound.PlayWave();
        QVERIFY(
            sound.LoadWave(soundFile(waveFile(formatRecord(1, 1, 8000, 8), second)).toStdString()));
        sound.PlayWave();
    }
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    // Each SDL device writes the disk file from its start.
    QVERIFY(isSamplesInSilence(fileBytes(QDir(dir_.path()).filePath("disk.raw")), second,
                               static_cast<char>(0x80)));
}

void TstSdlWaveOut::closesTheDeviceOnlyWhenIdle_data() {
    QTest::addColumn<int>("idleTime");
    QTest::addColumn<int>("pause");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("sounds in a row share the device") << 30000 << 0 << false;
    QTest::newRow("a pause longer than the idle time closes it") << 100 << 500 << true;
}

// Two sounds of one format, with a pause between them. The disk driver writes its file from the
// start whenever an SDL device opens, so the first sound is in the file only when both went to
// the same device.
void TstSdlWaveOut::closesTheDeviceOnlyWhenIdle() {
    QFETCH(int, idleTime);
    QFETCH(int, pause);
    QFETCH(bool, reopened);
    useDriver("disk");
    const QByteArray first = pattern(2 * 2205);
    const QByteArray second(2 * 2205, '\x07');
    const QByteArray record = formatRecord(1, 1, 22050, 16);
    {
        sound::SdlWaveOut device{std::chrono::milliseconds(idleTime)};
        sound::WaveSound sound(device, ui_);
        QVERIFY(sound.LoadWave(soundFile(waveFile(record, first)).toStdString()));
        sound.PlayWave();
        QTest::qWait(pause);
        QVERIFY(sound.LoadWave(soundFile(waveFile(record, second)).toStdString()));
        sound.PlayWave();
    }
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    const QByteArray disk = fileBytes(QDir(dir_.path()).filePath("disk.raw"));
    QVERIFY(disk.contains(second));
    QCOMPARE(disk.contains(first), !reopened);
}

// A sound that comes while the idle close is still closing the device waits for the close to end
// and opens the device anew: SDL counts a device open until its close has drained it, and its
// dummy driver, which has one device, refuses a second meanwhile. The close is held here as a
// sound server can hold it, until the next sound's open has met it.
void TstSdlWaveOut::openWaitsForTheIdleClose() {
    sound::SdlWaveOut device{std::chrono::milliseconds(20), &HeldClose::library};
    sound::WaveSound sound(device, ui_);
    const QByteArray record = formatRecord(1, 1, 22050, 16);
    HeldClose::holdNext = true;
    QVERIFY(sound.LoadWave(soundFile(waveFile(record, pattern(2 * 220))).toStdString()));
    sound.PlayWave();
    QVERIFY(HeldClose::held.try_acquire_for(std::chrono::seconds(10)));
    const std::jthread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        HeldClose::released.release();
    });

    QVERIFY(sound.LoadWave(soundFile(waveFile(record, pattern(2 * 220))).toStdString()));
    sound.PlayWave();

    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    QCOMPARE(sound.lastPlay(), sound::WaveSound::PlayResult::Played);
}

// Without any audio output the load still succeeds, the play reports the device, and the
// program's own signal handling is left alone.
void TstSdlWaveOut::noDriver() {
    useDriver("nosuchdriver");
    struct sigaction interruptBefore {};
    struct sigaction terminateBefore {};
    sigaction(SIGINT, nullptr, &interruptBefore);
    sigaction(SIGTERM, nullptr, &terminateBefore);
    sound::SdlWaveOut device;
    sound::WaveSound sound(device, ui_);
    QVERIFY(sound.LoadWave(soundFile(baseWave(pattern(800))).toStdString()));

    sound.PlayWave();

    QCOMPARE(
        recorder_->messages(),
        QList<ShownMessage>({{"Unable to Open Wave Device", "Wave Error", MessageIcon::Stop}}));
    QCOMPARE(sound.waveData().size(), std::size_t{1});
    struct sigaction interruptAfter {};
    struct sigaction terminateAfter {};
    sigaction(SIGINT, nullptr, &interruptAfter);
    sigaction(SIGTERM, nullptr, &terminateAfter);
    QVERIFY(interruptAfter.sa_handler == interruptBefore.sa_handler);
    QVERIFY(terminateAfter.sa_handler == terminateBefore.sa_handler);
}

// shutdownNow() from a handler during a long sound ends it at once, and no sound plays after.
void TstSdlWaveOut::shutdownNowEndsTheSound() {
    struct sigaction interruptBefore {};
    sigaction(SIGINT, nullptr, &interruptBefore);
    sound::SdlWaveOut device;
    sound::WaveSound sound(device, ui_);
    QVERIFY(sound.LoadWave(soundFile(baseWave(pattern(8000 * 30))).toStdString()));
    QTimer::singleShot(100, [&device] { device.shutdownNow(); });
    QElapsedTimer clock;
    clock.start();

    sound.PlayWave();

    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    struct sigaction interruptAfter {};
    sigaction(SIGINT, nullptr, &interruptAfter);
    QVERIFY(interruptAfter.sa_handler == interruptBefore.sa_handler);

    QVERIFY(sound.LoadWave(soundFile(baseWave(pattern(80))).toStdString()));
    sound.PlayWave();
    QCOMPARE(
        recorder_->messages(),
        QList<ShownMessage>({{"Unable to Open Wave Device", "Wave Error", MessageIcon::Stop}}));
}

QTEST_MAIN(TstSdlWaveOut)
#include "tst_sdlwaveout.moc"
