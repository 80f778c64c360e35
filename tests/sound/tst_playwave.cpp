// Tests of PlayWave on a fake device: every failure with its message and what follows it, the
// wait for the done bit, the stalled device and the refusals.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <thread>

#include "fakewaveout.h"
#include "game/qtsoundui.h"
#include "services/messagebox.h"
#include "sound/wavesound.h"
#include "wavbytes.h"

using namespace testsupport;
using services::MessageIcon;
using services::ShownMessage;
using Call = FakeWaveOut::Call;

namespace {

const QString kWaveError = QStringLiteral("Wave Error");

// The calls of one play, as a line of text that shows well in a failed comparison.
QString callNames(const std::vector<Call>& calls) {
    static const QMap<Call, QString> names = {
        {Call::Query, "query"}, {Call::Open, "open"},   {Call::Prepare, "prepare"},
        {Call::Write, "write"}, {Call::Reset, "reset"}, {Call::Unprepare, "unprepare"},
        {Call::Close, "close"}};
    QStringList line;
    for (Call call : calls) {
        if (call != Call::Query) {
            line << names.value(call);
        }
    }
    return line.join(QLatin1Char(' '));
}

}  // namespace

class TstPlayWave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void deviceFailure_data();
    void deviceFailure();
    void throwingDevice_data();
    void throwingDevice();
    void stalledDeviceIsGivenUp();
    void doneFromAnotherThreadEndsTheWait();
    void reentryDuringTheWaitIsRefused();
    void playWithoutLoadIsRefused();
    void realMessageBox();

private:
    QTemporaryDir dir_;
    std::string soundFile_;
    std::unique_ptr<services::MessageRecorder> recorder_;
    std::unique_ptr<FakeWaveOut> device_;
};

void TstPlayWave::initTestCase() {
    // 0.1 s at 8000 Hz.
    soundFile_ = writeFile(dir_, QStringLiteral("sound.wav"), baseWave(pattern(800))).toStdString();
}

void TstPlayWave::init() {
    recorder_ = std::make_unique<services::MessageRecorder>();
    device_ = std::make_unique<FakeWaveOut>();
}

void TstPlayWave::cleanup() {
    recorder_.reset();
}

void TstPlayWave::deviceFailure_data() {
    QTest::addColumn<std::optional<Call>>("failing");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QList<ShownMessage>>("messages");

    QTest::newRow("none") << std::optional<Call>() << "open prepare write unprepare close"
                          << QList<ShownMessage>();
    QTest::newRow("open") << std::optional(Call::Open) << "open"
                          << QList<ShownMessage>(
                                 {{"Unable to Open Wave Device", kWaveError, MessageIcon::Stop}});
    // The one message of the module without an icon.
    QTest::newRow("prepare") << std::optional(Call::Prepare) << "open prepare close"
                             << QList<ShownMessage>({{"Unable to Prepare Wave Header", kWaveError,
                                                      MessageIcon::None}});
    // A failed write passes silently and is not waited for (the device never finishes here, so a
    // wait would end in a reset).
    QTest::newRow("write") << std::optional(Call::Write) << "open prepare write unprepare close"
                           << QList<ShownMessage>();
    QTest::newRow("unprepare") << std::optional(Call::Unprepare)
                               << "open prepare write unprepare close"
                               << QList<ShownMessage>({{"Unable to Unprepare Wave Header",
                                                        kWaveError, MessageIcon::Stop}});
    QTest::newRow("close") << std::optional(Call::Close) << "open prepare write unprepare close"
                           << QList<ShownMessage>(
                                  {{"Unable to Close Wave Device", kWaveError, MessageIcon::Stop}});
}

void TstPlayWave::deviceFailure() {
    QFETCH(std::optional<Call>, failing);
    QFETCH(QString, calls);
    QFETCH(QList<ShownMessage>, messages);
    if (failing) {
        device_->failOn(*failing);
        device_->setFinishOnWrite(*failing != Call::Write);
    }
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    QVERIFY(sound.LoadWave(soundFile_));

    sound.PlayWave();

    QCOMPARE(callNames(device_->calls()), calls);
    QCOMPARE(recorder_->messages(), messages);
    QCOMPARE(sound.waveData().size(), std::size_t{1});
    QCOMPARE(sound.waveHeader().dwFlags.load() & sound::WaveHdr::InQueue, 0u);
}

// A device call that throws (a lock or a thread that cannot be had) reaches neither the caller nor
// the event loop: a load fails as a read that could not be done, and a play stops and closes the
// device, which then no longer reads the samples, and releases them.
void TstPlayWave::throwingDevice_data() {
    QTest::addColumn<Call>("throwing");
    QTest::addColumn<QString>("calls");  // of the play
    QTest::addColumn<QList<ShownMessage>>("messages");

    QTest::newRow("query") << Call::Query << ""
                           << QList<ShownMessage>({{"Couldn't read wave data.", "RIFF File Error",
                                                    MessageIcon::Stop}});
    QTest::newRow("open") << Call::Open << "open reset unprepare close" << QList<ShownMessage>();
    QTest::newRow("prepare") << Call::Prepare << "open prepare reset unprepare close"
                             << QList<ShownMessage>();
    QTest::newRow("write") << Call::Write << "open prepare write reset unprepare close"
                           << QList<ShownMessage>();
    QTest::newRow("close") << Call::Close
                           << "open prepare write unprepare close reset unprepare close"
                           << QList<ShownMessage>();
}

void TstPlayWave::throwingDevice() {
    QFETCH(Call, throwing);
    QFETCH(QString, calls);
    QFETCH(QList<ShownMessage>, messages);
    device_->throwOn(throwing);
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);

    if (sound.LoadWave(soundFile_)) {
        sound.PlayWave();
        QCOMPARE(sound.waveData().size(), std::size_t{1});
    }

    QCOMPARE(callNames(device_->calls()), calls);
    QCOMPARE(recorder_->messages(), messages);
    QCOMPARE(sound.waveHeader().dwFlags.load(), 0u);
}

// A device that never sets the done bit: the wait ends once the sound's length (100 ms) and the
// margin have passed, the device is reset so that it lets go of the samples, and the play ends as
// after a failed write, without a message. The margin is shortened from its 3 s.
void TstPlayWave::stalledDeviceIsGivenUp() {
    device_->setFinishOnWrite(false);
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    sound.setHeardMargin(std::chrono::milliseconds(200));
    QVERIFY(sound.LoadWave(soundFile_));
    QElapsedTimer clock;
    clock.start();

    sound.PlayWave();

    // The sound's 100 ms and the margin's 200 ms, less the millisecond the wait's timer rounds off.
    QCOMPARE_GE(clock.elapsed(), 299);
    QCOMPARE(callNames(device_->calls()), "open prepare write reset unprepare close");
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    QCOMPARE(sound.waveData().size(), std::size_t{1});
}

// The done bit comes from the device's own thread; its wake ends the wait without a reset.
void TstPlayWave::doneFromAnotherThreadEndsTheWait() {
    device_->setFinishOnWrite(false);
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    QVERIFY(sound.LoadWave(soundFile_));
    std::thread audio([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        device_->finish();
    });

    sound.PlayWave();
    audio.join();

    QCOMPARE(callNames(device_->calls()), "open prepare write unprepare close");
}

// A handler run during the wait that loads or plays a sound is refused and changes nothing: the
// samples in use stay, and the device sees no second play.
void TstPlayWave::reentryDuringTheWaitIsRefused() {
    device_->setFinishOnWrite(false);
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    QVERIFY(sound.LoadWave(soundFile_));
    const std::uint8_t* samples = sound.waveData().data();
    bool nestedLoad = true;
    QTimer::singleShot(0, [&] {
        nestedLoad = sound.LoadWave(soundFile_);
        sound.PlayWave();
        QCOMPARE(sound.waveData().data(), samples);
        QCOMPARE(sound.waveData().size(), std::size_t{800});
        device_->finish();
    });

    sound.PlayWave();

    QVERIFY(!nestedLoad);
    QCOMPARE(callNames(device_->calls()), "open prepare write unprepare close");
    QCOMPARE(recorder_->messages(), QList<ShownMessage>());
    QCOMPARE(sound.waveData().size(), std::size_t{1});
}

// Every play needs a load of its own: a second play, or a play after a failed load, would hand
// released samples to the device; it does nothing.
void TstPlayWave::playWithoutLoadIsRefused() {
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    sound.PlayWave();
    QVERIFY(sound.LoadWave(soundFile_));
    sound.PlayWave();
    sound.PlayWave();
    QVERIFY(!sound.LoadWave(writeFile(dir_, QStringLiteral("bad.wav"), "RIFF").toStdString()));
    sound.PlayWave();

    QCOMPARE(callNames(device_->calls()), "open prepare write unprepare close");
}

// Without a recorder the message is a real modal box, with the stop icon, closed by its OK.
void TstPlayWave::realMessageBox() {
    recorder_.reset();
    game::QtSoundUi ui;
    sound::WaveSound sound(*device_, ui);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answer.stop();
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();

    QVERIFY(!sound.LoadWave(QDir(dir_.path()).filePath("missing.wav").toStdString()));

    QCOMPARE(text, QStringLiteral("Couldn't open file."));
    QCOMPARE(title, QStringLiteral("RIFF File Error"));
    QCOMPARE(icon, QMessageBox::Critical);
}

QTEST_MAIN(TstPlayWave)
#include "tst_playwave.moc"
