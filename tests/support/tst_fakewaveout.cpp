// Tests of the fake wave device's records: the latest buffers and calls kept, older ones let go,
// the hook counting every buffer written since the record was cleared.
#include <QtTest>

#include <cstdint>

#include "fakewaveout.h"
#include "wavbytes.h"

using testsupport::FakeWaveOut;

class TstFakeWaveOut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsTheLatestOnly_data();
    void keepsTheLatestOnly();
    void clearingStartsTheCountAgain();
};

namespace {

// Writes the buffers numbered first, first + 1, ... (two bytes each, the number), each done at
// once, as the sound module hands them over.
void writeNumbered(FakeWaveOut& device, int first, int count) {
    for (int n = first; n < first + count; ++n) {
        const QByteArray samples = testsupport::le16(static_cast<std::uint16_t>(n));
        sound::WaveHdr header;
        header.lpData = reinterpret_cast<const std::uint8_t*>(samples.constData());
        header.dwBufferLength = static_cast<std::uint32_t>(samples.size());
        QCOMPARE(device.write(7, header), sound::MmResult::NoError);
        QVERIFY(header.dwFlags & sound::WaveHdr::Done);
    }
}

QByteArray numbered(int n) {
    return testsupport::le16(static_cast<std::uint16_t>(n));
}

}  // namespace

void TstFakeWaveOut::keepsTheLatestOnly_data() {
    QTest::addColumn<int>("writes");
    QTest::newRow("one") << 1;
    QTest::newRow("as many as are kept") << int{FakeWaveOut::kBuffersKept};
    QTest::newRow("one more than are kept") << int{FakeWaveOut::kBuffersKept} + 1;
    QTest::newRow("more calls than are kept") << int{FakeWaveOut::kCallsKept} + 10;
}

void TstFakeWaveOut::keepsTheLatestOnly() {
    QFETCH(int, writes);
    FakeWaveOut device;
    QList<int> hooked;
    device.setOnWrite([&hooked](int i) { hooked << i; });
    writeNumbered(device, 0, writes);

    const int kept = std::min(writes, int{FakeWaveOut::kBuffersKept});
    QList<QByteArray> expected;
    for (int n = writes - kept; n < writes; ++n) {
        expected << numbered(n);
    }
    QCOMPARE(device.written(), expected);
    QCOMPARE(device.played(), numbered(writes - 1));
    QCOMPARE(hooked.size(), writes);
    QCOMPARE(hooked.last(), writes - 1);
    QCOMPARE(device.calls().size(), std::min<std::size_t>(writes, FakeWaveOut::kCallsKept));
}

void TstFakeWaveOut::clearingStartsTheCountAgain() {
    FakeWaveOut device;
    QList<int> hooked;
    device.setOnWrite([&hooked](int i) { hooked << i; });
    writeNumbered(device, 0, 3);
    device.clearWritten();
    QCOMPARE(device.written(), QList<QByteArray>());
    QCOMPARE(device.played(), QByteArray());
    writeNumbered(device, 10, 2);
    QCOMPARE(device.written(), QList<QByteArray>({numbered(10), numbered(11)}));
    QCOMPARE(hooked, QList<int>({0, 1, 2, 0, 1}));
}

QTEST_APPLESS_MAIN(TstFakeWaveOut)
#include "tst_fakewaveout.moc"
