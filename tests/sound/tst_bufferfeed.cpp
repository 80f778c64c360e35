// Tests of BufferFeed: whole frames only, silence after the samples, and the call that says heard.
#include <QtTest>

#include "sound/bufferfeed.h"
#include "wavbytes.h"

using sound::BufferFeed;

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
    QTest::addColumn<int>("heardOnCall");

    // The buffer holding the last sample, one whole buffer of silence, then the call that says
    // heard.
    QTest::newRow("ends inside a buffer") << 1000 << 2 << 256 << 1000 << 4 + 2;
    QTest::newRow("ends with a buffer") << 1024 << 2 << 256 << 1024 << 4 + 2;
    QTest::newRow("one sample") << 2 << 2 << 256 << 2 << 1 + 2;
    QTest::newRow("partial last frame dropped") << 1003 << 4 << 256 << 1000 << 4 + 2;
    QTest::newRow("less than a frame") << 3 << 4 << 256 << 0 << 0 + 2;
    QTest::newRow("zero frame size plays nothing") << 100 << 0 << 256 << 0 << 0 + 2;
}

void TstBufferFeed::feed() {
    QFETCH(int, bytes);
    QFETCH(int, frameBytes);
    QFETCH(int, bufferBytes);
    QFETCH(int, playedBytes);
    QFETCH(int, heardOnCall);
    const QByteArray samples = soundtest::pattern(bytes);
    const std::uint8_t silence = 0x80;
    BufferFeed feed;
    feed.start(reinterpret_cast<const std::uint8_t*>(samples.constData()),
               static_cast<std::size_t>(bytes), static_cast<std::size_t>(frameBytes));

    QByteArray out;
    int heardAt = 0;
    for (int call = 1; call <= heardOnCall + 2; ++call) {
        QByteArray buffer(bufferBytes, '\0');
        if (feed.fill(reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size(), silence)) {
            QCOMPARE(heardAt, 0);
            heardAt = call;
        }
        out += buffer;
    }

    QCOMPARE(heardAt, heardOnCall);
    QVERIFY(!feed.active());
    QCOMPARE(out.left(playedBytes), samples.left(playedBytes));
    QCOMPARE(out.mid(playedBytes),
             QByteArray(out.size() - playedBytes, static_cast<char>(silence)));
}

// A feed stopped before its end (a reset) hands over silence and never reports heard.
void TstBufferFeed::stoppedFeedStaysSilent() {
    const QByteArray samples = soundtest::pattern(1000);
    BufferFeed feed;
    feed.start(reinterpret_cast<const std::uint8_t*>(samples.constData()), 1000, 1);
    std::uint8_t buffer[64];
    QVERIFY(!feed.fill(buffer, sizeof buffer, 0));
    feed.stop();
    for (int call = 0; call < 40; ++call) {
        QVERIFY(!feed.fill(buffer, sizeof buffer, 0));
        QCOMPARE(std::count(std::begin(buffer), std::end(buffer), 0), 64);
    }
}

QTEST_APPLESS_MAIN(TstBufferFeed)
#include "tst_bufferfeed.moc"
