// Tests of auto play's rule: runs of games against their limits and the player's stop, the
// banner on the way, and the plans that cannot start.
#include <QtTest>

#include "rules/autoplay.h"

using rules::AutoPlay;
using rules::AutoPlayPlan;
using rules::AutoPlayStop;
using rules::Money;

// Qt must know a type before addColumn and QFETCH can carry it. The macro has to stand at global
// scope, hence its place outside the unnamed namespace.
Q_DECLARE_METATYPE(AutoPlayPlan)
Q_DECLARE_METATYPE(AutoPlayStop)

namespace {

Money cents(int amount) {
    return Money::fromCents(amount);
}

// A limit left out is not the same as a limit of 0: plan(10) sets no win limit, while plan(10, 0)
// sets one of nothing, which planProblems expects to be refused.
AutoPlayPlan plan(int games, std::optional<int> winLimitCents = std::nullopt,
                  std::optional<int> moneyLimitCents = std::nullopt) {
    AutoPlayPlan made;
    made.games = games;
    if (winLimitCents) {
        made.winLimit = cents(*winLimitCents);
    }
    if (moneyLimitCents) {
        made.moneyLimit = cents(*moneyLimitCents);
    }
    return made;
}

}  // namespace

// The runs rows play a plan game by game until the rule ends it; the planProblems rows ask, before
// any game, whether a plan may start at all.
class TstAutoPlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runs_data();
    void runs();
    void planProblems_data();
    void planProblems();
};

void TstAutoPlay::runs_data() {
    QTest::addColumn<AutoPlayPlan>("plan");
    QTest::addColumn<int>("money");  // cents before the first game
    QTest::addColumn<int>("bet");    // cents, taken from the money by every game
    // The wins of the games in turn, in cents; games past the list win nothing.
    QTest::addColumn<QList<int>>("wins");
    // Games are counted from 1, so 0 matches no game and the stop is not asked for.
    QTest::addColumn<int>("stopAskedIn");  // the game during which the player stops; 0: never
    QTest::addColumn<int>("played");
    QTest::addColumn<AutoPlayStop>("stop");

    QTest::newRow("ten games without a win")
        << plan(10) << 10000 << 25 << QList<int>{} << 0 << 10 << AutoPlayStop::CountReached;
    QTest::newRow("one game") << plan(1) << 10000 << 25 << QList<int>{} << 0 << 1
                              << AutoPlayStop::CountReached;
    // A bet of 0 keeps the money at 10000 cents through all thousand games, so only the count can
    // end the run.
    QTest::newRow("a thousand games, the most")
        << plan(1000) << 10000 << 0 << QList<int>{} << 0 << 1000 << AutoPlayStop::CountReached;
    // The limit applies to a single win, not to their sum: 495 + 300 is already past 500 after two
    // games, and the run still goes on to its fifth.
    QTest::newRow("wins below the win limit go on")
        << plan(5, 500) << 10000 << 100 << QList<int>{495, 300, 0, 495} << 0 << 5
        << AutoPlayStop::CountReached;
    // The win limit is inclusive: the fourth game wins exactly 500 and ends the run.
    QTest::newRow("a win of the limit stops")
        << plan(25, 500) << 10000 << 100 << QList<int>{0, 100, 0, 500} << 0 << 4
        << AutoPlayStop::WinReached;
    QTest::newRow("a win over the limit stops")
        << plan(25, 500) << 10000 << 100 << QList<int>{0, 30000} << 0 << 2
        << AutoPlayStop::WinReached;
    // Two reasons hold at once after game 3 of 3, and the win takes precedence over the count.
    QTest::newRow("the win limit reached in the last game is the news")
        << plan(3, 500) << 10000 << 100 << QList<int>{0, 0, 500} << 0 << 3
        << AutoPlayStop::WinReached;
    // $10.00 at $1.00 a game: $9, $8, $7 (at the limit, not below it), then $6.
    QTest::newRow("money below the limit stops")
        << plan(25, std::nullopt, 700) << 1000 << 100 << QList<int>{} << 0 << 4
        << AutoPlayStop::MoneyBelow;
    // The money after each game is 900, 800, 900 (800 - 100 + 200), 800, 700, 600, so the sixth
    // game is the first to leave less than 700.
    QTest::newRow("a win keeps the money above the limit")
        << plan(25, std::nullopt, 700) << 1000 << 100 << QList<int>{0, 0, 200} << 0 << 6
        << AutoPlayStop::MoneyBelow;
    QTest::newRow("the money limit reached in the last game is the news")
        << plan(4, std::nullopt, 700) << 1000 << 100 << QList<int>{} << 0 << 4
        << AutoPlayStop::MoneyBelow;
    // The game in progress is still finished and counted, so a stop asked for in game 3 gives 3
    // played.
    QTest::newRow("the player stops during the third game")
        << plan(25) << 10000 << 25 << QList<int>{} << 3 << 3 << AutoPlayStop::ByPlayer;
    QTest::newRow("the player stops during the first game")
        << plan(100) << 10000 << 25 << QList<int>{} << 1 << 1 << AutoPlayStop::ByPlayer;
    QTest::newRow("a stop during the last game: the count is the news")
        << plan(5) << 10000 << 25 << QList<int>{} << 5 << 5 << AutoPlayStop::CountReached;
    // The win of 1000 outranks the player's stop made in the same game.
    QTest::newRow("a stop during a game that reached the win limit")
        << plan(25, 500) << 10000 << 100 << QList<int>{0, 1000} << 2 << 2
        << AutoPlayStop::WinReached;
}

// Each game is settled as the game settles it (the bet taken, the win credited), then the rule is
// asked; the banner before each game names that game.
void TstAutoPlay::runs() {
    QFETCH(AutoPlayPlan, plan);
    QFETCH(int, money);
    QFETCH(int, bet);
    QFETCH(QList<int>, wins);
    QFETCH(int, stopAskedIn);
    QFETCH(int, played);
    QFETCH(AutoPlayStop, stop);

    AutoPlay run(plan);
    Money left = cents(money);
    std::optional<AutoPlayStop> ended;
    // Only an answer from the rule ends this loop; the check on the count turns a rule that never
    // stops into a failure instead of an endless run.
    for (int game = 1; !ended; ++game) {
        QVERIFY2(game <= plan.games, "auto play went past its count");
        // The banner is read before the game is settled, so it must be one ahead of played(): with
        // 0 played out of 10 it says " Auto Play 1 Of 10".
        QCOMPARE(run.banner(),
                 " Auto Play " + std::to_string(game) + " Of " + std::to_string(plan.games));
        // The stop is asked for before afterGame, as it would be with the game still going.
        if (game == stopAskedIn) {
            run.stopAfterThisGame();
        }
        const Money win = cents(game <= wins.size() ? wins[game - 1] : 0);
        // The money limit is judged on what is left after both bet and win, so a win can save a
        // run that the bet alone would have ended.
        left = left - cents(bet) + win;
        ended = run.afterGame(win, left);
        QCOMPARE(run.played(), game);
    }
    QCOMPARE(run.played(), played);
    // The loop leaves only when ended holds a value, so reading it here is valid.
    QCOMPARE(*ended, stop);
}

void TstAutoPlay::planProblems_data() {
    QTest::addColumn<AutoPlayPlan>("plan");
    QTest::addColumn<int>("money");        // cents
    QTest::addColumn<QString>("problem");  // "" for none

    QTest::newRow("ten games") << plan(10) << 10000 << "";
    QTest::newRow("both limits") << plan(100, 5000, 5000) << 10000 << "";
    QTest::newRow("no games") << plan(0) << 10000 << "Choose from 1 to 1,000 games.";
    // The upper bound is inclusive: 1000 games run in full in the runs rows, and 1001 are refused.
    QTest::newRow("one more than the most")
        << plan(1001) << 10000 << "Choose from 1 to 1,000 games.";
    QTest::newRow("a win limit of nothing")
        << plan(10, 0) << 10000 << "Set the win limit above $ 0.00.";
    QTest::newRow("the smallest win limit") << plan(10, 5) << 10000 << "";
    // Only money strictly below the limit is a problem, as during a run: 4000 against 5000 is
    // refused, 5000 against 5000 is not.
    QTest::newRow("money already below the limit")
        << plan(10, std::nullopt, 5000) << 4000 << "Your money, $ 40.00, is already below $ 50.00.";
    QTest::newRow("money at the limit") << plan(10, std::nullopt, 5000) << 5000 << "";
    // 0 is not below 0, so the plan passes. The bet is not passed to planProblem, so whether a
    // game can be paid for is not decided here.
    QTest::newRow("a money limit of nothing, out of money") << plan(10, std::nullopt, 0) << 0 << "";
    QTest::newRow("amounts with separators")
        << plan(10, std::nullopt, 150000) << 120025
        << "Your money, $ 1,200.25, is already below $ 1,500.00.";
}

void TstAutoPlay::planProblems() {
    QFETCH(AutoPlayPlan, plan);
    QFETCH(int, money);
    QFETCH(QString, problem);
    // An empty result means that the plan may start; it becomes the empty text that the table uses
    // for no problem.
    const auto found = rules::planProblem(plan, cents(money));
    QCOMPARE(QString::fromStdString(found.value_or("")), problem);
}

QTEST_APPLESS_MAIN(TstAutoPlay)
#include "tst_autoplay.moc"
