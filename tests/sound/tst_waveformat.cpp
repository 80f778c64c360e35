// Tests of the device's rule for playable formats and of the playing time of a buffer.
#include <QtTest>

#include "sound/pcmwaveformat.h"
#include "wavbytes.h"

using sound::PcmWaveFormat;
using sound::SampleType;

namespace {

// Builds the record with formatRecord and copies it into a PcmWaveFormat. A blockAlign of -1 is
// passed on as it stands; the rows that leave it out get a whole frame, while the block align rows
// pass their own value.
PcmWaveFormat format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                     std::uint16_t bits, int blockAlign = -1) {
    const QByteArray record = testsupport::formatRecord(tag, channels, rate, bits, blockAlign);
    PcmWaveFormat result;
    // std::copy does not check the room at its target, so bytes must be at least as long as the
    // record.
    std::copy(record.begin(), record.end(), result.bytes.begin());
    return result;
}

}  // namespace

// Qt Test runs each test once per row of the function with the same name plus _data. The rows hold
// all the input, so no state passes between tests.
class TstWaveFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playable_data();
    void playable();
    void playingTime_data();
    void playingTime();
};

void TstWaveFormat::playable_data() {
    QTest::addColumn<PcmWaveFormat>("format");
    QTest::addColumn<SampleType>("type");

    QTest::newRow("PCM 8 bits") << format(1, 1, 8000, 8) << SampleType::Unsigned8;
    QTest::newRow("PCM 16 bits") << format(1, 2, 44100, 16) << SampleType::Signed16;
    QTest::newRow("PCM 32 bits") << format(1, 2, 48000, 32) << SampleType::Signed32;
    QTest::newRow("float 32 bits") << format(3, 2, 48000, 32) << SampleType::Float32;
    QTest::newRow("extensible 8 bits") << format(0xFFFE, 1, 8000, 8) << SampleType::Unsigned8;
    QTest::newRow("extensible 16 bits") << format(0xFFFE, 6, 48000, 16) << SampleType::Signed16;
    // The tag 0xFFFE leaves the sample encoding to an extension behind these 16 bytes, so 32 bits
    // could be integer or float here.
    QTest::newRow("extensible 32 bits") << format(0xFFFE, 2, 48000, 32) << SampleType::Unplayable;
    QTest::newRow("PCM 24 bits") << format(1, 2, 48000, 24) << SampleType::Unplayable;
    QTest::newRow("float 64 bits") << format(3, 1, 48000, 64) << SampleType::Unplayable;
    QTest::newRow("float 16 bits") << format(3, 1, 48000, 16) << SampleType::Unplayable;
    QTest::newRow("A-law") << format(6, 1, 8000, 8) << SampleType::Unplayable;
    QTest::newRow("8 channels") << format(1, 8, 44100, 16) << SampleType::Signed16;
    QTest::newRow("9 channels") << format(1, 9, 44100, 16) << SampleType::Unplayable;
    // Both rate limits are inclusive: 1000 and 384000 play, one less or one more does not.
    QTest::newRow("1000 Hz") << format(1, 1, 1000, 16) << SampleType::Signed16;
    QTest::newRow("999 Hz") << format(1, 1, 999, 16) << SampleType::Unplayable;
    QTest::newRow("384000 Hz") << format(1, 1, 384000, 16) << SampleType::Signed16;
    QTest::newRow("384001 Hz") << format(1, 1, 384001, 16) << SampleType::Unplayable;
    // The block align must equal channels times bytes per sample: 2 * 2 = 4 here, so 2 is too
    // small. In the next row a frame is 2 bytes, so 4 is too large.
    QTest::newRow("block align of a mono frame for stereo")
        << format(1, 2, 44100, 16, 2) << SampleType::Unplayable;
    QTest::newRow("block align padded to 4 for mono 16 bits")
        << format(1, 1, 44100, 16, 4) << SampleType::Unplayable;
    PcmWaveFormat wrongRate = format(1, 2, 44100, 16);
    wrongRate.bytes[8] = 1;  // the average bytes per second is informative only
    QTest::newRow("wrong average bytes per second") << wrongRate << SampleType::Signed16;
}

void TstWaveFormat::playable() {
    QFETCH(PcmWaveFormat, format);
    QFETCH(SampleType, type);
    QCOMPARE(sound::playableSampleType(format), type);
}

void TstWaveFormat::playingTime_data() {
    QTest::addColumn<PcmWaveFormat>("format");
    QTest::addColumn<std::uint32_t>("bytes");
    QTest::addColumn<qint64>("nanoseconds");

    QTest::newRow("0.1 s of 8-bit mono") << format(1, 1, 8000, 8) << 800u << qint64(100'000'000);
    // A frame is 4 bytes, so 4003 bytes hold 1000 whole frames and 3 spare bytes: exactly one
    // second at 1000 Hz.
    QTest::newRow("a partial frame does not count")
        << format(1, 2, 1000, 16) << 4003u << qint64(1'000'000'000);
    // 4294967295 one-byte frames at 1000 Hz last 4294967.295 s, a count of nanoseconds that needs
    // 64 bits.
    QTest::newRow("largest buffer at the lowest rate")
        << format(1, 1, 1000, 8) << 0xFFFFFFFFu << qint64(4'294'967'295'000'000);
    // A zero block align or rate would be a divisor; both rows expect a time of zero instead.
    QTest::newRow("no frame size") << format(1, 1, 8000, 8, 0) << 800u << qint64(0);
    QTest::newRow("no rate") << format(1, 1, 0, 8) << 800u << qint64(0);
}

void TstWaveFormat::playingTime() {
    QFETCH(PcmWaveFormat, format);
    QFETCH(std::uint32_t, bytes);
    QFETCH(qint64, nanoseconds);
    // QCOMPARE wants both sides of one type, hence the cast of count().
    QCOMPARE(static_cast<qint64>(sound::playingTime(format, bytes).count()), nanoseconds);
}

QTEST_APPLESS_MAIN(TstWaveFormat)
#include "tst_waveformat.moc"
