// Tests of the running figures of a sequence of games: the sums, the net and the return, the best
// win (the first of equal ones), and the runs of games without a win, where any win ends a run,
// even one smaller than the bet.
#include <QtTest>

#include "records/recordtotals.h"

using records::GameRecord;
using records::RecordTotals;
using rules::Money;

namespace {

// A game of this bet and win, in cents, the n-th of a sequence.
GameRecord game(int n, int betCents, int winCents) {
    GameRecord game;
    game.id = n + 1;
    game.ended = records::UtcTime(std::chrono::seconds(1'700'000'000 + n));
    game.bet = Money::fromCents(betCents);
    game.win = Money::fromCents(winCents);
    return game;
}

}  // namespace

class TstRecordTotals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totals_data();
    void totals();
};

void TstRecordTotals::totals_data() {
    QTest::addColumn<QList<int>>("bets");  // in cents, one a game
    QTest::addColumn<QList<int>>("wins");
    QTest::addColumn<int>("best");  // the index of the best win's game; -1 for none
    QTest::addColumn<int>("losingRun");
    QTest::addColumn<int>("longestLosingRun");
    QTest::addColumn<double>("returnPercent");  // -1 for none

    QTest::newRow("no game") << QList<int>{} << QList<int>{} << -1 << 0 << 0 << -1.0;
    QTest::newRow("one game lost") << QList<int>{25} << QList<int>{0} << -1 << 1 << 1 << 0.0;
    QTest::newRow("a win under the bet ends a run")
        << QList<int>{100, 100, 100, 100} << QList<int>{0, 0, 60, 0} << 2 << 1 << 2 << 15.0;
    QTest::newRow("the first of two equal wins stays the best")
        << QList<int>{100, 100, 100, 100} << QList<int>{200, 0, 200, 50} << 0 << 0 << 1 << 112.5;
    QTest::newRow("the longest run before the last")
        << QList<int>{25, 25, 25, 25, 25, 25, 25} << QList<int>{0, 0, 0, 875, 0, 0, 0} << 3 << 3
        << 3 << 500.0;
    QTest::newRow("every game won")
        << QList<int>{500, 500} << QList<int>{2'000'000, 4'000} << 0 << 0 << 0 << 200'400.0;
}

void TstRecordTotals::totals() {
    QFETCH(QList<int>, bets);
    QFETCH(QList<int>, wins);
    QFETCH(int, best);
    QFETCH(int, losingRun);
    QFETCH(int, longestLosingRun);
    QFETCH(double, returnPercent);

    RecordTotals totals;
    std::vector<GameRecord> games;
    int staked = 0;
    int won = 0;
    for (int i = 0; i < bets.size(); ++i) {
        games.push_back(game(i, bets[i], wins[i]));
        totals.add(games.back());
        staked += bets[i];
        won += wins[i];
    }
    QCOMPARE(totals.games, qint64(bets.size()));
    QCOMPARE(totals.staked, Money::fromCents(staked));
    QCOMPARE(totals.won, Money::fromCents(won));
    QCOMPARE(totals.net(), Money::fromCents(won - staked));
    QCOMPARE(totals.losingRun, qint64(losingRun));
    QCOMPARE(totals.longestLosingRun, qint64(longestLosingRun));
    if (best < 0) {
        QVERIFY(!totals.bestWin);
    } else {
        QVERIFY(totals.bestWin);
        QVERIFY(*totals.bestWin == games[static_cast<std::size_t>(best)]);
    }
    if (returnPercent < 0) {
        QVERIFY(!totals.returnPercent());
    } else {
        QVERIFY(totals.returnPercent());
        QCOMPARE(*totals.returnPercent(), returnPercent);
    }
}

QTEST_GUILESS_MAIN(TstRecordTotals)
#include "tst_recordtotals.moc"
