// Tests of quick pick at the window: the card it shows and paints, and what it sets besides.
#include <QtTest>
#include <set>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "examples.h"
#include "gamesoundstest.h"
#include "kenowindow.h"

using testsupport::KenoWindow;
using testsupport::quickValues;

namespace {

QList<int> quickPicks(const game::FrmKeno& w) {
    QList<int> numbers;
    for (int i = 1; i <= rules::kMaxPicks; ++i) {
        numbers << w.state().QuickPicks[i];
    }
    return numbers;
}

QList<int> picked(const game::FrmKeno& w) {
    QList<int> numbers;
    for (int n = 1; n <= 80; ++n) {
        if (w.state().picked(n)) {
            numbers << n;
        }
    }
    return numbers;
}

QStringList shownHits(const game::FrmKeno& w) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        rows << (w.ui().lblPicksWin[r]->isHidden() ? QStringLiteral("hidden")
                                                   : w.ui().lblPicksWin[r]->caption());
    }
    return rows;
}

// The hit counts of the column for the most picks, and the rows it leaves hidden.
QStringList mostPicksRows() {
    QStringList rows(rules::kPayRows, QStringLiteral("hidden"));
    qsizetype r = 0;
    for (const auto& line : testsupport::payLines(rules::kMaxPicks, rules::kSmallestBet)) {
        rows[r++] = QString::number(line.first);
    }
    return rows;
}

// Everything a quick pick leaves behind, checked as one: the most picks the game takes, all
// different, from 1 to 80 in QuickPicks, the same and no other on the card, painted picked, the
// rest cleared.
void checkCardFilled(const game::FrmKeno& w) {
    const QList<int> chosen = quickPicks(w);
    const std::set<int> distinct(chosen.begin(), chosen.end());
    QCOMPARE(distinct.size(), std::size_t{rules::kMaxPicks});
    QVERIFY(*distinct.begin() >= 1);
    QVERIFY(*distinct.rbegin() <= 80);
    QCOMPARE(picked(w), QList<int>(distinct.begin(), distinct.end()));
    QCOMPARE(w.state().PickCount, rules::kMaxPicks);
    QCOMPARE(w.ui().LblPickNum->caption(), QString::number(rules::kMaxPicks));
    QCOMPARE(testsupport::boardLooks(w),
             testsupport::expectedBoard({{chosen, "picked"}}, "unpicked near-black"));
}

}  // namespace

class TstQuickPick : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void scriptedCandidates_data();
    void scriptedCandidates();
    void whatItSetsBesides();
    void firstChoiceOfOneLooksLikeAnyPick();
    void wipesTheLooksOfTheLastGame();
};

void TstQuickPick::scriptedCandidates_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<QList<int>>("chosen");
    // The search past taken numbers in all its turns; each collision on its own is the card's
    // table.
    QTest::newRow("76 to 80 taken")
        << quickValues(QList<int>(rules::kMaxPicks, 79))
        << QList<int>{79, 80, 76, 77, 78, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66}.mid(
               0, rules::kMaxPicks);
}

void TstQuickPick::scriptedCandidates() {
    QFETCH(std::vector<double>, values);
    QFETCH(QList<int>, chosen);
    KenoWindow w(values);
    w->BtnQuik_Click();
    QCOMPARE(quickPicks(*w), chosen);
    checkCardFilled(*w);
}

// The play button goes on whatever it was, the column shows the rows of the most picks, the
// source is reseeded once and gives a value a pick.
void TstQuickPick::whatItSetsBesides() {
    KenoWindow w(quickValues(testsupport::range(1, rules::kMaxPicks)));
    QVERIFY(!w->ui().btnplay->isEnabled());
    w->BtnQuik_Click();
    QVERIFY(w->ui().btnplay->isEnabled());
    QCOMPARE(shownHits(*w), mostPicksRows());
    QCOMPARE(w.random().reseedCount(), 1);
    QCOMPARE(w.random().taken(), std::size_t{rules::kMaxPicks});
    QCOMPARE(w->state().QuickPicks[0], 0);
}

// A first choice of 1 is painted like every other pick.
void TstQuickPick::firstChoiceOfOneLooksLikeAnyPick() {
    KenoWindow w(std::vector<double>{0.0, 0.5, 0.6, 0.7, 0.8, 0.9, 0.1, 0.2, 0.3, 0.4});
    w->BtnQuik_Click();
    QCOMPARE(w->state().QuickPicks[1], 1);
    QCOMPARE(testsupport::settingsOf(*w->ui().BtnPick[1]),
             testsupport::settingsOf(*w->ui().BtnPick[w->state().QuickPicks[2]]));
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[1]), QStringLiteral("picked"));
}

void TstQuickPick::wipesTheLooksOfTheLastGame() {
    QList<int> draw = {1, 2};
    for (int n = 41; n <= 58; ++n) {
        draw << n;
    }
    std::vector<double> values = testsupport::drawValues(draw);
    const QList<int> card = testsupport::range(5, 4 + rules::kMaxPicks);
    const std::vector<double> quick = quickValues(card);
    values.insert(values.end(), quick.begin(), quick.end());
    KenoWindow w(values);
    w->BtnPick_Click(1);
    w->BtnPick_Click(2);
    w->BtnPlay_Click();
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[1]), QStringLiteral("hit"));
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[41]), QStringLiteral("drawn"));
    w->BtnQuik_Click();
    checkCardFilled(*w);
    QCOMPARE(quickPicks(*w), card);
}

QTEST_MAIN(TstQuickPick)
#include "tst_quickpick.moc"
