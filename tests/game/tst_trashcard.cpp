// Tests of the trash card: an empty card from any card, the rows hidden, the play button off, the
// banner timer on, the cells' kept settings, and what it leaves alone.
#include <QtTest>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "gamesoundstest.h"
#include "kenowindow.h"
#include "rules/money.h"
#include "services/messagebox.h"

using testsupport::CellSettings;
using rules::operator""_usd;
using testsupport::KenoWindow;

namespace {

QStringList rowVisibility(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        rows << QStringLiteral("%1 %2 '%3' '%4'")
                    .arg(w.ui().lblPicksWin[r]->isHidden() ? "hidden" : "shown",
                         w.ui().lblWinAmount[r]->isHidden() ? "hidden" : "shown",
                         w.ui().lblPicksWin[r]->caption(), w.ui().lblWinAmount[r]->caption());
    }
    return rows;
}

// Everything the trash card must leave as it is.
QStringList untouched(const game::FrmKeno& w) {
    QStringList state = {w.ui().PNLJACKPOT->caption(), w.ui().LblBet->caption(),
                         QString::number(w.state().Bet.units()),
                         QString::number(w.uiState().BannerFlag)};
    for (int i = 1; i <= rules::kMaxPicks; ++i) {
        state << QString::number(w.state().QuickPicks[i]);
    }
    for (int k = 1; k <= 20; ++k) {
        const QRect place = controls::twipsGeometry(w.ui().Shpcir[k]);
        state << QStringLiteral("%1 %2 %3,%4")
                     .arg(w.ui().Label2[k]->caption(),
                          w.ui().Shpcir[k]->isHidden() ? "hidden" : "shown")
                     .arg(place.left())
                     .arg(place.top());
    }
    return state;
}

}  // namespace

class TstTrashCard : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void emptiesTheCard_data();
    void emptiesTheCard();
    void keepsInnerBevelAndSecondStyle();
    void leavesBannerBallsQuickPicksAndBet();
};

void TstTrashCard::emptiesTheCard_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::newRow("no pick") << QList<int>{};
    QTest::newRow("one pick") << QList<int>{44};
    QTest::newRow("four picks") << QList<int>{1, 2, 79, 80};
    QTest::newRow("ten picks") << QList<int>{3, 14, 25, 36, 47, 58, 69, 70, 71, 80};
}

// Whatever the card, the rows go (their captions stay), the count shows "0", play is off and the
// banner timer runs again, even after a refusal stopped it.
void TstTrashCard::emptiesTheCard() {
    QFETCH(QList<int>, picks);
    // Out of money first, through games that a card of 1 and 2 loses; then the row's card, whose
    // press is refused, and the new game offered then turned down.
    services::MessageRecorder recorder;
    recorder.answer(false);
    KenoWindow w(testsupport::drawValues(testsupport::range(41, 60)));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(0_usd));
    w.pick({1, 2});
    w.pick(picks);
    w->BtnPlay_Click();
    QVERIFY(!w->ui().Timer1->isActive());
    QStringList rows = rowVisibility(*w);
    rows.replaceInStrings(QStringLiteral("shown"), QStringLiteral("hidden"));

    w->BtnWCard_Click();
    QCOMPARE(rowVisibility(*w), rows);
    QCOMPARE(w->state().PickCount, 0);
    QCOMPARE(w->ui().LblPickNum->caption(), QStringLiteral("0"));
    QVERIFY(!w->ui().btnplay->isEnabled());
    QVERIFY(w->ui().Timer1->isActive());
    for (int n = 1; n <= 80; ++n) {
        QVERIFY2(!w->state().picked(n), qPrintable(QString::number(n)));
    }
    QCOMPARE(testsupport::boardLooks(*w), testsupport::expectedBoard({}));
    // The refusal's message stays until the timer's tick.
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
}

// The trash card writes neither the inner bevel nor the second style setting: a cell once picked
// keeps 0 in it.
void TstTrashCard::keepsInnerBevelAndSecondStyle() {
    KenoWindow w;
    w->BtnPick_Click(6);
    w->BtnPick_Click(7);
    w->BtnPick_Click(7);
    w->ui().BtnPick[9]->setBevelInner(2);
    w->BtnWCard_Click();
    QCOMPARE(testsupport::settingsOf(*w->ui().BtnPick[6]),
             (CellSettings{1, 0x00000000, 0x0000FF00, 2, 0, 0}));
    QCOMPARE(testsupport::settingsOf(*w->ui().BtnPick[7]),
             (CellSettings{1, 0x00000000, 0x0000FF00, 2, 0, 0}));
    QCOMPARE(testsupport::settingsOf(*w->ui().BtnPick[8]).shadow, 1);
    QCOMPARE(testsupport::settingsOf(*w->ui().BtnPick[9]).inner, 2);
}

// After a game: the banner, the balls in the tray, the quick picks, the bet and the banner's turn
// stay as they are.
void TstTrashCard::leavesBannerBallsQuickPicksAndBet() {
    QList<int> draw = {1, 2};
    for (int n = 41; n <= 58; ++n) {
        draw << n;
    }
    const QList<int> card = testsupport::range(1, rules::kMaxPicks);
    std::vector<double> values = testsupport::quickValues(card);
    const std::vector<double> drawn = testsupport::drawValues(draw);
    values.insert(values.end(), drawn.begin(), drawn.end());
    KenoWindow w(values);
    w->BtnQuik_Click();
    w->BtnBetUp_Click();
    w->Timer1_Timer();
    w->BtnPlay_Click();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QString());
    w->ui().PNLJACKPOT->setCaption(QStringLiteral("as the banner was"));
    const QStringList before = untouched(*w);
    QStringList quickPicks;
    for (const int n : card) {
        quickPicks << QString::number(n);
    }
    QCOMPARE(before.mid(4, rules::kMaxPicks), quickPicks);

    w->BtnWCard_Click();
    QCOMPARE(untouched(*w), before);
    QCOMPARE(testsupport::boardLooks(*w), testsupport::expectedBoard({}));
}

QTEST_MAIN(TstTrashCard)
#include "tst_trashcard.moc"
