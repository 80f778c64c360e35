// Tests of what a game's end shows at a glance: the pay-table row that paid (or none), the balls
// in the tray whose numbers were picked, and the outcome in words for screen readers; over cards,
// draws and bets.
#include <QtTest>

#include "candidates.h"
#include "rules/paycolumn.h"
#include "rules/round.h"
#include "rules/windisplay.h"
#include "scriptedrandom.h"

using rules::Money;
using testsupport::range;

namespace {

// Plays whole rounds with a fixed draw and checks what the win display reports about them. gameEnd
// takes its picks, draw, bet and expected results from a table; highlightedRowListsTheHits works
// out its expected row from the pay column instead; announcement passes numbers straight to the
// wording function and plays no round. The first two go through this helper, which picks cells by
// clicking them and turns the wanted draw into the random values that produce it, so the order of
// the draw decides which ball carries which number.
rules::Round roundOf(const QList<int>& picks, const QList<int>& draw, int betCents) {
    rules::GameState state;
    for (const int n : picks) {
        state.clickCell(n);
    }
    state.Bet = Money::fromCents(betCents);
    state.Money = rules::kStartingMoney;
    testsupport::ScriptedRandom random(testsupport::drawValues(draw));
    return rules::playRound(state, random);
}

// Gives the places in the tray, counted from 1 in draw order, and not the numbers on the balls.
// The flags are indexed by that place, so entry 0 is not read.
QList<int> pickedBalls(const rules::WinDisplay& display) {
    QList<int> balls;
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        if (display.pickedBalls[static_cast<std::size_t>(k)]) {
            balls << k;
        }
    }
    return balls;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table, so the names of a pair must stay in step.
class TstWinDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gameEnd_data();
    void gameEnd();
    void highlightedRowListsTheHits_data();
    void highlightedRowListsTheHits();
    void announcement_data();
    void announcement();
};

void TstWinDisplay::gameEnd_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("draw");
    QTest::addColumn<int>("betCents");
    // Rows count from 1 at the top of the pay table; 0 means that no row is highlighted.
    QTest::addColumn<int>("payRow");
    QTest::addColumn<QList<int>>("pickedBalls");
    QTest::addColumn<QString>("announcement");

    const QList<int> ten = range(1, 10);
    // Puts the hits first and fills up to twenty balls with misses: two hits are followed by 41 to
    // 58, eighteen numbers. The fillers are misses only while the card has no pick above 40.
    const auto led = [](const QList<int>& hits) {
        return hits + range(41, 60 - static_cast<int>(hits.size()));
    };
    QTest::newRow("two of two: the top row") << QList<int>{1, 2} << led({1, 2}) << 25 << 1
                                             << QList<int>{1, 2} << "2 hits of 2, wins $ 2.00";
    // The only hit, number 2, is drawn twentieth, so the expected ball is 20 and not 2.
    QTest::newRow("one of two, the last ball: the second row")
        << QList<int>{1, 2} << (range(41, 59) << 2) << 25 << 2 << QList<int>{20}
        << "1 hit of 2, wins $ 0.25";
    QTest::newRow("none of two: no row, no ball")
        << QList<int>{1, 2} << range(41, 60) << 100 << 0 << QList<int>{} << "0 hits of 2, no win";
    // Three hits of ten pay nothing: the balls show the hits all the same.
    QTest::newRow("three of ten: hits without a row")
        << ten << led({10, 1, 5}) << 25 << 0 << QList<int>{1, 2, 3} << "3 hits of 10, no win";
    // A win without a hit: row 8 is highlighted while no ball is, so neither can be derived from
    // the other.
    QTest::newRow("no hit of ten pays: the bottom row")
        << ten << range(41, 60) << 25 << 8 << QList<int>{} << "0 hits of 10, wins $ 0.15";
    // The row whose column shows 85 a quarter, while the game credits 86.
    QTest::newRow("eight of ten at $1.00: the row of eight, the credit as paid")
        << ten << led(range(3, 10)) << 100 << 3 << range(1, 8) << "8 hits of 10, wins $ 344.00";
    QTest::newRow("ten of ten at $5.00")
        << ten << led(ten) << 500 << 1 << range(1, 10) << "10 hits of 10, wins $ 20,000.00";
    // The picks 5, 15, 25, 35 and 45 come up as balls 2, 4, 8, 15 and 20. The win of $9.75 is 13
    // times the bet of $0.75.
    QTest::newRow("five of eight, scattered, the bet in the win")
        << QList<int>{5, 15, 25, 35, 45, 55, 65, 75}
        << QList<int>{1, 5, 2, 15, 3, 4, 6, 25, 7, 8, 9, 10, 11, 12, 35, 13, 14, 16, 17, 45} << 75
        << 4 << QList<int>{2, 4, 8, 15, 20} << "5 hits of 8, wins $ 9.75";
    // 75 is drawn before 5, so balls 1 and 2 are marked in draw order, whatever the order of the
    // picks.
    QTest::newRow("two of eight pays nothing")
        << QList<int>{5, 15, 25, 35, 45, 55, 65, 75}
        << QList<int>{75, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20} << 25
        << 0 << QList<int>{1, 2} << "2 hits of 8, no win";
}

void TstWinDisplay::gameEnd() {
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, draw);
    QFETCH(int, betCents);
    QFETCH(int, payRow);
    QFETCH(QList<int>, pickedBalls);
    QFETCH(QString, announcement);
    const rules::WinDisplay display = rules::winDisplay(roundOf(picks, draw, betCents));
    QCOMPARE(display.payRow, payRow);
    // The leading :: is needed because QFETCH declares a local variable that hides the function of
    // the same name.
    QCOMPARE(::pickedBalls(display), pickedBalls);
    QCOMPARE(QString::fromStdString(display.announcement), announcement);
}

// One row for each card size, so that a failure names the size; the hit counts are looped over
// inside the test.
void TstWinDisplay::highlightedRowListsTheHits_data() {
    QTest::addColumn<int>("picks");
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        QTest::addRow("%d picks", picks) << picks;
    }
}

// For every card size and every hit count, the highlighted row is the column's row that lists
// that hit count, and a hit count the column does not list highlights none.
void TstWinDisplay::highlightedRowListsTheHits() {
    QFETCH(int, picks);
    const QList<int> card = range(1, picks);
    // The column is built for the same 25 cents that the rounds below bet, so both sides describe
    // the same table.
    const rules::PayColumn column = rules::payColumn(picks, Money::fromCents(25));
    for (int hits = 0; hits <= picks; ++hits) {
        // The draw keeps twenty balls for any hit count: three hits give 1 to 3 and then 41 to 57.
        // With no hits the first range must be empty.
        const rules::WinDisplay display =
            rules::winDisplay(roundOf(card, range(1, hits) + range(41, 60 - hits), 25));
        // Stays 0 when the column does not list the hit count, which is also the display's value
        // for no row.
        int listed = 0;
        for (int r = 1; r <= column.rows; ++r) {
            // The lines are indexed from 0 while the rows count from 1, hence r - 1.
            if (column.lines[static_cast<std::size_t>(r - 1)].hits == hits) {
                listed = r;
            }
        }
        QVERIFY2(display.payRow == listed, qPrintable(QStringLiteral("%1 hits").arg(hits)));
    }
}

// The win is given here and not worked out from picks and hits, so these rows pin the wording
// alone: "1 hit" against "2 hits", "no win" for 0 cents, and the comma in thousands.
void TstWinDisplay::announcement_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("winCents");
    QTest::addColumn<QString>("words");
    QTest::newRow("a win") << 8 << 5 << 300 << "5 hits of 8, wins $ 3.00";
    QTest::newRow("no win") << 8 << 2 << 0 << "2 hits of 8, no win";
    QTest::newRow("one hit") << 2 << 1 << 25 << "1 hit of 2, wins $ 0.25";
    QTest::newRow("thousands") << 10 << 10 << 100000 << "10 hits of 10, wins $ 1,000.00";
}

void TstWinDisplay::announcement() {
    QFETCH(int, picks);
    QFETCH(int, hits);
    QFETCH(int, winCents);
    QFETCH(QString, words);
    // Picks go in before hits, although the words name the hits first; both are plain ints, so the
    // compiler would not notice a swap.
    QCOMPARE(
        QString::fromStdString(rules::outcomeAnnouncement(picks, hits, Money::fromCents(winCents))),
        words);
}

QTEST_APPLESS_MAIN(TstWinDisplay)
#include "tst_windisplay.moc"
