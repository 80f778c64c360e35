// Tests of LoadWave on well-formed and malformed files: which message each gets, which bytes play.
#include <QtTest>

#include <QDir>

#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fakewaveout.h"
#include "game/qtsoundui.h"
#include "services/messagebox.h"
#include "sound/wavelength.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

using namespace testsupport;
using services::MessageIcon;
using services::ShownMessage;

namespace {

const QString kRiffError = QStringLiteral("RIFF File Error");
const QString kNoParent = QStringLiteral("Couldn't find WAVE parent chunk.");
const QString kNoFmt = QStringLiteral("Couldn't find fmt chunk.");
const QString kNoFormatRecord = QStringLiteral("Couldn't read wave format record.");
const QString kUnsupported = QStringLiteral("Format not supported by Wave device.");
const QString kNoData = QStringLiteral("Couldn't find data chunk.");
const QString kNoWaveData = QStringLiteral("Couldn't read wave data.");
const QString kCannotOpen = QStringLiteral("Couldn't open file.");

QByteArray fmtChunk(const QByteArray& record) {
    return chunk("fmt ", record);
}
QByteArray pcm8() {
    return fmtChunk(formatRecord(1, 1, 8000, 8));
}

// Root opens a file whatever its permissions say. While one of these lives, a process running as
// root acts as the user nobody (its effective user only, so that it can switch back), and the
// unreadable-file case checks the same thing as root, which is how CI runs, as it does for anyone
// else.
class ActingAsNobody {
public:
    ActingAsNobody() {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            switched_ = ::seteuid(nobody != nullptr ? nobody->pw_uid : 65534) == 0;
        }
    }
    ~ActingAsNobody() {
        if (switched_ && ::seteuid(0) != 0) {
            qFatal("could not switch back to root");
        }
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

private:
    bool switched_ = false;
};

int openFileCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).count());
}

// Adds a row of a file that loads and hands exactly `played` to the device.
void plays(const char* name, const QByteArray& file, const QByteArray& played) {
    QTest::newRow(name) << file << QString() << played;
}

void fails(const char* name, const QByteArray& file, const QString& message) {
    QTest::newRow(name) << file << message << QByteArray();
}

}  // namespace

class TstWaveFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void loadFile_data();
    void loadFile();
    void longestSound_data();
    void longestSound();
    void formatRecordCopy_data();
    void formatRecordCopy();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();

private:
    // Loads `file` from `path`, or from memory when the path is empty, and checks the outcome.
    void loadOnce(const QByteArray& file, const QString& path, const QString& message,
                  const QByteArray& played);

    QTemporaryDir dir_;
    std::unique_ptr<services::MessageRecorder> recorder_;
};

void TstWaveFiles::init() {
    recorder_ = std::make_unique<services::MessageRecorder>();
}

void TstWaveFiles::cleanup() {
    recorder_.reset();
}

void TstWaveFiles::loadFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");  // empty when the file loads
    QTest::addColumn<QByteArray>("played");

    const QByteArray samples = pattern(40);
    plays("base file", baseWave(samples), samples);

    fails("empty file", QByteArray(), kNoParent);
    const QByteArray header = baseWave(samples).left(12);
    for (int length = 1; length < 12; ++length) {
        QTest::addRow("header cut to %d bytes", length)
            << header.left(length) << kNoParent << QByteArray();
    }
    const QByteArray body = pcm8() + chunk("data", samples);
    fails("form type AVI", riff(body, "AVI "), kNoParent);
    for (const char* id : {"RIFX", "RF64", "riff"}) {
        QTest::addRow("chunk id %s", id)
            << riff(body, static_cast<std::uint32_t>(4 + body.size()), id, "WAVE") << kNoParent
            << QByteArray();
    }
    plays("a RIFF of another form first", riff(pcm8(), "AVI ") + riff(body), samples);
    plays("a chunk before the RIFF", chunk("JUNK", pattern(6)) + riff(body), samples);

    // The declared size of the RIFF chunk bounds every search inside it.
    fails("RIFF size 0", riff(body, 0, "RIFF", "WAVE"), kNoFmt);
    for (std::uint32_t size : {1u, 2u, 3u}) {
        QTest::addRow("RIFF size %u", size)
            << riff(body, size, "RIFF", "WAVE") << kNoFmt << QByteArray();
    }
    fails("RIFF ends before data", riff(body, 4 + 24, "RIFF", "WAVE"), kNoData);
    fails("RIFF ends inside the data header", riff(body, 4 + 24 + 6, "RIFF", "WAVE"), kNoData);
    const QByteArray samples64 = pattern(64);
    plays("RIFF size 0x7FFFFFF0 on a short file",
          riff(pcm8() + chunk("data", samples64), 0x7FFFFFF0, "RIFF", "WAVE"), samples64);
    plays("RIFF size 0xFFFFFFFF", riff(body, 0xFFFFFFFF, "RIFF", "WAVE"), samples);

    fails("no fmt chunk", riff(chunk("data", samples)), kNoFmt);
    fails("no data chunk", riff(pcm8()), kNoData);
    fails("data before fmt", riff(chunk("data", samples) + pcm8()), kNoData);
    fails("fmt header at the end of the file", riff(QByteArray("fmt ") + le32(16)),
          kNoFormatRecord);

    fails("fmt size 0", riff(chunk("fmt ", QByteArray()) + chunk("data", samples)),
          kNoFormatRecord);
    // A 14-byte record lacks the bits per sample, which stay zero.
    fails("fmt size 14",
          riff(fmtChunk(formatRecord(1, 1, 8000, 8).left(14)) + chunk("data", samples)),
          kUnsupported);
    plays("fmt size 15 and its pad byte",
          riff(fmtChunk(formatRecord(1, 1, 8000, 8).left(15)) + chunk("data", samples)), samples);
    plays("fmt size 18 with cbSize 0",
          riff(fmtChunk(formatRecord(1, 1, 8000, 8) + le16(0)) + chunk("data", samples)), samples);
    const QByteArray extension = le16(22) + le16(16) + le32(4) + pattern(16);
    plays("fmt size 40, extensible, 16 bits",
          riff(fmtChunk(formatRecord(0xFFFE, 2, 44100, 16) + extension) + chunk("data", samples)),
          samples);
    fails("fmt size 40, extensible, 32 bits",
          riff(fmtChunk(formatRecord(0xFFFE, 2, 44100, 32) + extension) + chunk("data", samples)),
          kUnsupported);
    // A fmt chunk claiming more than its RIFF is read only up to the RIFF's end: 12 bytes, so
    // the block align and bits stay zero.
    fails("fmt chunk running past the RIFF", riff(body, 4 + 20, "RIFF", "WAVE"), kUnsupported);

    for (int tag : {2, 0x11, 0x55}) {
        QTest::addRow("compressed format tag 0x%x", tag)
            << riff(fmtChunk(formatRecord(static_cast<std::uint16_t>(tag), 1, 8000, 4, 1)) +
                    chunk("data", samples))
            << kUnsupported << QByteArray();
    }
    fails("0 channels", riff(fmtChunk(formatRecord(1, 0, 8000, 8, 1)) + chunk("data", samples)),
          kUnsupported);
    for (std::uint32_t rate : {0u, 0xFFFFFFFFu}) {
        QTest::addRow("sample rate %u", rate)
            << riff(fmtChunk(formatRecord(1, 1, rate, 8)) + chunk("data", samples)) << kUnsupported
            << QByteArray();
    }
    fails("block align 0", riff(fmtChunk(formatRecord(1, 1, 8000, 8, 0)) + chunk("data", samples)),
          kUnsupported);
    fails("block align larger than a frame",
          riff(fmtChunk(formatRecord(1, 1, 8000, 16, 4)) + chunk("data", samples)), kUnsupported);
    for (int bits : {0, 1, 7, 12, 24, 33, 65535}) {
        QTest::addRow("%u bits per sample", bits)
            << riff(fmtChunk(formatRecord(1, 1, 8000, static_cast<std::uint16_t>(bits), 1)) +
                    chunk("data", samples))
            << kUnsupported << QByteArray();
    }

    fails("data size 0", riff(pcm8() + chunk("data", QByteArray())), kNoWaveData);
    fails("data header at the end of the file", riff(pcm8() + QByteArray("data") + le32(100)),
          kNoWaveData);
    // The same at the end of the RIFF, with bytes after it that are no part of the sound: nothing
    // is there to read, and the read must not be asked for bytes into an empty buffer.
    fails("data header at the end of the RIFF, bytes after it",
          riff(pcm8() + QByteArray("data") + le32(100)) + pattern(40), kNoWaveData);
    // A cut download: exactly the bytes present play, however large the declared size.
    plays("data size larger than the file", riff(pcm8() + chunk("data", samples, 1000, false)),
          samples);
    plays("data size 0xFFFFFFFF", riff(pcm8() + chunk("data", samples, 0xFFFFFFFF, false)),
          samples);
    const QByteArray odd = pattern(41);
    plays("odd data size, pad byte missing at the end", riff(pcm8() + chunk("data", odd, false)),
          odd);

    plays("unknown 7-byte chunk and its pad before fmt",
          riff(chunk("abcd", pattern(7)) + pcm8() + chunk("data", samples)), samples);
    plays("LIST of size 0 before fmt", riff(chunk("LIST", QByteArray()) + body), samples);
    fails("LIST running past the RIFF before fmt",
          riff(chunk("LIST", pattern(4), 0x10000, false) + body), kNoFmt);
    plays("LIST running past the RIFF after data",
          riff(body + chunk("LIST", pattern(4), 0xFFFFFFF0, false)), samples);
    plays("two fmt and two data chunks: the first of each",
          riff(pcm8() + fmtChunk(formatRecord(1, 255, 8000, 8)) + chunk("data", samples) +
               chunk("data", pattern(8))),
          samples);
    fails("chunk header cut in the middle of its size",
          riff(pcm8() + QByteArray("data") + le16(40)), kNoData);

    // The search reads headers from 128 KiB blocks of the file: these cross a block's end, one
    // header of the odd-sized chunks lying across it.
    const QByteArray emptyChunks(8 * 16400, '\0');
    plays("data behind 128 KiB of empty chunks",
          riff(pcm8() + emptyChunks + chunk("data", samples)), samples);
    fails("128 KiB of empty chunks and no data", riff(pcm8() + emptyChunks), kNoData);
    QByteArray oddChunks;
    for (int i = 0; i < 9400; ++i) {
        oddChunks += chunk("odd ", pattern(5));
    }
    plays("data behind 128 KiB of odd-sized chunks",
          riff(pcm8() + oddChunks + chunk("data", samples)), samples);
    // A chunk of 20 bytes whose header starts 4 bytes before the block's end, and the data
    // chunk's own header lying across it, its samples running on into the next block: headers
    // that must be read from the next block, not from what is left of the last.
    constexpr int kBlock = 131072;
    const int filler = kBlock - 4 - 12 - static_cast<int>(pcm8().size()) - 8;
    plays("a chunk header across the block's end",
          riff(pcm8() + chunk("junk", QByteArray(filler, '\0')) + chunk("abcd", pattern(20)) +
               chunk("data", samples)),
          samples);
    const QByteArray longSamples = pattern(12000);
    plays("the data header across the block's end",
          riff(pcm8() + chunk("junk", QByteArray(filler + 1, '\0')) + chunk("data", longSamples)),
          longSamples);
}

void TstWaveFiles::loadFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QByteArray, played);
    const QString path = writeFile(dir_, QStringLiteral("sound.wav"), file);
    // Read from the file, through its read-ahead blocks, and from memory: alike.
    for (const bool fromMemory : {false, true}) {
        recorder_->clear();
        loadOnce(file, fromMemory ? QString() : path, message, played);
    }
}

void TstWaveFiles::loadOnce(const QByteArray& file, const QString& path, const QString& message,
                            const QByteArray& played) {
    FakeWaveOut device;
    game::QtSoundUi ui;
    sound::WaveSound sound(device, ui);

    const int openBefore = openFileCount();
    const bool loaded =
        path.isEmpty()
            ? sound.loadWaveBytes(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                            static_cast<std::size_t>(file.size())))
            : sound.LoadWave(path.toStdString());
    QCOMPARE(openFileCount(), openBefore);

    if (message.isEmpty()) {
        QVERIFY(loaded);
        QCOMPARE(recorder_->messages(), QList<ShownMessage>());
        QCOMPARE(sound.waveHeader().dwBufferLength, static_cast<std::uint32_t>(played.size()));
        QVERIFY(sound.waveData().size() <= static_cast<std::size_t>(file.size()));
        sound.PlayWave();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(device.played().data()),
                            static_cast<qsizetype>(device.played().size())),
                 played);
        QCOMPARE(sound.waveData().size(), std::size_t{1});
    } else {
        QVERIFY(!loaded);
        const QString title =
            message == kUnsupported ? QStringLiteral("Wave Data Error") : kRiffError;
        QCOMPARE(recorder_->messages(), QList<ShownMessage>({{message, title, MessageIcon::Stop}}));
        // No failure reads or keeps samples, not even one whose data chunk holds nothing.
        QVERIFY(sound.waveData().empty());
    }
}

// A sound over either limit, kMaxSampleBytes of samples or kMaxPlayingTime of playing, is refused
// before anything is allocated; the files are sparse, their samples silence.
void TstWaveFiles::longestSound_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<std::uint32_t>("sampleBytes");
    QTest::addColumn<bool>("loads");
    constexpr auto kMax = static_cast<std::uint32_t>(sound::kMaxSampleBytes);
    // 25 minutes of 8-bit mono at 8000 Hz, and the same frames at 16-bit stereo.
    constexpr std::uint32_t kLongest = 25 * 60 * 8000;
    // At 48 kHz 16-bit stereo the largest sound plays 23 minutes, within the time limit.
    QTest::newRow("bytes at the limit") << 48000 << 16 << 2 << kMax << true;
    QTest::newRow("one byte over the byte limit") << 48000 << 16 << 2 << kMax + 1 << false;
    QTest::newRow("4 GiB") << 48000 << 16 << 2 << std::uint32_t{0xFFFFFFF0} << false;
    QTest::newRow("time at the limit") << 8000 << 8 << 1 << kLongest << true;
    QTest::newRow("one frame over the time limit") << 8000 << 8 << 1 << kLongest + 1 << false;
    QTest::newRow("one frame over, four bytes a frame")
        << 8000 << 16 << 2 << 4 * kLongest + 4 << false;
    QTest::newRow("200 MiB at 1001 Hz, 58 hours") << 1001 << 8 << 1 << (200u << 20) << false;
}

void TstWaveFiles::longestSound() {
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(std::uint32_t, sampleBytes);
    QFETCH(bool, loads);
    const QByteArray format =
        fmtChunk(formatRecord(1, static_cast<std::uint16_t>(channels),
                              static_cast<std::uint32_t>(rate), static_cast<std::uint16_t>(bits)));
    const QByteArray head = format + "data" + le32(sampleBytes);
    const auto riffSize = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(4 + head.size() + std::uint64_t{sampleBytes}, 0xFFFFFFFF));
    const QString path =
        writeFile(dir_, QStringLiteral("long.wav"), riff(head, riffSize, "RIFF", "WAVE"));
    QVERIFY(QFile::resize(path, QFileInfo(path).size() + sampleBytes));
    FakeWaveOut device;
    game::QtSoundUi ui;
    sound::WaveSound sound(device, ui);

    QCOMPARE(sound.LoadWave(path.toStdString()), loads);
    // The length read from the headers alone knows the same limits.
    QCOMPARE(sound::playingTimeOf(QFile::encodeName(path).toStdString()).has_value(), loads);

    if (loads) {
        QCOMPARE(sound.waveHeader().dwBufferLength, sampleBytes);
        QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    } else {
        QVERIFY(sound.waveData().empty());
        QCOMPARE(recorder_->messages(),
                 QList<ShownMessage>({{kNoWaveData, kRiffError, MessageIcon::Stop}}));
    }
}

// The record takes the fmt chunk's first bytes, at most 16; the rest of it is zero even when an
// earlier file filled it.
void TstWaveFiles::formatRecordCopy_data() {
    QTest::addColumn<int>("chunkSize");
    for (int size : {14, 15, 16, 18, 40}) {
        QTest::addRow("fmt size %d", size) << size;
    }
}

void TstWaveFiles::formatRecordCopy() {
    QFETCH(int, chunkSize);
    const QByteArray record = formatRecord(1, 1, 22050, 8);
    const QByteArray fmtBody = (record + pattern(chunkSize)).left(chunkSize);
    FakeWaveOut device;
    game::QtSoundUi ui;
    sound::WaveSound sound(device, ui);
    const QByteArray earlier = riff(fmtChunk(pattern(16)) + chunk("data", pattern(8)));
    sound.LoadWave(writeFile(dir_, QStringLiteral("earlier.wav"), earlier).toStdString());

    sound.LoadWave(writeFile(dir_, QStringLiteral("sound.wav"),
                             riff(fmtChunk(fmtBody) + chunk("data", pattern(8))))
                       .toStdString());

    const auto& bytes = sound.waveFormat().bytes;
    const QByteArray expected = (record.left(chunkSize) + QByteArray(16, '\0')).left(16);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), 16), expected);
}

void TstWaveFiles::fileThatCannotBeOpened_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("asNobody");
    const QString missing = QDir(dir_.path()).filePath(QStringLiteral("missing.wav"));
    QTest::newRow("missing file") << missing << false;
    QTest::newRow("empty name") << QString() << false;
    QTest::newRow("game sound found nowhere")
        << QStringLiteral("c:\\windows\\nowhere.wav") << false;
    QTest::newRow("directory") << dir_.path() << false;
    const QString pipe = QDir(dir_.path()).filePath(QStringLiteral("pipe.wav"));
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    QTest::newRow("named pipe without a writer") << pipe << false;
    const QString locked = writeFile(dir_, QStringLiteral("locked.wav"), baseWave(pattern(8)));
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QTest::newRow("unreadable file") << locked << true;
}

void TstWaveFiles::fileThatCannotBeOpened() {
    QFETCH(QString, path);
    QFETCH(bool, asNobody);
    FakeWaveOut device;
    game::QtSoundUi ui;
    sound::WaveSound sound(device, ui);
    {
        std::optional<ActingAsNobody> nobody;
        if (asNobody) {
            nobody.emplace();
            QVERIFY(::geteuid() != 0);
        }
        QVERIFY(!sound.LoadWave(path.toStdString()));
    }
    QCOMPARE(recorder_->messages(),
             QList<ShownMessage>({{kCannotOpen, kRiffError, MessageIcon::Stop}}));
}

QTEST_MAIN(TstWaveFiles)
#include "tst_wavefiles.moc"
