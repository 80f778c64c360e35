// Tests of the game's sound effects on a fake device and a clock that jumps: each failure told
// once, the device tried once a game, and a sound not heard still taking its time.
#include <QtTest>

#include <chrono>

#include "fakewaveout.h"
#include "recordingsoundui.h"
#include "sound/soundeffects.h"
#include "wavbytes.h"

using namespace testsupport;
using namespace std::chrono_literals;
using Call = FakeWaveOut::Call;
using Pauses = std::vector<std::chrono::nanoseconds>;

namespace {

// 800 samples of 8-bit mono at 8000 Hz: 100 ms, told apart from the 200 ms of a sound that
// cannot be read.
const QByteArray kGoodSound = baseWave(pattern(800));
// Kept in step with kGoodSound by hand: nothing derives it from the samples, and the expected
// pauses below are built from it.
constexpr auto kGoodLength = 100ms;

// How a sound fails, and the message that tells it.
enum class Failure {
    None,
    FileMissing,
    NotAWaveFile,
    NoFmtChunk,
    EmptyFmtChunk,
    FormatNotSupported,
    NoDataChunk,
    EmptyDataChunk,
    // From here on the fault lies in the device: the file is kGoodSound, and deviceCallFor() names
    // the call that is made to fail.
    DeviceOpen,
    HeaderPrepare,
    HeaderUnprepare,
    DeviceClose,
};

// The file's content for a failure. Device failures and None end in the default, a good sound, so
// that nothing but the device can go wrong. FileMissing would get there too, but arrange() writes
// no file for it.
QByteArray fileFor(Failure failure) {
    switch (failure) {
        case Failure::NotAWaveFile:
            return "not a wave file";
        case Failure::NoFmtChunk:
            return riff(chunk("data", pattern(800)));
        case Failure::EmptyFmtChunk:
            return riff(chunk("fmt ", QByteArray()) + chunk("data", pattern(800)));
        case Failure::FormatNotSupported:
            // Format tag 2 is not PCM, whose tag is 1. The chunks are otherwise whole, so the play
            // gets as far as the format being refused.
            return riff(chunk("fmt ", formatRecord(2, 1, 8000, 8)) + chunk("data", pattern(800)));
        case Failure::NoDataChunk:
            return riff(chunk("fmt ", formatRecord(1, 1, 8000, 8)));
        case Failure::EmptyDataChunk:
            // Unlike NoDataChunk, the data chunk is there but holds no bytes, which is told with a
            // message of its own.
            return baseWave(QByteArray());
        default:
            return kGoodSound;
    }
}

// The device call that has to fail, or nullopt when the failure is in the file or there is none;
// callers then leave the device as it is.
std::optional<Call> deviceCallFor(Failure failure) {
    switch (failure) {
        case Failure::DeviceOpen:
            return Call::Open;
        case Failure::HeaderPrepare:
            return Call::Prepare;
        case Failure::HeaderUnprepare:
            return Call::Unprepare;
        case Failure::DeviceClose:
            return Call::Close;
        default:
            return std::nullopt;
    }
}

int countOf(const std::vector<Call>& calls, Call call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace

// Lets a Failure be stored in a QVariant, as the test data columns need. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)

class TstSoundEffects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachFailureIsToldOnce_data();
    void eachFailureIsToldOnce();
    void eachSoundHasItsOwnMessages();
    void deviceIsTriedOnceAGame();
    void soundNotHeardKeepsItsTime_data();
    void soundNotHeardKeepsItsTime();
    void soundOffPlaysNothingAndTellsNothing();

private:
    // Makes `path` fail as `failure` says, on the file and on the device.
    void arrange(const QString& path, Failure failure);
    std::vector<std::string> texts() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FakeWaveOut> device_;
    std::unique_ptr<RecordingSoundUi> ui_;
    // Works on *device_ and *ui_, so it is declared after them: members are destroyed in reverse
    // order, and this one has to go first.
    std::unique_ptr<sound::SoundEffects> sounds_;
};

// Qt Test runs this before each test function and again before each data row, so no row inherits
// told messages, a game already given up as silent, or files from the row before.
void TstSoundEffects::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    device_ = std::make_unique<FakeWaveOut>();
    ui_ = std::make_unique<RecordingSoundUi>();
    sounds_ = std::make_unique<sound::SoundEffects>(*device_, *ui_);
}

// The reverse of the order in init(): the sounds go before the device and the messages they refer
// to.
void TstSoundEffects::cleanup() {
    sounds_.reset();
    ui_.reset();
    device_.reset();
    dir_.reset();
}

// Can be called again within a test to change the failure: the earlier device failure and the
// earlier file are both cleared first, so one failure at a time is in force.
void TstSoundEffects::arrange(const QString& path, Failure failure) {
    device_->clearFailures();
    // For FileMissing this is all that is done to the file. On a first call there is nothing to
    // remove, so the result is not checked.
    QFile::remove(path);
    if (failure != Failure::FileMissing) {
        // The file object ends with this block, which flushes and closes it before a play reads
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileFor(failure));
    }
    if (const std::optional<Call> call = deviceCallFor(failure)) {
        device_->failOn(*call);
    }
}

// The texts of all messages so far, oldest first. The tests do not clear them between plays, so
// each expected list is the whole history of the test.
std::vector<std::string> TstSoundEffects::texts() const {
    std::vector<std::string> texts;
    for (const RecordingSoundUi::Message& message : ui_->messages()) {
        texts.push_back(message.text);
    }
    return texts;
}

void TstSoundEffects::eachFailureIsToldOnce_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<std::string>("message");
    // The literal is wrapped because a plain one would be stored as a QString, which does not
    // match the std::string column.
    QTest::newRow("file missing") << Failure::FileMissing << std::string("Couldn't open file.");
    QTest::newRow("not a wave file")
        << Failure::NotAWaveFile << std::string("Couldn't find WAVE parent chunk.");
    QTest::newRow("no fmt chunk") << Failure::NoFmtChunk << std::string("Couldn't find fmt chunk.");
    QTest::newRow("empty fmt chunk")
        << Failure::EmptyFmtChunk << std::string("Couldn't read wave format record.");
    QTest::newRow("format not supported")
        << Failure::FormatNotSupported << std::string("Format not supported by Wave device.");
    QTest::newRow("no data chunk")
        << Failure::NoDataChunk << std::string("Couldn't find data chunk.");
    QTest::newRow("empty data chunk")
        << Failure::EmptyDataChunk << std::string("Couldn't read wave data.");
    QTest::newRow("device cannot be opened")
        << Failure::DeviceOpen << std::string("Unable to Open Wave Device");
    QTest::newRow("header cannot be prepared")
        << Failure::HeaderPrepare << std::string("Unable to Prepare Wave Header");
    QTest::newRow("header cannot be unprepared")
        << Failure::HeaderUnprepare << std::string("Unable to Unprepare Wave Header");
    QTest::newRow("device cannot be closed")
        << Failure::DeviceClose << std::string("Unable to Close Wave Device");
}

// The first time shows the box; the same failure again shows none; a different failure of the
// same sound shows its box; after the sound has played without a failure, the first failure is
// shown again.
void TstSoundEffects::eachFailureIsToldOnce() {
    QFETCH(Failure, failure);
    QFETCH(std::string, message);
    const std::string path = dir_->filePath(QStringLiteral("sound.wav")).toStdString();
    // The second failure has to differ from the first, or its message would rightly be held back.
    // EmptyDataChunk serves for every row but its own, which takes NotAWaveFile.
    const Failure other =
        failure == Failure::EmptyDataChunk ? Failure::NotAWaveFile : Failure::EmptyDataChunk;
    const std::string otherMessage = other == Failure::EmptyDataChunk
                                         ? "Couldn't read wave data."
                                         : "Couldn't find WAVE parent chunk.";

    arrange(QString::fromStdString(path), failure);
    sounds_->play(path);
    QCOMPARE(texts(), std::vector<std::string>{message});

    // A new game makes the DeviceOpen row ask the device again. Without it the second play would
    // be silent because the device was not tried, and would not show that the repeated message is
    // held back.
    sounds_->newGame();
    sounds_->play(path);
    QCOMPARE(texts(), std::vector<std::string>{message});

    arrange(QString::fromStdString(path), other);
    sounds_->newGame();
    sounds_->play(path);
    QCOMPARE(texts(), (std::vector<std::string>{message, otherMessage}));

    arrange(QString::fromStdString(path), Failure::None);
    // Earlier plays may already have written a buffer, for instance when the failure is in
    // unpreparing or closing; cleared, the count of 1 below belongs to the next play alone.
    device_->clearWritten();
    sounds_->newGame();
    sounds_->play(path);
    QCOMPARE(device_->written().size(), 1);
    QCOMPARE(texts().size(), std::size_t{2});

    arrange(QString::fromStdString(path), failure);
    sounds_->newGame();
    sounds_->play(path);
    QCOMPARE(texts(), (std::vector<std::string>{message, otherMessage, message}));
}

// The same failure of another sound is that sound's news: it is told. A sound that plays well
// makes only its own messages new again: another sound's failure stays told.
void TstSoundEffects::eachSoundHasItsOwnMessages() {
    const std::string ball = dir_->filePath(QStringLiteral("ball.wav")).toStdString();
    const std::string win = dir_->filePath(QStringLiteral("win.wav")).toStdString();
    const std::string good = writeFile(*dir_, QStringLiteral("good.wav"), kGoodSound).toStdString();
    sounds_->play(ball);
    sounds_->play(ball);
    sounds_->play(win);
    sounds_->play(good);
    sounds_->play(ball);
    QCOMPARE(texts(), (std::vector<std::string>{"Couldn't open file.", "Couldn't open file."}));
    QCOMPARE(device_->written().size(), 1);
}

// A device that cannot be opened is not asked again in the same game: the rest of the game is
// silent, with every sound taking its time. The next game asks once more, quietly, and uses the
// device when it is back.
void TstSoundEffects::deviceIsTriedOnceAGame() {
    const QString path = dir_->filePath(QStringLiteral("ball.wav"));
    arrange(path, Failure::DeviceOpen);
    for (int ball = 1; ball <= 20; ++ball) {
        sounds_->play(path.toStdString());
    }
    QCOMPARE(countOf(device_->calls(), Call::Open), 1);
    QCOMPARE(texts(), std::vector<std::string>{"Unable to Open Wave Device"});
    // Parentheses make twenty copies of 100 ms. The play whose open failed is among them: it
    // pauses like the nineteen that did not ask the device.
    QCOMPARE(ui_->pauses(), Pauses(20, kGoodLength));

    sounds_->newGame();
    sounds_->play(path.toStdString());
    sounds_->play(path.toStdString());
    // Two plays in the second game add a single open, and the message count stays at 1 because the
    // same failure was told in the first game.
    QCOMPARE(countOf(device_->calls(), Call::Open), 2);
    QCOMPARE(texts().size(), std::size_t{1});

    device_->clearFailures();
    sounds_->newGame();
    sounds_->play(path.toStdString());
    QCOMPARE(countOf(device_->calls(), Call::Open), 3);
    QCOMPARE(device_->written().size(), 1);
    // 20 pauses from the first game and 2 from the second. The play in the third game adds none,
    // since the device plays it.
    QCOMPARE(ui_->pauses().size(), std::size_t{22});
}

void TstSoundEffects::soundNotHeardKeepsItsTime_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("sparseBytes");  // zero bytes added to the end of the file
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<std::chrono::nanoseconds>("pause");
    const QString ball = QStringLiteral("Balldrop.wav");
    const QString smallWin = QStringLiteral("change.wav");
    const QString bigWin = QStringLiteral("chunk.wav");
    const QString other = QStringLiteral("sound.wav");
    const QByteArray cutShort =
        riff(chunk("fmt ", formatRecord(1, 1, 8000, 8)) + chunk("data", pattern(400), 8000, false));
    // A wave file whose data chunk of `bytes` is left to the sparse zero bytes of the row.
    const auto sparseWave = [](const QByteArray& record, std::uint32_t bytes) {
        const QByteArray chunks = chunk("fmt ", record) + chunk("data", QByteArray(), bytes, false);
        return riff(chunks, static_cast<std::uint32_t>(4 + chunks.size()) + bytes, "RIFF", "WAVE");
    };
    // Ten seconds of 24-bit stereo, which the device does not play, and 25 minutes of 1 Hz.
    const QByteArray tenSeconds24 = sparseWave(formatRecord(1, 2, 8000, 24), 480000);
    const QByteArray minutes1Hz =
        riff(chunk("fmt ", formatRecord(1, 1, 1, 8)) + chunk("data", pattern(1500)));

    // Without a device, or with sound off, a sound keeps its file's own length.
    QTest::newRow("no device: the sound's length")
        << ball << kGoodSound << qint64{0} << Failure::DeviceOpen << true
        << std::chrono::nanoseconds(kGoodLength);
    QTest::newRow("no device, data cut short: the bytes present")
        << ball << cutShort << qint64{0} << Failure::DeviceOpen << true
        << std::chrono::nanoseconds(50ms);
    QTest::newRow("sound off, data cut short: the bytes present, not the declared size")
        << ball << cutShort << qint64{0} << Failure::None << false
        << std::chrono::nanoseconds(50ms);
    QTest::newRow("sound off, no wave file: the shipped big win's 1.3 s")
        << bigWin << QByteArray("not a wave file") << qint64{0} << Failure::None << false
        << std::chrono::nanoseconds(1300ms);

    // A sound refused for its file or by the device takes the shipped sound's length.
    QTest::newRow("1 Hz ball sound of 25 minutes: the shipped ball's 200 ms")
        << ball << minutes1Hz << qint64{0} << Failure::None << true
        << std::chrono::nanoseconds(200ms);
    QTest::newRow("24-bit ball sound of 10 s: 200 ms")
        << ball << tenSeconds24 << qint64{480000} << Failure::None << true
        << std::chrono::nanoseconds(200ms);
    QTest::newRow("24-bit small win: the shipped small win's 550 ms")
        << smallWin << tenSeconds24 << qint64{480000} << Failure::None << true
        << std::chrono::nanoseconds(550ms);
    QTest::newRow("a header that cannot be prepared, big win: the shipped 1.3 s")
        << bigWin << kGoodSound << qint64{0} << Failure::HeaderPrepare << true
        << std::chrono::nanoseconds(1300ms);
    QTest::newRow("big win missing: 1.3 s")
        << bigWin << QByteArray() << qint64{0} << Failure::FileMissing << true
        << std::chrono::nanoseconds(1300ms);
    QTest::newRow("no samples, small win: 550 ms")
        << smallWin << baseWave(QByteArray()) << qint64{0} << Failure::None << true
        << std::chrono::nanoseconds(550ms);
    // A name the game does not ship takes the ball's, the sound played most.
    QTest::newRow("another name, no wave file: 200 ms")
        << other << QByteArray("not a wave file") << qint64{0} << Failure::None << true
        << std::chrono::nanoseconds(200ms);
    QTest::newRow("another name, no rate: 200 ms")
        << other << riff(chunk("fmt ", formatRecord(1, 1, 0, 8)) + chunk("data", pattern(800)))
        << qint64{0} << Failure::None << true << std::chrono::nanoseconds(200ms);
    QTest::newRow("another name, 58 hours, refused as too long: 200 ms")
        << other << sparseWave(formatRecord(1, 1, 1001, 8), 200u << 20) << qint64{200} * 1024 * 1024
        << Failure::None << true << std::chrono::nanoseconds(200ms);
}

void TstSoundEffects::soundNotHeardKeepsItsTime() {
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(qint64, sparseBytes);
    QFETCH(Failure, failure);
    QFETCH(bool, soundOn);
    QFETCH(std::chrono::nanoseconds, pause);
    const QString path = dir_->filePath(name);
    if (failure != Failure::FileMissing) {
        writeFile(*dir_, name, file);
        QVERIFY(QFile::resize(path, file.size() + sparseBytes));
    }
    if (const std::optional<Call> call = deviceCallFor(failure)) {
        device_->failOn(*call);
    }
    sounds_->setSoundOn(soundOn);
    sounds_->play(path.toStdString());
    QCOMPARE(ui_->pauses(), Pauses{pause});
    QVERIFY(device_->written().isEmpty());
}

// Switched off, no sound is loaded or played and no message can come, not even for a sound that
// is missing; every sound takes its time. Switched on again, the sounds play.
void TstSoundEffects::soundOffPlaysNothingAndTellsNothing() {
    const QString good = writeFile(*dir_, QStringLiteral("good.wav"), kGoodSound);
    const QString missing = dir_->filePath(QStringLiteral("missing.wav"));
    sounds_->setSoundOn(false);
    sounds_->play(good.toStdString());
    sounds_->play(missing.toStdString());
    QVERIFY(device_->calls().empty());
    QVERIFY(ui_->messages().empty());
    // Even when off, the good sound takes the length found in its file, while the missing one,
    // which has none, takes 200 ms.
    QCOMPARE(ui_->pauses(), (Pauses{kGoodLength, 200ms}));

    sounds_->setSoundOn(true);
    sounds_->play(good.toStdString());
    // The sound plays without a newGame() in between: switching on takes effect within the same
    // game.
    QCOMPARE(device_->written().size(), 1);
}

// Runs on a QCoreApplication, which needs no display; messages and pauses go to the recording ui_.
QTEST_GUILESS_MAIN(TstSoundEffects)
#include "tst_soundeffects.moc"
