// Tests of the draw and quick-pick choosers: first candidates, the draw's second value among the
// free numbers, the quick pick's upward search and full top.
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

#include "candidates.h"
#include "rules/clockrandomsource.h"
#include "rules/numberchooser.h"
#include "scriptedrandom.h"

using rules::NumberBoard;
using testsupport::drawValue;
using testsupport::freeValue;
using testsupport::quickValue;
using testsupport::range;

namespace {

// Builds a board indexed by the number itself, so entry 0 stands for no number. The braces set
// every entry to 0, which means free; a number listed twice is simply marked again.
NumberBoard boardWith(const QList<int>& taken) {
    NumberBoard board{};
    for (const int n : taken) {
        board[static_cast<std::size_t>(n)] = 1;
    }
    return board;
}

// Both ends are included; from below to gives an empty list.
QList<int> descending(int from, int to) {
    QList<int> numbers;
    for (int n = from; n >= to; --n) {
        numbers << n;
    }
    return numbers;
}

// Takes count numbers one after the other, marking each on the board.
template <typename Next>
QList<int> choose(int count, Next next) {
    NumberBoard board{};
    QList<int> chosen;
    for (int i = 0; i < count; ++i) {
        const std::int16_t n = next(board);
        chosen << n;
        // The mark is what makes the next call see this number as taken; without it a repeated
        // value would give the same number again.
        board[static_cast<std::size_t>(n)] = 1;
    }
    return chosen;
}

QList<int> drawSequence(rules::RandomSource& source, int count) {
    // The draw is handed the source itself, since it takes a second value only when its first
    // candidate is taken. The quick pick below gets one value and settles a collision by
    // searching.
    return choose(count, [&source](const NumberBoard& board) {
        return rules::nextDrawnNumber(board, source);
    });
}

QList<int> quickPickSequence(rules::RandomSource& source, int count) {
    return choose(count, [&source](const NumberBoard& board) {
        return rules::nextQuickPick(board, source.next());
    });
}

constexpr double kBelowOne = 0.9999999999999999;
// NaN fails every ordered comparison, and converting it to an integer is undefined in C++, so a
// chooser has to deal with it before the cast.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Most tests feed scripted values to a chooser, so each result can be worked out by hand. The
// draw's candidate is 1 plus the whole part of 80 * r; the quick pick's is the whole part alone,
// with 0 raised to 1. Both return 0 on a full board. The last test runs the same sequences on the
// clock source.
class TstNumberChooser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnNumber_data();
    void drawnNumber();
    void secondValueSpreadsEvenlyOverTheFreeNumbers_data();
    void secondValueSpreadsEvenlyOverTheFreeNumbers();
    void quickPick_data();
    void quickPick();
    void firstCandidatesAreSpreadAsDefined();
    void repeatedValuesStillGiveDistinctNumbers_data();
    void repeatedValuesStillGiveDistinctNumbers();
    void clockDrawsAreDistinctAndOnTheBoard();
};

void TstNumberChooser::drawnNumber_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("valuesUsed");
    const QList<int> none;
    QTest::newRow("r 0") << none << QList<double>{0.0} << 1 << 1;
    // 0.5 * 80 is 40, plus 1 gives 41. By the same sum r 1 would give 81 and -0.5 would give -39,
    // hence the rows that hold the result to 1..80.
    QTest::newRow("r 0.5") << none << QList<double>{0.5} << 41 << 1;
    QTest::newRow("r 79/80") << none << QList<double>{79.0 / 80} << 80 << 1;
    QTest::newRow("r a hair below 1") << none << QList<double>{kBelowOne} << 80 << 1;
    QTest::newRow("r the last double below 1")
        << none << QList<double>{std::nextafter(1.0, 0.0)} << 80 << 1;
    QTest::newRow("r 1 held to 80") << none << QList<double>{1.0} << 80 << 1;
    QTest::newRow("r negative held to 1") << none << QList<double>{-0.5} << 1 << 1;
    QTest::newRow("r NaN held to 1") << none << QList<double>{kNaN} << 1 << 1;
    QTest::newRow("free candidate beside taken ones")
        << QList<int>{4, 6} << QList<double>{drawValue(5)} << 5 << 1;
    // A taken candidate: the second value counts among the free numbers in ascending order.
    QTest::newRow("taken, r' 0 gives the lowest free")
        << QList<int>{5} << QList<double>{drawValue(5), 0.0} << 1 << 2;
    // The free numbers run 1, 2, 3, 4, 6, so the fifth of the 79 is 6.
    QTest::newRow("taken, r' counts past the taken number")
        << QList<int>{5} << QList<double>{drawValue(5), freeValue(5, 79)} << 6 << 2;
    QTest::newRow("taken, r' a hair below 1 gives the highest free")
        << QList<int>{80} << QList<double>{drawValue(80), kBelowOne} << 79 << 2;
    // With 70 to 80 taken, 69 numbers are free. A value of 1 would count one past the last of
    // them, so it is held to 69.
    QTest::newRow("taken, r' 1 held to the highest free")
        << range(70, 80) << QList<double>{drawValue(75), 1.0} << 69 << 2;
    QTest::newRow("taken, r' NaN held to the lowest free")
        << range(1, 10) << QList<double>{drawValue(3), kNaN} << 11 << 2;
    QTest::newRow("taken, r' negative held to the lowest free")
        << range(1, 10) << QList<double>{drawValue(3), -3.0} << 11 << 2;
    // 39 is the 39th free number and lies below the candidate 41, which a search upward from 41
    // would not reach first.
    QTest::newRow("taken, r' can land below the candidate")
        << QList<int>{40, 41} << QList<double>{drawValue(41), freeValue(39, 78)} << 39 << 2;
    QTest::newRow("top five taken, r' 0.5")
        << range(76, 80) << QList<double>{drawValue(78), freeValue(38, 75)} << 38 << 2;
    QTest::newRow("only 80 free") << range(1, 79) << QList<double>{drawValue(1), 0.3} << 80 << 2;
    QTest::newRow("only 1 free") << range(2, 80) << QList<double>{drawValue(50), 0.7} << 1 << 2;
    // With nothing free the result is 0, and no second value is taken.
    QTest::newRow("full board") << range(1, 80) << QList<double>{drawValue(50)} << 0 << 1;
}

void TstNumberChooser::drawnNumber() {
    QFETCH(QList<int>, taken);
    QFETCH(QList<double>, values);
    QFETCH(int, expected);
    QFETCH(int, valuesUsed);
    testsupport::ScriptedRandom source({values.begin(), values.end()});
    QCOMPARE(int{rules::nextDrawnNumber(boardWith(taken), source)}, expected);
    // One value for a free candidate, two for a taken one. An extra value taken would shift every
    // later ball of a draw.
    QCOMPARE(int(source.taken()), valuesUsed);
}

// With k numbers taken and the first candidate among them, an even grid of second values lands on
// every free number equally often and never on a taken one. Any search from the candidate would
// favour the free numbers next to taken ones.
void TstNumberChooser::secondValueSpreadsEvenlyOverTheFreeNumbers_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("candidate");
    QTest::addColumn<int>("perNumber");
    // The candidate has to be among the taken numbers in each row, or the second value would not
    // be used. Here 79 free numbers times 3 make 237 steps, and steps 0, 1 and 2 all land on 1.
    QTest::newRow("one taken") << QList<int>{80} << 80 << 3;
    QTest::newRow("a run in the middle") << range(30, 45) << 37 << 5;
    QTest::newRow("top five and more") << (range(76, 80) << 1 << 2 << 50 << 61 << 62) << 78 << 4;
    QTest::newRow("nineteen spread")
        << QList<int>{3, 7, 11, 15, 19, 24, 28, 33, 37, 42, 46, 51, 55, 60, 64, 69, 73, 77, 80}
        << 46 << 7;
    QTest::newRow("79 taken") << range(1, 79) << 12 << 2;
}

void TstNumberChooser::secondValueSpreadsEvenlyOverTheFreeNumbers() {
    QFETCH(QList<int>, taken);
    QFETCH(int, candidate);
    QFETCH(int, perNumber);
    const NumberBoard board = boardWith(taken);
    // The set counts a number listed twice only once, so free matches the board.
    const int free = 80 - int(std::set<int>(taken.begin(), taken.end()).size());
    const int steps = free * perNumber;
    std::array<int, 81> landed{};
    for (int i = 0; i < steps; ++i) {
        // The added half keeps each value in the middle of its step, away from the borders between
        // two free numbers where rounding could decide.
        testsupport::ScriptedRandom source({drawValue(candidate), (i + 0.5) / steps});
        ++landed[static_cast<std::size_t>(rules::nextDrawnNumber(board, source))];
    }
    // Entry 0 would collect the answer for a full board, which must not come while a number is
    // free.
    QCOMPARE(landed[0], 0);
    for (int n = 1; n <= 80; ++n) {
        QCOMPARE(landed[static_cast<std::size_t>(n)], taken.contains(n) ? 0 : perNumber);
    }
}

void TstNumberChooser::quickPick_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("r 0 gives 1") << QList<int>{} << 0.0 << 1;
    // 0.0124 * 80 is 0.992, whose whole part 0 counts as 1. From 1/80 on, the whole part itself is
    // the candidate, so 1 comes up for both 0 and 1.
    QTest::newRow("r below 1/80 gives 1") << QList<int>{} << 0.0124 << 1;
    QTest::newRow("r 1/80 gives 1") << QList<int>{} << 1.0 / 80 << 1;
    QTest::newRow("r 2/80 gives 2") << QList<int>{} << 2.0 / 80 << 2;
    QTest::newRow("r a hair below 1 gives 79") << QList<int>{} << kBelowOne << 79;
    // The candidate stops at 79, so 80 is reached only by a search, as in the row with 79 taken.
    QTest::newRow("r 1 held to 79") << QList<int>{} << 1.0 << 79;
    QTest::newRow("r NaN held to 1") << QList<int>{} << kNaN << 1;
    QTest::newRow("1 taken") << QList<int>{1} << 0.0 << 2;
    QTest::newRow("79 taken gives 80") << QList<int>{79} << quickValue(79) << 80;
    // The search runs up to 80 and then goes on at 76, not at 1. Once 76 to 80 are all taken it
    // counts down from 75, as the rows for a full top show.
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
        // Each hundred steps share one whole part of 80 * r. Step 150 gives 1.505, so the draw
        // takes 2 and the quick pick 1.
        const double r = (i + 0.5) / 8000.0;
        testsupport::ScriptedRandom source({r});
        ++drawn[static_cast<std::size_t>(rules::nextDrawnNumber(empty, source))];
        ++quick[static_cast<std::size_t>(rules::nextQuickPick(empty, r))];
    }
    QCOMPARE(drawn[0], 0);
    QCOMPARE(quick[0], 0);
    for (std::size_t n = 1; n <= 80; ++n) {
        QCOMPARE(drawn[n], 100);
        // The whole parts 0 and 1 both give 1, which makes 200. With 78 numbers at 100 each, that
        // accounts for all 8000 steps.
        QCOMPARE(quick[n], n == 1 ? 200 : n == 80 ? 0 : 100);
    }
}

// A source that gives the same value over and over makes every number after the first collide.
// A whole draw and a whole quick pick still end with distinct numbers: the draw with two values a
// ball, the quick pick through its upward search, the top five first and then downward from 75.
void TstNumberChooser::repeatedValuesStillGiveDistinctNumbers_data() {
    QTest::addColumn<bool>("isDraw");
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<int>>("expected");
    // The value points near the end of the range, so as a second value it picks the highest free
    // number each time: 79, then 78, down to 61.
    QTest::newRow("draw from 80") << true << drawValue(80) << descending(80, 61);
    QTest::newRow("draw from 1") << true << drawValue(1) << range(1, 20);
    QTest::newRow("draw from 1.0") << true << 1.0 << descending(80, 61);
    QTest::newRow("draw from NaN") << true << kNaN << range(1, 20);
    // 79 comes first, then 80 above it, then 76, 77 and 78 fill the top five, and the rest count
    // down from 75.
    QTest::newRow("quick pick from 79")
        << false << quickValue(79) << QList<int>{79, 80, 76, 77, 78, 75, 74, 73, 72, 71};
    QTest::newRow("quick pick from 0") << false << 0.0 << range(1, 10);
}

void TstNumberChooser::repeatedValuesStillGiveDistinctNumbers() {
    QFETCH(bool, isDraw);
    QFETCH(double, r);
    QFETCH(QList<int>, expected);
    testsupport::ScriptedRandom source({r});
    const int count = isDraw ? 20 : 10;
    QCOMPARE(isDraw ? drawSequence(source, count) : quickPickSequence(source, count), expected);
    if (isDraw) {
        // The first ball finds an empty board and takes one value; the other nineteen collide and
        // take two each, 39 in all.
        QCOMPARE(int(source.taken()), 1 + 2 * 19);
    }
}

// Real values have no expected sequence, so only the rules are checked: even games draw twenty
// numbers, odd ones pick ten, each on an empty board.
void TstNumberChooser::clockDrawsAreDistinctAndOnTheBoard() {
    rules::ClockRandomSource source;
    for (int game = 0; game < 2000; ++game) {
        source.reseed();
        const bool isDraw = game % 2 == 0;
        const int count = isDraw ? 20 : 10;
        const QList<int> chosen =
            isDraw ? drawSequence(source, count) : quickPickSequence(source, count);
        const std::set<int> distinct(chosen.begin(), chosen.end());
        // The size comes first: it proves the set is not empty before its ends are read. As the
        // set is sorted, its first and last entries are the lowest and highest number, and a 0
        // returned by a chooser would fail the lower check.
        QCOMPARE(int(distinct.size()), count);
        QVERIFY(*distinct.begin() >= 1);
        QVERIFY(*distinct.rbegin() <= 80);
    }
}

QTEST_APPLESS_MAIN(TstNumberChooser)
#include "tst_numberchooser.moc"
