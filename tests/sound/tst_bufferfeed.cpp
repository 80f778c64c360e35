// Tests of BufferFeed: whole frames only, silence after the samples, and when they are heard.
#include <QtTest>

#include "sound/bufferfeed.h"
#include "wavbytes.h"

using sound::BufferFeed;
using namespace std::chrono_literals;

class TstBufferFeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void feed_data();
    void feed();
    void stoppedFeedStaysSilent();
};

void TstBufferFeed::feed_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("frameBytes");
    QTest::addColumn<int>("bufferBytes");
    QTest::addColumn<int>("playedBytes");
    QTest::addColumn<int>("lastCall");     // the call that hands over the last sample
    QTest::addColumn<int>("lastFrames");   // the frames of samples in it
    QTest::addColumn<int>("heardOnCall");  // the first call at or after the heard moment

    // At 1000 frames a second, calls a buffer apart: a buffer of 128 frames lasts 128 ms. The
    // last samples are heard their own frames after the call that hands them over, which the
    // call after it has passed.
    QTest::newRow("ends inside a buffer") << 1000 << 2 << 256 << 1000 << 4 << 116 << 5;
    QTest::newRow("ends with a buffer") << 1024 << 2 << 256 << 1024 << 4 << 128 << 5;
    QTest::newRow("one sample") << 2 << 2 << 256 << 2 << 1 << 1 << 2;
    QTest::newRow("partial last frame dropped") << 1003 << 4 << 256 << 1000 << 4 << 58 << 5;
    // Nothing to play: heard at once, at the first call.
    QTest::newRow("less than a frame") << 3 << 4 << 256 << 0 << 1 << 0 << 1;
    QTest::newRow("zero frame size plays nothing") << 100 << 0 << 256 << 0 << 1 << 0 << 1;
}

// Played once with fill() alone, as a device without a clock of its own would, and once with
// heardBy() asked just before and at the heard moment, as one with a clock would. Never is a feed
// heard before the call that hands over its last sample, nor before that sample's own time has
// passed since: whatever is handed over next comes after it.
void TstBufferFeed::feed() {
    QFETCH(int, bytes);
    QFETCH(int, frameBytes);
    QFETCH(int, bufferBytes);
    QFETCH(int, playedBytes);
    QFETCH(int, lastCall);
    QFETCH(int, lastFrames);
    QFETCH(int, heardOnCall);
    const QByteArray samples = testsupport::pattern(bytes);
    const std::uint8_t silence = 0x80;
    const auto interval =
        std::chrono::milliseconds(frameBytes == 0 ? 10 : bufferBytes / frameBytes);
    const auto callAt = [interval](int call) {
        return BufferFeed::Clock::time_point{} + call * interval;
    };

    for (const bool askHeardBy : {false, true}) {
        BufferFeed feed;
        feed.start(reinterpret_cast<const std::uint8_t*>(samples.constData()),
                   static_cast<std::size_t>(bytes), static_cast<std::size_t>(frameBytes), 1000);
        QByteArray out;
        int heardAt = 0;
        for (int call = 1; call <= heardOnCall + 2; ++call) {
            QByteArray buffer(bufferBytes, '\0');
            const bool heard = feed.fill(reinterpret_cast<std::uint8_t*>(buffer.data()),
                                         buffer.size(), silence, callAt(call));
            out += buffer;
            QCOMPARE(feed.heardAt().has_value(), call >= lastCall);
            if (call == lastCall) {
                const auto expected = callAt(call) + std::chrono::milliseconds(lastFrames);
                QCOMPARE(feed.heardAt()->time_since_epoch(), expected.time_since_epoch());
                if (askHeardBy && !heard) {
                    QVERIFY(!feed.heardBy(expected - 1ns));
                    QVERIFY(feed.heardBy(expected));
                    heardAt = call;
                }
            }
            if (heard) {
                QCOMPARE(heardAt, 0);
                heardAt = call;
            }
        }
        QCOMPARE(heardAt, askHeardBy ? lastCall : heardOnCall);
        QVERIFY(!feed.active());
        QVERIFY(!feed.heardBy(callAt(heardOnCall + 10)));
        QCOMPARE(out.left(playedBytes), samples.left(playedBytes));
        QCOMPARE(out.mid(playedBytes),
                 QByteArray(out.size() - playedBytes, static_cast<char>(silence)));
    }
}

// A feed stopped before its end (a reset) hands over silence and never reports heard.
void TstBufferFeed::stoppedFeedStaysSilent() {
    const QByteArray samples = testsupport::pattern(1000);
    BufferFeed feed;
    feed.start(reinterpret_cast<const std::uint8_t*>(samples.constData()), 1000, 1, 1000);
    std::uint8_t buffer[64];
    const BufferFeed::Clock::time_point start{};
    QVERIFY(!feed.fill(buffer, sizeof buffer, 0, start));
    feed.stop();
    for (int call = 0; call < 40; ++call) {
        QVERIFY(!feed.fill(buffer, sizeof buffer, 0, start + call * 1s));
        QCOMPARE(std::count(std::begin(buffer), std::end(buffer), 0), 64);
    }
    QVERIFY(!feed.heardBy(start + 1h));
}

QTEST_APPLESS_MAIN(TstBufferFeed)
#include "tst_bufferfeed.moc"
