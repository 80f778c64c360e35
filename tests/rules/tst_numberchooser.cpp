// Tests of the draw and quick-pick choosers: first candidates, the upward search, the full top.
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

#include "game/rules/clockrandomsource.h"
#include "game/rules/numberchooser.h"
#include "game/rules/scriptedrandom.h"

using rules::NumberBoard;

namespace {

// A value r whose first draw candidate is c, and one whose first quick-pick candidate is c.
double drawValue(int c) {
    return (c - 0.5) / 80.0;
}
double quickValue(int c) {
    return (c + 0.5) / 80.0;
}

NumberBoard boardWith(const QList<int>& taken) {
    NumberBoard board{};
    for (const int n : taken) {
        board[static_cast<std::size_t>(n)] = 1;
    }
    return board;
}

QList<int> range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n) {
        numbers << n;
    }
    return numbers;
}

QList<int> descending(int from, int to) {
    QList<int> numbers;
    for (int n = from; n >= to; --n) {
        numbers << n;
    }
    return numbers;
}

using Chooser = std::int16_t (*)(const NumberBoard&, double);

// Takes count numbers one after the other from the source, marking each on the board.
QList<int> choose(Chooser chooser, rules::RandomSource& source, int count) {
    NumberBoard board{};
    QList<int> chosen;
    for (int i = 0; i < count; ++i) {
        const std::int16_t n = chooser(board, source.next());
        chosen << n;
        board[static_cast<std::size_t>(n)] = 1;
    }
    return chosen;
}

constexpr double kBelowOne = 0.9999999999999999;

}  // namespace

class TstNumberChooser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnNumber_data();
    void drawnNumber();
    void quickPick_data();
    void quickPick();
    void firstCandidatesAreSpreadAsDefined();
    void repeatedValuesStillGiveDistinctNumbers_data();
    void repeatedValuesStillGiveDistinctNumbers();
    void clockDrawsAreDistinctAndOnTheBoard();
};

void TstNumberChooser::drawnNumber_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("r 0") << QList<int>{} << 0.0 << 1;
    QTest::newRow("r 0.5") << QList<int>{} << 0.5 << 41;
    QTest::newRow("r 79/80") << QList<int>{} << 79.0 / 80 << 80;
    QTest::newRow("r a hair below 1") << QList<int>{} << kBelowOne << 80;
    QTest::newRow("r the last double below 1") << QList<int>{} << std::nextafter(1.0, 0.0) << 80;
    QTest::newRow("r 1 held to 80") << QList<int>{} << 1.0 << 80;
    QTest::newRow("r negative held to 1") << QList<int>{} << -0.5 << 1;
    QTest::newRow("r NaN held to 1")
        << QList<int>{} << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("collision goes up") << QList<int>{5} << drawValue(5) << 6;
    QTest::newRow("run of collisions") << range(10, 14) << drawValue(10) << 15;
    QTest::newRow("collision at 75 tries 76") << QList<int>{75} << drawValue(75) << 76;
    QTest::newRow("collision at 80 goes on at 76") << QList<int>{80} << drawValue(80) << 76;
    QTest::newRow("from 80 past 76") << QList<int>{80, 76, 77} << drawValue(80) << 78;
    QTest::newRow("78 to 80 taken from 78") << range(78, 80) << drawValue(78) << 76;
    QTest::newRow("up into the top five") << range(70, 77) << drawValue(70) << 78;
    QTest::newRow("never wraps to 1") << QList<int>{76, 77, 78, 80} << drawValue(80) << 79;
    QTest::newRow("only 80 free, reached upward") << range(1, 79) << drawValue(1) << 80;
    // With 76 to 80 all taken the search takes the nearest free number below 76.
    QTest::newRow("top full from 78") << range(76, 80) << drawValue(78) << 75;
    QTest::newRow("top full from 80") << range(76, 80) << drawValue(80) << 75;
    QTest::newRow("top and 72-75 full from 76") << range(72, 80) << drawValue(76) << 71;
    QTest::newRow("top full, below it free first") << range(76, 80) << drawValue(40) << 40;
    QTest::newRow("top full, upward to 75") << (range(76, 80) << 73 << 74) << drawValue(73) << 75;
    QTest::newRow("top full, run below up into it")
        << (range(76, 80) << range(60, 75)) << drawValue(65) << 59;
    QTest::newRow("only 1 free") << range(2, 80) << drawValue(50) << 1;
    QTest::newRow("full board") << range(1, 80) << drawValue(50) << 0;
}

void TstNumberChooser::drawnNumber() {
    QFETCH(QList<int>, taken);
    QFETCH(double, r);
    QFETCH(int, expected);
    QCOMPARE(int{rules::nextDrawnNumber(boardWith(taken), r)}, expected);
}

void TstNumberChooser::quickPick_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("r 0 gives 1") << QList<int>{} << 0.0 << 1;
    QTest::newRow("r below 1/80 gives 1") << QList<int>{} << 0.0124 << 1;
    QTest::newRow("r 1/80 gives 1") << QList<int>{} << 1.0 / 80 << 1;
    QTest::newRow("r 2/80 gives 2") << QList<int>{} << 2.0 / 80 << 2;
    QTest::newRow("r a hair below 1 gives 79") << QList<int>{} << kBelowOne << 79;
    QTest::newRow("r 1 held to 79") << QList<int>{} << 1.0 << 79;
    QTest::newRow("r NaN held to 1")
        << QList<int>{} << std::numeric_limits<double>::quiet_NaN() << 1;
    QTest::newRow("1 taken") << QList<int>{1} << 0.0 << 2;
    QTest::newRow("79 taken gives 80") << QList<int>{79} << quickValue(79) << 80;
    QTest::newRow("79 and 80 taken go on at 76") << QList<int>{79, 80} << quickValue(79) << 76;
    QTest::newRow("75 taken gives 76") << QList<int>{75} << quickValue(75) << 76;
    QTest::newRow("top full from 77") << range(76, 80) << quickValue(77) << 75;
    QTest::newRow("top and 75 full from 79") << (range(75, 80)) << quickValue(79) << 74;
    QTest::newRow("full board") << range(1, 80) << quickValue(40) << 0;
}

void TstNumberChooser::quickPick() {
    QFETCH(QList<int>, taken);
    QFETCH(double, r);
    QFETCH(int, expected);
    QCOMPARE(int{rules::nextQuickPick(boardWith(taken), r)}, expected);
}

// Over an even grid of values on an empty board, the draw's first candidates are 1 to 80 alike;
// the quick pick's give 1 twice as often as 2 to 79, and never 80.
void TstNumberChooser::firstCandidatesAreSpreadAsDefined() {
    const NumberBoard empty{};
    std::array<int, 81> drawn{};
    std::array<int, 81> quick{};
    for (int i = 0; i < 8000; ++i) {
        const double r = (i + 0.5) / 8000.0;
        ++drawn[static_cast<std::size_t>(rules::nextDrawnNumber(empty, r))];
        ++quick[static_cast<std::size_t>(rules::nextQuickPick(empty, r))];
    }
    QCOMPARE(drawn[0], 0);
    QCOMPARE(quick[0], 0);
    for (std::size_t n = 1; n <= 80; ++n) {
        QCOMPARE(drawn[n], 100);
        QCOMPARE(quick[n], n == 1 ? 200 : n == 80 ? 0 : 100);
    }
}

// The same value over and over is the worst case of the search: every number after the first
// collides. A whole draw and a whole quick pick still end with distinct numbers, the top five
// first and then downward from 75.
void TstNumberChooser::repeatedValuesStillGiveDistinctNumbers_data() {
    QTest::addColumn<bool>("draw");
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("draw from 80") << true << drawValue(80)
                                  << (QList<int>{80, 76, 77, 78, 79} << descending(75, 61));
    QTest::newRow("draw from 77") << true << drawValue(77)
                                  << (QList<int>{77, 78, 79, 80, 76} << descending(75, 61));
    QTest::newRow("draw from 1") << true << drawValue(1) << range(1, 20);
    QTest::newRow("quick pick from 79")
        << false << quickValue(79) << QList<int>{79, 80, 76, 77, 78, 75, 74, 73, 72, 71};
    QTest::newRow("quick pick from 0") << false << 0.0 << range(1, 10);
}

void TstNumberChooser::repeatedValuesStillGiveDistinctNumbers() {
    QFETCH(bool, draw);
    QFETCH(double, r);
    QFETCH(QList<int>, expected);
    QCOMPARE(expected.size(), draw ? 20 : 10);
    rules::ScriptedRandom source({r});
    const Chooser chooser = draw ? rules::nextDrawnNumber : rules::nextQuickPick;
    QCOMPARE(choose(chooser, source, int(expected.size())), expected);
}

void TstNumberChooser::clockDrawsAreDistinctAndOnTheBoard() {
    rules::ClockRandomSource source;
    for (int game = 0; game < 2000; ++game) {
        source.reseed();
        const Chooser chooser = game % 2 == 0 ? rules::nextDrawnNumber : rules::nextQuickPick;
        const int count = game % 2 == 0 ? 20 : 10;
        const QList<int> chosen = choose(chooser, source, count);
        const std::set<int> distinct(chosen.begin(), chosen.end());
        QCOMPARE(int(distinct.size()), count);
        QVERIFY(*distinct.begin() >= 1);
        QVERIFY(*distinct.rbegin() <= 80);
    }
}

QTEST_APPLESS_MAIN(TstNumberChooser)
#include "tst_numberchooser.moc"
