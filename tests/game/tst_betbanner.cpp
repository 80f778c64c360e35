// Tests of the bet buttons and the banner: the bet from $0.25 to $5.00 and back with the buttons'
// enabled states, the pay-table column rescaled, and the two banner messages in turn.
#include <QtTest>

#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "gamesoundstest.h"
#include "kenowindow.h"
#include "rules/money.h"

using rules::operator""_usd;
using testsupport::KenoWindow;

namespace {

const QString kPickRange = QStringLiteral(" Play From 2 to 10 Numbers !");
const QString kBetRange = QStringLiteral(" Bet From $0.25 to $5.00 !");

// The bet label and whether bet up and bet down are enabled: "$ 1.00 up down", "-" for off.
QString betState(const game::FrmKeno& w) {
    return QStringLiteral("%1 %2 %3")
        .arg(w.ui().LblBet->caption(), w.ui().Btnbetup->isEnabled() ? "up" : "-",
             w.ui().btnbetdown->isEnabled() ? "down" : "-");
}

QStringList amounts(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        rows << (w.ui().lblWinAmount[r]->isHidden() ? QStringLiteral("hidden")
                                                    : w.ui().lblWinAmount[r]->caption());
    }
    return rows;
}

QString dollars(int cents) {
    return cents < 100 ? QStringLiteral("$ .%1").arg(cents, 2, 10, QLatin1Char('0'))
                       : QStringLiteral("$ %1.%2")
                             .arg(cents / 100)
                             .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

class TstBetBanner : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void betUpToFiveDollars();
    void betDownToAQuarter();
    void betButtonsDoNotLookAtTheMoney();
    void betChangeRescalesTheColumn();
    void betChangeWithoutTwoPicksShowsNoRows();
    void bannerAlternates();
    void bannerTimerTicksEveryTwoSeconds();
    void gameOnThePickRangeMessageLeavesTheBetRangeNext();
};

// Bet down is enabled from the first press on; bet up disables itself at $5.00.
void TstBetBanner::betUpToFiveDollars() {
    KenoWindow w;
    QCOMPARE(betState(*w), QStringLiteral("$ .25 up -"));
    QStringList states;
    QStringList expected;
    for (int press = 1; press <= 19; ++press) {
        w->BtnBetUp_Click();
        states << betState(*w);
        expected << dollars(25 + 25 * press) + (press < 19 ? " up down" : " - down");
    }
    QCOMPARE(states, expected);
    QCOMPARE(states.first(), QStringLiteral("$ .50 up down"));
    QCOMPARE(betState(*w), QStringLiteral("$ 5.00 - down"));
    QCOMPARE(w->state().Bet.units(), (5.00_usd).units());
}

// Every press of bet down enables bet up; at $0.25 bet down disables itself, and a press there
// changes nothing else.
void TstBetBanner::betDownToAQuarter() {
    KenoWindow w;
    for (int press = 1; press <= 19; ++press) {
        w->BtnBetUp_Click();
    }
    QStringList states;
    QStringList expected;
    for (int press = 1; press <= 19; ++press) {
        w->BtnBetDown_Click();
        states << betState(*w);
        expected << dollars(500 - 25 * press) + (press < 19 ? " up down" : " up -");
    }
    QCOMPARE(states, expected);
    w->ui().btnbetdown->setEnabled(true);
    w->ui().Btnbetup->setEnabled(false);
    w->BtnBetDown_Click();
    QCOMPARE(betState(*w), QStringLiteral("$ .25 up -"));
    QCOMPARE(w->state().Bet.units(), (0.25_usd).units());
}

void TstBetBanner::betButtonsDoNotLookAtTheMoney() {
    KenoWindow w(testsupport::drawValues(testsupport::range(41, 60)));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(0_usd));
    while (w->state().Bet > 0.25_usd) {
        w->BtnBetDown_Click();
    }
    w->BtnBetUp_Click();
    w->BtnBetUp_Click();
    QCOMPARE(betState(*w), QStringLiteral("$ .75 up down"));
}

void TstBetBanner::betChangeRescalesTheColumn() {
    KenoWindow w;
    for (const std::int16_t n : std::initializer_list<std::int16_t>{5, 15, 25, 35}) {
        w->BtnPick_Click(n);
    }
    const QStringList hidden(5, QStringLiteral("hidden"));
    QCOMPARE(amounts(*w), QStringList({" $ 17.50", " $ 1.50", " $ .50"}) + hidden);
    w->BtnBetUp_Click();
    QCOMPARE(amounts(*w), QStringList({" $ 35.00", " $ 3.00", " $ 1.00"}) + hidden);
    w->BtnBetUp_Click();
    QCOMPARE(amounts(*w), QStringList({" $ 52.50", " $ 4.50", " $ 1.50"}) + hidden);
    w->BtnBetDown_Click();
    w->BtnBetDown_Click();
    QCOMPARE(amounts(*w), QStringList({" $ 17.50", " $ 1.50", " $ .50"}) + hidden);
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
