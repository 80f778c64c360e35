// Tests of the game's decisions between events: the bet's steps, the refusals to play, and which
// buttons each event enables or disables.
#include <QtTest>

#include "buttonstring.h"
#include "candidates.h"
#include "rules/bet.h"
#include "rules/buttonstates.h"
#include "rules/playrefusal.h"

using rules::ButtonStates;
using rules::CellClick;
using rules::Money;
using rules::PlayRefusal;
using rules::operator""_usd;
using testsupport::shown;

// These declarations let the enums and the button states be columns of a table and be read with
// QFETCH.
Q_DECLARE_METATYPE(CellClick)
Q_DECLARE_METATYPE(PlayRefusal)
Q_DECLARE_METATYPE(ButtonStates)

namespace {

// Clicks a different cell each time, from 1 up to picks, so that no click takes back an earlier
// pick. The rows ask for at most ten, the card's maximum.
rules::Card cardOf(int picks) {
    rules::Card card;
    for (int n = 1; n <= picks; ++n) {
        card.clickCell(n);
    }
    return card;
}

}  // namespace

// Expected states are written as seven characters, one for each button: 1 enables it, 0 disables
// it and - leaves it as it was. The first is the play button, the second bet up, the third bet
// down. A dash therefore says nothing about whether a button is on, only that the event does not
// touch it.
class TstButtonStates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void betSteps_data();
    void betSteps();
    void refusalToPlay_data();
    void refusalToPlay();
    void afterCellClick_data();
    void afterCellClick();
    void afterGame_data();
    void afterGame();
    void eachEvent_data();
    void eachEvent();
};

// The bet moves in steps of 25 cents between 25 and 500, and a step that would pass either end
// leaves it there.
void TstButtonStates::betSteps_data() {
    QTest::addColumn<int>("betCents");
    QTest::addColumn<int>("raisedCents");
    QTest::addColumn<int>("loweredCents");
    QTest::addColumn<QString>("afterUp");
    QTest::addColumn<QString>("afterDown");
    // The buttons after a press that left the bet where the next column says.
    QTest::newRow("the smallest bet") << 25 << 50 << 25 << "--1----"
                                      << "-10----";
    QTest::newRow("one step above it") << 50 << 75 << 25 << "--1----"
                                       << "-10----";
    QTest::newRow("between") << 250 << 275 << 225 << "--1----"
                             << "-1-----";
    // Reaching 500 turns bet up off. Bet down is left alone, as it was already usable at 475.
    QTest::newRow("one step below the largest") << 475 << 500 << 450 << "-0-----"
                                                << "-1-----";
    // Bet up is disabled here; a press anyway leaves the bet at the limit.
    QTest::newRow("the largest bet") << 500 << 500 << 475 << "-0-----"
                                     << "-1-----";
}

void TstButtonStates::betSteps() {
    QFETCH(int, betCents);
    QFETCH(int, raisedCents);
    QFETCH(int, loweredCents);
    QFETCH(QString, afterUp);
    QFETCH(QString, afterDown);
    const Money bet = Money::fromCents(betCents);
    QCOMPARE(rules::raisedBet(bet), Money::fromCents(raisedCents));
    QCOMPARE(rules::loweredBet(bet), Money::fromCents(loweredCents));
    // The states are asked for with the bet after the press, not before it: from 475 the call
    // receives 500, and that is what disables bet up.
    QCOMPARE(shown(rules::afterBetUp(rules::raisedBet(bet))), afterUp);
    QCOMPARE(shown(rules::afterBetDown(rules::loweredBet(bet))), afterDown);
    // Maximum Bet goes where bet up's presses end, from any bet, and leaves their buttons.
    QCOMPARE(rules::maximumBet(bet), rules::kLargestBet);
    // Starts with no button touched, then lays the changes of each press over those before. At 500
    // the loop does not run, so Maximum Bet must change nothing there either.
    QString pressed = QStringLiteral("-------");
    // From 250 this takes ten presses. It ends only because raisedBet moves the bet up to the
    // largest one, which the comparison above has checked for one step from this row's bet.
    for (Money step = bet; step < rules::kLargestBet;) {
        step = rules::raisedBet(step);
        pressed = testsupport::appliedTo(pressed, rules::afterBetUp(step));
    }
    QCOMPARE(shown(rules::afterMaximumBet(bet)), pressed);
}

void TstButtonStates::refusalToPlay_data() {
    QTest::addColumn<int>("moneyCents");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<PlayRefusal>("refusal");
    QTest::addColumn<bool>("offersNewGame");
    // Both refusals would fit money below the bet; under 25 cents, the smallest bet, being out of
    // money wins, even at a bet of 500.
    QTest::newRow("$0.20 at $0.25") << 20 << 25 << PlayRefusal::OutOfMoney << true;
    QTest::newRow("$0.20 at $5.00") << 20 << 500 << PlayRefusal::OutOfMoney << true;
    QTest::newRow("$0.05 at $0.25") << 5 << 25 << PlayRefusal::OutOfMoney << true;
    QTest::newRow("$0.00 at $1.00") << 0 << 100 << PlayRefusal::OutOfMoney << true;
    QTest::newRow("$0.50 at $1.00") << 50 << 100 << PlayRefusal::NotEnoughCredits << false;
    // 25 cents still pay for the smallest bet, so the player is merely short of credits for this
    // one and is not offered a new game.
    QTest::newRow("$0.25 at $0.50") << 25 << 50 << PlayRefusal::NotEnoughCredits << false;
    QTest::newRow("$4.95 at $5.00") << 495 << 500 << PlayRefusal::NotEnoughCredits << false;
    QTest::newRow("$0.25 at $0.25") << 25 << 25 << PlayRefusal::None << false;
    // Money equal to the bet is enough; the game may take the last cent.
    QTest::newRow("money equal to the bet") << 200 << 200 << PlayRefusal::None << false;
    QTest::newRow("$100.00 at $5.00") << 10000 << 500 << PlayRefusal::None << false;
}

void TstButtonStates::refusalToPlay() {
    QFETCH(int, moneyCents);
    QFETCH(int, betCents);
    QFETCH(PlayRefusal, refusal);
    QFETCH(bool, offersNewGame);
    QCOMPARE(rules::refusalToPlay(Money::fromCents(moneyCents), Money::fromCents(betCents)),
             refusal);
    // Out of money whatever the bet; above that line a new game asks first.
    QCOMPARE(rules::outOfMoney(Money::fromCents(moneyCents)), refusal == PlayRefusal::OutOfMoney);
    // Only the player with no money left is asked at once whether to start again.
    QCOMPARE(rules::offersNewGame(refusal), offersNewGame);
}

void TstButtonStates::afterCellClick_data() {
    QTest::addColumn<CellClick>("click");
    // The count is the one after the click, so the first pick arrives as 1 and a pick taken back
    // at ten as 9.
    QTest::addColumn<int>("pickCount");
    QTest::addColumn<QString>("states");
    // Play needs at least two picks: one turns the button off, two turn it on.
    QTest::newRow("the first pick") << CellClick::Picked << 1 << "0------";
    QTest::newRow("the second pick") << CellClick::Picked << 2 << "1------";
    QTest::newRow("the tenth pick") << CellClick::Picked << 10 << "1------";
    QTest::newRow("taken back to one") << CellClick::Unpicked << 1 << "0------";
    // The button is left alone at none, since the way down passes through one pick, which has
    // already disabled it.
    QTest::newRow("taken back to none") << CellClick::Unpicked << 0 << "-------";
    QTest::newRow("taken back to two") << CellClick::Unpicked << 2 << "1------";
    // At ten picks the play button is left alone, whether the click took one back or was refused.
    QTest::newRow("taken back at ten") << CellClick::UnpickedAtMaximum << 9 << "-------";
    QTest::newRow("refused at ten") << CellClick::RefusedAtMaximum << 10 << "-------";
}

void TstButtonStates::afterCellClick() {
    QFETCH(CellClick, click);
    QFETCH(int, pickCount);
    QFETCH(QString, states);
    QCOMPARE(shown(rules::afterCellClick(click, pickCount)), states);
}

// The money is what remains once the game is settled. A game's start disables all seven buttons,
// so a dash in these rows means that the button stays off.
void TstButtonStates::afterGame_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("betCents");
    QTest::addColumn<int>("moneyCents");
    QTest::addColumn<QString>("states");
    // At the largest bet, bet up stays off; in the next row, at the smallest, bet down does.
    QTest::newRow("bet $5.00") << 2 << 500 << 9500 << "1-11111";
    QTest::newRow("bet $0.25") << 2 << 25 << 9975 << "11-1111";
    QTest::newRow("bet $1.00") << 2 << 100 << 9900 << "1111111";
    // Play comes back although 30 cents cannot pay for a bet of 50: a press is then answered by
    // refusalToPlay, and the bet can still be lowered.
    QTest::newRow("$0.30 left at $0.50") << 2 << 50 << 30 << "1111111";
    // With no more than 25 cents left, both bet buttons stay off whatever the bet, as this row and
    // the next three show with bets of 100, 25, 500 and 200.
    QTest::newRow("$0.25 left at $1.00") << 2 << 100 << 25 << "1--1111";
    QTest::newRow("$0.25 left at $0.25") << 2 << 25 << 25 << "1--1111";
    QTest::newRow("$0.25 left at $5.00") << 2 << 500 << 25 << "1--1111";
    QTest::newRow("nothing left") << 2 << 200 << 0 << "1--1111";
    // A board click during the win sound left the card unplayable.
    QTest::newRow("one pick left") << 1 << 100 << 9900 << "0111111";
    QTest::newRow("no pick left") << 0 << 100 << 9900 << "0111111";
    QTest::newRow("ten picks") << 10 << 100 << 9900 << "1111111";
}

void TstButtonStates::afterGame() {
    QFETCH(int, picks);
    QFETCH(int, betCents);
    QFETCH(int, moneyCents);
    QFETCH(QString, states);
    QCOMPARE(shown(rules::afterGame(cardOf(picks), Money::fromCents(betCents),
                                    Money::fromCents(moneyCents))),
             states);
}

void TstButtonStates::eachEvent_data() {
    // The states are computed while the table is filled, because each event has its own function;
    // the test slot only compares the texts.
    QTest::addColumn<ButtonStates>("states");
    QTest::addColumn<QString>("expected");
    // Play is off for want of picks and bet down is off as well; the other five buttons keep the
    // state they have.
    QTest::newRow("start-up") << rules::atStartUp() << "0-0----";
    QTest::newRow("a game starts") << rules::whenGameStarts() << "0000000";
    // Only the last two buttons are enabled; play is not touched, in contrast to the next refusal,
    // which enables it again along with bet down.
    QTest::newRow("refused: out of money")
        << rules::afterRefusal(PlayRefusal::OutOfMoney) << "-----11";
    QTest::newRow("refused: not enough credits")
        << rules::afterRefusal(PlayRefusal::NotEnoughCredits) << "1-11111";
    // Quick pick enables play without being given a count, and trash card disables it in the same
    // way.
    QTest::newRow("quick pick") << rules::afterQuickPick() << "1------";
    QTest::newRow("trash card") << rules::afterTrashCard() << "0------";
    QTest::newRow("start over") << rules::atStartOver() << "-1-1111";
}

void TstButtonStates::eachEvent() {
    QFETCH(ButtonStates, states);
    QFETCH(QString, expected);
    QCOMPARE(shown(states), expected);
}

// This main creates no application object, which is enough here because the tests call plain
// functions and need neither events nor widgets.
QTEST_APPLESS_MAIN(TstButtonStates)
#include "tst_buttonstates.moc"
