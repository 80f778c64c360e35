// Tests of the bet buttons and the banner: the bet from the smallest to the largest and back with
// the buttons' enabled states, the pay-table column rescaled, and the two banner messages in turn,
// each against what the rules give for the same presses.
#include <QtTest>

#include "buttonstring.h"
#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "gamesoundstest.h"
#include "kenowindow.h"
#include "rules/amountformat.h"
#include "rules/bet.h"
#include "rules/money.h"

using rules::Money;
using rules::operator""_usd;
using testsupport::KenoWindow;

namespace {

// The banner's two messages, with the limits the rules hold (tst_limittexts ties the words).
const QString kPickRange =
    QStringLiteral(" Play From %1 to %2 Numbers !").arg(rules::kMinPicks).arg(rules::kMaxPicks);
const QString kBetRange = QStringLiteral(" Bet From $%1 to $%2 !")
                              .arg(rules::kSmallestBet.toDouble(), 0, 'f', 2)
                              .arg(rules::kLargestBet.toDouble(), 0, 'f', 2);

// The bet label and the seven buttons in the rules' string form: "$ 1.00 1111111".
QString betState(const game::FrmKeno& w) {
    return w.ui().LblBet->caption() + u' ' + testsupport::buttonsOf(w);
}

// What the rules make of a press of bet up or bet down from the bet and the buttons before it:
// the bet shown and the buttons with the press's states applied.
QString afterPress(Money& bet, const QString& before, bool up) {
    bet = up ? rules::raisedBet(bet) : rules::loweredBet(bet);
    const rules::ButtonStates states = up ? rules::afterBetUp(bet) : rules::afterBetDown(bet);
    return QString::fromStdString(rules::formatDollar(bet)) + u' ' +
           testsupport::appliedTo(before.section(u' ', -1), states);
}

QStringList amounts(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        rows << (w.ui().lblWinAmount[r]->isHidden() ? QStringLiteral("hidden")
                                                    : w.ui().lblWinAmount[r]->caption());
    }
    return rows;
}

}  // namespace

class TstBetBanner : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void betUpToTheLargestBet();
    void betDownToTheSmallestBet();
    void betButtonsDoNotLookAtTheMoney();
    void betChangeRescalesTheColumn();
    void betChangeWithoutTwoPicksShowsNoRows();
    void bannerAlternates();
    void bannerTimerTicksEveryTwoSeconds();
    void gameOnThePickRangeMessageLeavesTheBetRangeNext();
};

// From the smallest bet to the largest, press by press, the window shows the bet and the buttons
// the rules give for each press: bet down comes on at the first press, bet up goes off at the
// largest bet, and nothing else changes.
void TstBetBanner::betUpToTheLargestBet() {
    KenoWindow w;
    QCOMPARE(w->state().Bet, rules::kSmallestBet);
    Money bet = w->state().Bet;
    QString expected = betState(*w);
    QStringList states;
    QStringList answers;
    while (w->ui().Btnbetup->isEnabled() && states.size() < 100) {
        w->BtnBetUp_Click();
        states << betState(*w);
        answers << (expected = afterPress(bet, expected, true));
    }
    QCOMPARE(states, answers);
    QCOMPARE(w->state().Bet, rules::kLargestBet);
}

// From the largest bet down to the smallest: every press of bet down enables bet up, and at the
// smallest bet bet down disables itself; a press there changes nothing else.
void TstBetBanner::betDownToTheSmallestBet() {
    KenoWindow w;
    w.setBet(rules::kLargestBet);
    Money bet = w->state().Bet;
    QString expected = betState(*w);
    QStringList states;
    QStringList answers;
    while (w->ui().btnbetdown->isEnabled() && states.size() < 100) {
        w->BtnBetDown_Click();
        states << betState(*w);
        answers << (expected = afterPress(bet, expected, false));
    }
    QCOMPARE(states, answers);
    QCOMPARE(w->state().Bet, rules::kSmallestBet);
    w->ui().btnbetdown->setEnabled(true);
    w->ui().Btnbetup->setEnabled(false);
    const QString before = betState(*w);
    w->BtnBetDown_Click();
    QCOMPARE(betState(*w), afterPress(bet, before, false));
    QCOMPARE(w->state().Bet, rules::kSmallestBet);
}

void TstBetBanner::betButtonsDoNotLookAtTheMoney() {
    KenoWindow w(testsupport::drawValues(testsupport::range(41, 60)));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(0_usd));
    w.setBet(rules::kSmallestBet);
    Money bet = w->state().Bet;
    QString expected = betState(*w);
    for (int press = 0; press < 2; ++press) {
        w->BtnBetUp_Click();
        expected = afterPress(bet, expected, true);
    }
    QCOMPARE(betState(*w), expected);
    QCOMPARE_GT(w->state().Bet, w->state().Money);
}

// With two or more picks every press rescales the whole column at once, to what the rules' column
// is at the new bet.
void TstBetBanner::betChangeRescalesTheColumn() {
    KenoWindow w;
    for (const std::int16_t n : std::initializer_list<std::int16_t>{5, 15, 25, 35}) {
        w->BtnPick_Click(n);
    }
    const auto column = [&w] {
        QStringList shown(rules::kPayRows, QStringLiteral("hidden"));
        qsizetype r = 0;
        for (const auto& line : testsupport::payLines(w->state().PickCount, w->state().Bet)) {
            shown[r++] = line.second;
        }
        return shown;
    };
    const QStringList atTheSmallestBet = amounts(*w);
    QCOMPARE(atTheSmallestBet, column());
    w->BtnBetUp_Click();
    QCOMPARE(amounts(*w), column());
    QVERIFY(amounts(*w) != atTheSmallestBet);
    w->BtnBetUp_Click();
    QCOMPARE(amounts(*w), column());
    w->BtnBetDown_Click();
    w->BtnBetDown_Click();
    QCOMPARE(amounts(*w), atTheSmallestBet);
}

// With no pick the column stays as laid out (shown, empty); with one pick it stays hidden.
void TstBetBanner::betChangeWithoutTwoPicksShowsNoRows() {
    KenoWindow w;
    const QStringList laidOut(8, QString());
    QCOMPARE(amounts(*w), laidOut);
    w->BtnBetUp_Click();
    w->BtnBetDown_Click();
    QCOMPARE(amounts(*w), laidOut);
    w->BtnPick_Click(9);
    w->BtnBetUp_Click();
    QCOMPARE(amounts(*w), QStringList(8, QStringLiteral("hidden")));
    w->BtnBetDown_Click();
    QCOMPARE(amounts(*w), QStringList(8, QStringLiteral("hidden")));
}

void TstBetBanner::bannerAlternates() {
    KenoWindow w;
    QCOMPARE(w->uiState().BannerFlag, 0);
    QStringList banners;
    QList<int> flags;
    for (int tick = 0; tick < 4; ++tick) {
        w->Timer1_Timer();
        banners << w->ui().PNLJACKPOT->caption();
        flags << w->uiState().BannerFlag;
    }
    QCOMPARE(banners, QStringList({kPickRange, kBetRange, kPickRange, kBetRange}));
    QCOMPARE(flags, QList<int>({1, 0, 1, 0}));
}

// The one test that runs the real timer: started by the load at two seconds, whose tick shows the
// pick-range message. Once the interval is checked it is cut to a millisecond, so that the test
// sees a real tick reach the banner without waiting two seconds for it.
void TstBetBanner::bannerTimerTicksEveryTwoSeconds() {
    KenoWindow w;
    QVERIFY(w->ui().Timer1->isActive());
    QCOMPARE(w->ui().Timer1->interval(), 2000);
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QString());
    w->ui().Timer1->setInterval(1);
    QTRY_COMPARE(w->ui().PNLJACKPOT->caption(), kPickRange);
    QCOMPARE(w->uiState().BannerFlag, 1);
}

// A game clears the banner and stops the timer, but keeps the flag: the first tick after the game
// shows the other message.
void TstBetBanner::gameOnThePickRangeMessageLeavesTheBetRangeNext() {
    KenoWindow w(testsupport::drawValues(testsupport::range(41, 60)));
    w->BtnPick_Click(1);
    w->BtnPick_Click(2);
    w->Timer1_Timer();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), kPickRange);
    w->BtnPlay_Click();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QString());
    QCOMPARE(w->uiState().BannerFlag, 1);
    QVERIFY(w->ui().Timer1->isActive());
    w->Timer1_Timer();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), kBetRange);
}

QTEST_MAIN(TstBetBanner)
#include "tst_betbanner.moc"
