// Tests of ClockRandomSource: values stay in [0, 1), spread evenly, and every reseed starts anew.
#include <QtTest>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/clockrandomsource.h"

namespace {

// Reads the next count values without reseeding, so a call carries on from where the source
// stands, and a count of 0 gives an empty vector.
std::vector<double> take(rules::RandomSource& source, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(source.next());
    }
    return values;
}

}  // namespace

class TstClockRandomSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitsMapIntoTheUnitInterval_data();
    void bitsMapIntoTheUnitInterval();
    void valuesSpreadOverEightyCells();
    void reseedsAMomentApartDiffer();
    void twoSourcesDiffer();
};

void TstClockRandomSource::bitsMapIntoTheUnitInterval_data() {
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<double>("expected");
    QTest::newRow("all clear") << quint64{0} << 0.0;
    // The low 11 bits are dropped and the upper 53, as many as a double's significand holds, are
    // scaled by 2^-53. So 0x7ff gives exactly 0, and all bits set give 1 - 2^-53 rather than 1.
    QTest::newRow("low bits only") << quint64{0x7ff} << 0.0;
    QTest::newRow("top bit") << (quint64{1} << 63) << 0.5;
    QTest::newRow("all set stays below 1")
        << std::numeric_limits<quint64>::max() << 1.0 - 0x1.0p-53;
}

void TstClockRandomSource::bitsMapIntoTheUnitInterval() {
    QFETCH(quint64, bits);
    QFETCH(double, expected);
    const double value = rules::ClockRandomSource::unitFromBits(bits);
    QCOMPARE(value, expected);
    // QCOMPARE allows doubles a small relative difference, so 1.0 would pass against 1 - 2^-53.
    // This check catches a value rounded up to 1.
    QVERIFY(value >= 0.0 && value < 1.0);
}

// 80,000 values in 80 cells: about 1000 each; a cell outside 800..1200 is more than six standard
// deviations off, so only a broken generator or mapping fails here.
void TstClockRandomSource::valuesSpreadOverEightyCells() {
    rules::ClockRandomSource source;
    std::array<int, 80> cells{};
    for (const double value : take(source, 80'000)) {
        // A failed check leaves the test before the index is used. Even the largest double below
        // 1, times 80, stays under 80, so the cell is 0 to 79.
        QVERIFY(value >= 0.0 && value < 1.0);
        ++cells[static_cast<std::size_t>(value * 80)];
    }
    for (const int count : cells) {
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
    }
}

void TstClockRandomSource::reseedsAMomentApartDiffer() {
    rules::ClockRandomSource source;
    source.reseed();
    const std::vector<double> first = take(source, 4);
    source.reseed();
    const std::vector<double> second = take(source, 4);
    QVERIFY(first != second);
}

// Neither source is reseeded here, so construction alone must set them apart.
void TstClockRandomSource::twoSourcesDiffer() {
    rules::ClockRandomSource one;
    rules::ClockRandomSource two;
    QVERIFY(take(one, 4) != take(two, 4));
}

QTEST_APPLESS_MAIN(TstClockRandomSource)
#include "tst_clockrandomsource.moc"
