// Tests of a whole press of play decided by the rules: the refusal or the bet taken, the draw and
// its hits, the win with its row and its sound, the money after it, the column the game shows and
// the state the round leaves; one row a case, over picks, draws, bets and money.
#include <QtTest>

#include "candidates.h"
#include "rules/amountformat.h"
#include "rules/round.h"
#include "scriptedrandom.h"

using rules::GameState;
using rules::Money;
using rules::PayColumn;
using rules::PlayRefusal;
using rules::Round;
using rules::WinSound;
using testsupport::range;
using testsupport::ScriptedRandom;

Q_DECLARE_METATYPE(PlayRefusal)
Q_DECLARE_METATYPE(WinSound)
Q_DECLARE_METATYPE(PayColumn::Change)
Q_DECLARE_METATYPE(rules::BallMark)

namespace {

GameState stateWith(const QList<int>& picks, int betCents, int moneyCents) {
    GameState state;
    for (const int n : picks) {
        state.clickCell(n);
    }
    state.Bet = Money::fromCents(betCents);
    state.Money = Money::fromCents(moneyCents);
    state.SpinCount = 41;
    return state;
}

// The balls of a round that are hits, by their place in the draw.
QList<int> hitBalls(const Round& round) {
    QList<int> balls;
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        if (round.marks[static_cast<std::size_t>(k)] == rules::BallMark::Hit) {
            balls << k;
        }
    }
    return balls;
}

qint64 cents(Money amount) {
    return amount.units() / 100;
}

}  // namespace

class TstRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void round_data();
    void round();
    void refusedPressDrawsNothing_data();
    void refusedPressDrawsNothing();
    void roundLeavesTheDrawOnTheCard();
    void columnOfTheGame_data();
    void columnOfTheGame();
    void markOfBall_data();
    void markOfBall();
};

void TstRound::round_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("draw");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<int>("moneyCents");
    QTest::addColumn<QList<int>>("hitBalls");
    QTest::addColumn<qint64>("winCents");
    QTest::addColumn<int>("payRow");
    QTest::addColumn<WinSound>("sound");
    QTest::addColumn<qint64>("moneyAfterCents");

    const QList<int> none = {};
    const QList<int> ten = range(1, 10);
    // Twenty numbers that miss every pick of 1 to 10, and the same led by some of the picks.
    const QList<int> miss = range(41, 60);
    const auto led = [](const QList<int>& hits) {
        return hits + range(41, 60 - static_cast<int>(hits.size()));
    };

    QTest::newRow("two of two at $0.25")
        << QList<int>{1, 2} << led({1, 2}) << 25 << 10000 << QList<int>{1, 2} << 200LL << 1
        << WinSound::Small << 10175LL;
    // The hit is the last ball: every ball counts.
    QTest::newRow("one of two, drawn last")
        << QList<int>{1, 2} << (range(41, 59) << 2) << 25 << 10000 << QList<int>{20} << 25LL << 2
        << WinSound::Small << 10000LL;
    QTest::newRow("none of two: the bet lost")
        << QList<int>{1, 2} << miss << 100 << 10000 << none << 0LL << 0 << WinSound::None << 9900LL;
    QTest::newRow("money equal to the bet, lost to nothing")
        << QList<int>{1, 2} << miss << 500 << 500 << none << 0LL << 0 << WinSound::None << 0LL;
    QTest::newRow("ten of ten at $5.00: the largest win")
        << ten << led(ten) << 500 << 10000 << range(1, 10) << 2000000LL << 1 << WinSound::Big
        << 2009500LL;
    // The column shows 85 a quarter for this row; the game pays 86.
    QTest::newRow("eight of ten at $1.00: 86 a quarter credited")
        << ten << led(range(3, 10)) << 100 << 10000 << range(1, 8) << 34400LL << 3 << WinSound::Big
        << 44300LL;
    QTest::newRow("no hit of ten pays, at the bottom row")
        << ten << miss << 25 << 10000 << none << 15LL << 8 << WinSound::Small << 9990LL;
    QTest::newRow("three of ten pays nothing")
        << ten << led({10, 1, 5}) << 25 << 10000 << QList<int>{1, 2, 3} << 0LL << 0
        << WinSound::None << 9975LL;
    // The hits among the twenty, wherever they come.
    QTest::newRow("five of eight, scattered")
        << QList<int>{5, 15, 25, 35, 45, 55, 65, 75}
        << QList<int>{1, 5, 2, 15, 3, 4, 6, 25, 7, 8, 9, 10, 11, 12, 35, 13, 14, 16, 17, 45} << 25
        << 10000 << QList<int>{2, 4, 8, 15, 20} << 325LL << 4 << WinSound::Small << 10300LL;
    // The two wins nearest the line between the sounds: $49.50 below it, $51.00 above.
    QTest::newRow("$49.50: the small win's sound")
        << QList<int>{1, 2, 3, 4, 5} << led({1, 2, 3, 4}) << 225 << 10000 << QList<int>{1, 2, 3, 4}
        << 4950LL << 2 << WinSound::Small << 14725LL;
    QTest::newRow("$51.00: the big win's sound")
        << range(1, 9) << led({1, 2, 3, 4, 5}) << 425 << 10000 << QList<int>{1, 2, 3, 4, 5}
        << 5100LL << 5 << WinSound::Big << 14675LL;
    // The smallest money that plays the smallest bet.
    QTest::newRow("$0.25 plays $0.25") << QList<int>{1, 2} << led({2}) << 25 << 25 << QList<int>{1}
                                       << 25LL << 2 << WinSound::Small << 25LL;
}

void TstRound::round() {
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, draw);
    QFETCH(int, betCents);
    QFETCH(int, moneyCents);
    QFETCH(QList<int>, hitBalls);
    QFETCH(qint64, winCents);
    QFETCH(int, payRow);
    QFETCH(WinSound, sound);
    QFETCH(qint64, moneyAfterCents);
    const GameState before = stateWith(picks, betCents, moneyCents);
    ScriptedRandom random(testsupport::drawValues(draw));

    const Round round = rules::playRound(before, random);

    QCOMPARE(round.refusal, PlayRefusal::None);
    QCOMPARE(round.spinCount, 42);
    QCOMPARE(cents(round.moneyAfterBet), moneyCents - betCents);
    QCOMPARE(QList<int>(round.balls.begin() + 1, round.balls.end()), draw);
    QCOMPARE(::hitBalls(round), hitBalls);
    QCOMPARE(round.hits, hitBalls.size());
    QCOMPARE(std::llround(round.win.amount * 100), winCents);
    QCOMPARE(round.win.payRow, payRow);
    QCOMPARE(round.win.sound, sound);
    QCOMPARE(cents(round.win.moneyAfter), moneyAfterCents);
    QCOMPARE(cents(round.after.Money), moneyAfterCents);
    QCOMPARE(round.after.SpinCount, 42);
    // The game reseeds once and takes a value a ball.
    QCOMPARE(random.reseedCount(), 1);
    QCOMPARE(random.taken(), std::size_t{20});
}

void TstRound::refusedPressDrawsNothing_data() {
    QTest::addColumn<int>("moneyCents");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<PlayRefusal>("refusal");
    QTest::newRow("$0.20 at $0.25") << 20 << 25 << PlayRefusal::OutOfMoney;
    QTest::newRow("nothing at $5.00") << 0 << 500 << PlayRefusal::OutOfMoney;
    QTest::newRow("$0.50 at $1.00") << 50 << 100 << PlayRefusal::NotEnoughCredits;
    QTest::newRow("$4.95 at $5.00") << 495 << 500 << PlayRefusal::NotEnoughCredits;
}

// A refused press is counted and nothing else: no money taken, no draw, no random value.
void TstRound::refusedPressDrawsNothing() {
    QFETCH(int, moneyCents);
    QFETCH(int, betCents);
    QFETCH(PlayRefusal, refusal);
    const GameState before = stateWith({1, 2}, betCents, moneyCents);
    ScriptedRandom random(testsupport::drawValues(range(1, 20)));
    const Round round = rules::playRound(before, random);
    QCOMPARE(round.refusal, refusal);
    QCOMPARE(round.spinCount, 42);
    GameState expected = before;
    expected.SpinCount = 42;
    QVERIFY(round.after == expected);
    QCOMPARE(random.reseedCount(), 0);
    QCOMPARE(random.taken(), std::size_t{0});
}

// After the round the card holds the draw's marks, the picks and the bet as they were.
void TstRound::roundLeavesTheDrawOnTheCard() {
    const GameState before = stateWith({1, 2, 60}, 100, 10000);
    ScriptedRandom random(testsupport::drawValues(range(1, 20)));
    const Round round = rules::playRound(before, random);
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        const rules::DrawMark mark = n == 60   ? rules::DrawMark::Picked
                                     : n <= 2  ? rules::DrawMark::Picked
                                     : n <= 20 ? rules::DrawMark::Drawn
                                               : rules::DrawMark::NotDrawn;
        QVERIFY2(round.after.DrawBoard[static_cast<std::size_t>(n)] == mark,
                 qPrintable(QString::number(n)));
    }
    GameState unchanged = round.after;
    unchanged.DrawBoard = before.DrawBoard;
    unchanged.Money = before.Money;
    unchanged.SpinCount = before.SpinCount;
    QVERIFY(unchanged == before);
    QCOMPARE(round.column, rules::payColumn(3, before.Bet));
}

void TstRound::columnOfTheGame_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<PayColumn::Change>("change");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no pick") << 0 << 25 << PayColumn::Change::Keep << QStringList{};
    QTest::newRow("one pick") << 1 << 25 << PayColumn::Change::HideAll << QStringList{};
    QTest::newRow("two picks") << 2 << 25 << PayColumn::Change::ShowRows
                               << QStringList{"2 $ 2.00", "1 $ .25"};
    QTest::newRow("four picks: the padded format")
        << 4 << 50 << PayColumn::Change::ShowRows
        << QStringList{"4  $ 35.00", "3  $ 3.00", "2  $ 1.00"};
    // The column shows 85 a quarter for 8 of 10.
    QTest::newRow("ten picks at $1.00")
        << 10 << 100 << PayColumn::Change::ShowRows
        << QStringList{"10 $ 4,000.00", "9 $ 1,120.00", "8 $ 340.00", "7 $ 76.00",
                       "6 $ 24.00",     "5 $ 5.00",     "4 $ 1.00",   "0 $ .60"};
    QTest::newRow("eleven picks") << 11 << 25 << PayColumn::Change::Keep << QStringList{};
    QTest::newRow("a negative count") << -1 << 25 << PayColumn::Change::Keep << QStringList{};
}

void TstRound::columnOfTheGame() {
    QFETCH(int, picks);
    QFETCH(int, betCents);
    QFETCH(PayColumn::Change, change);
    QFETCH(QStringList, lines);
    const PayColumn column = rules::payColumn(picks, Money::fromCents(betCents));
    QCOMPARE(column.change, change);
    QStringList shown;
    for (int r = 0; r < column.rows; ++r) {
        const rules::PayLine& line = column.lines[static_cast<std::size_t>(r)];
        shown << QStringLiteral("%1 %2").arg(line.hits).arg(QString::fromStdString(line.amount));
    }
    QCOMPARE(shown, lines);
}

void TstRound::markOfBall_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<rules::BallMark>("mark");
    QTest::newRow("a pick drawn") << 1 << rules::BallMark::Hit;
    QTest::newRow("drawn only") << 20 << rules::BallMark::Drawn;
    QTest::newRow("a pick not drawn") << 60 << rules::BallMark::Hit;
    QTest::newRow("not drawn") << 21 << rules::BallMark::None;
    QTest::newRow("0") << 0 << rules::BallMark::None;
    QTest::newRow("81") << 81 << rules::BallMark::None;
}

// What a ball's number is on the card after the draw; a picked number that was not drawn reads as
// picked too, and no ball carries it.
void TstRound::markOfBall() {
    QFETCH(int, number);
    QFETCH(rules::BallMark, mark);
    rules::Card card;
    card.clickCell(1);
    card.clickCell(60);
    ScriptedRandom random(testsupport::drawValues(range(1, 20)));
    card.draw(random);
    QCOMPARE(rules::markOfBall(card, number), mark);
}

QTEST_APPLESS_MAIN(TstRound)
#include "tst_round.moc"
