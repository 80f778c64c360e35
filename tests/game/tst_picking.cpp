// Tests of the board: picking and taking back, the play button and the pick count, the most picks
// the game takes, the repaint on every click, clicks while a ball is revealed, and what each
// painter writes.
#include <QtTest>

#include "candidates.h"
#include "cellsettings.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "gamesoundstest.h"
#include "kenowindow.h"
#include "services/messagebox.h"

using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using testsupport::CellSettings;
using testsupport::KenoWindow;

namespace {

// The settings a cell is given before a painter runs, so that every setting a painter keeps
// shows as kept: none of them is a value any painter writes.
constexpr CellSettings kBefore{3, 0x00123456, 0x00654321, 3, 2, 1};

enum class Painter {
    RepaintUnpicked,
    RepaintPicked,
    ClickThatPicks,
    ClickThatUnpicksBelowMaximum,
    ClickThatUnpicksAtMaximum,
    QuickPickClearing,
    QuickPickPainting,
    TrashCard,
    BallDropHit,
    BallDropDrawn,
};

// Everything a click may change, besides the looks of the cells.
struct CardState {
    QList<int> picks;
    int count;
    QString countCaption;
    bool playEnabled;
    QStringList payRows;
    bool operator==(const CardState&) const = default;
};

CardState cardOf(const game::FrmKeno& w) {
    CardState state{
        {}, w.state().PickCount, w.ui().LblPickNum->caption(), w.ui().btnplay->isEnabled(), {}};
    for (int n = 1; n <= 80; ++n) {
        if (w.state().picked(n)) {
            state.picks << n;
        }
    }
    for (int r = 1; r <= 8; ++r) {
        state.payRows << (w.ui().lblPicksWin[r]->isHidden()
                              ? QStringLiteral("hidden")
                              : w.ui().lblPicksWin[r]->caption() + " " +
                                    w.ui().lblWinAmount[r]->caption());
    }
    return state;
}

char* toString(const CardState& state) {
    QStringList picks;
    for (const int n : state.picks) {
        picks << QString::number(n);
    }
    return QTest::toString(
        QStringLiteral("picks [%1], count %2 '%3', play %4, rows [%5]")
            .arg(picks.join(','))
            .arg(state.count)
            .arg(state.countCaption, state.playEnabled ? "on" : "off", state.payRows.join(", ")));
}

void click(KenoWindow& w, std::int16_t n) {
    w->BtnPick_Click(n);
}

// A card of the most picks the game takes.
const QList<int> kFull = testsupport::fullCard();

}  // namespace

class TstPicking : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void firstAndSecondPick();
    void takingBackToOneAndToNone();
    void pickBeyondTheMostIsRefused();
    void takingBackAtTheMaximum();
    void firstClickAfterAGameRepaintsTheBoard();
    void clicksWhileABallIsRevealedAreDropped();
    void cellTakenBackKeepsNearBlackUntilTheNextRepaint();
    void painters_data();
    void painters();
};

void TstPicking::firstAndSecondPick() {
    KenoWindow w;
    click(w, 12);
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[12]), QStringLiteral("picked"));
    QCOMPARE(cardOf(*w), (CardState{{12}, 1, "1", false, QStringList(8, "hidden")}));

    click(w, 40);
    QStringList rows = {"2 $ 2.00", "1 $ .25"};
    rows << QStringList(6, "hidden");
    QCOMPARE(cardOf(*w), (CardState{{12, 40}, 2, "2", true, rows}));
    QCOMPARE(testsupport::boardLooks(*w), testsupport::expectedBoard({{{12, 40}, "picked"}}));
}

void TstPicking::takingBackToOneAndToNone() {
    KenoWindow w;
    w.pick({12, 40, 41});
    click(w, 41);
    QCOMPARE(w->ui().btnplay->isEnabled(), true);
    click(w, 40);
    QCOMPARE(cardOf(*w), (CardState{{12}, 1, "1", false, QStringList(8, "hidden")}));
    click(w, 12);
    QCOMPARE(cardOf(*w), (CardState{{}, 0, "0", false, QStringList(8, "hidden")}));
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[12]), QStringLiteral("unpicked near-black"));
}

// Nothing changes but the repaint of the board from the picks, which comes first.
void TstPicking::pickBeyondTheMostIsRefused() {
    KenoWindow w;
    w.pick(kFull);
    // A look that only the repaint can take away.
    testsupport::applySettings(*w->ui().BtnPick[3], {2, 0x00FFFFFF, 0x00000FFF, 0, 0, 0});
    testsupport::applySettings(*w->ui().BtnPick[50], {0, 0x00000000, 0x00FF00FF, 2, 0, 1});
    const CardState before = cardOf(*w);

    MessageRecorder recorder;
    click(w, 50);
    QCOMPARE(recorder.messages(),
             QList<ShownMessage>({{"You Have Reached the Maximum Amount of Numbers", "Sorry !!!!",
                                   MessageIcon::Information}}));
    QCOMPARE(cardOf(*w), before);
    QCOMPARE(testsupport::boardLooks(*w), testsupport::expectedBoard({{kFull, "picked"}}));
}

void TstPicking::takingBackAtTheMaximum() {
    KenoWindow w;
    w.pick(kFull);
    MessageRecorder recorder;
    click(w, 47);
    QVERIFY(recorder.messages().isEmpty());
    QList<int> oneLess = kFull;
    oneLess.removeOne(47);
    std::sort(oneLess.begin(), oneLess.end());
    const int left = rules::kMaxPicks - 1;
    QStringList rows(rules::kPayRows, QStringLiteral("hidden"));
    qsizetype r = 0;
    for (const auto& [hits, amount] : testsupport::payLines(left, rules::kSmallestBet)) {
        rows[r++] = QStringLiteral("%1 %2").arg(hits).arg(amount);
    }
    QCOMPARE(cardOf(*w), (CardState{oneLess, left, QString::number(left), true, rows}));
    // Taken back at the maximum, the number is black at once.
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[47]), QStringLiteral("unpicked"));
    // The last pick is taken again.
    click(w, 48);
    QCOMPARE(w->state().PickCount, rules::kMaxPicks);
    QVERIFY(recorder.messages().isEmpty());
}

void TstPicking::firstClickAfterAGameRepaintsTheBoard() {
    // Picks 1 to 4; the draw takes 1, 2 and 5 to 22.
    QList<int> draw = {1, 2};
    for (int n = 5; n <= 22; ++n) {
        draw << n;
    }
    KenoWindow w(testsupport::drawValues(draw));
    w.pick({1, 2, 3, 4});
    w->BtnPlay_Click();
    QList<int> misses = draw.mid(2);
    QCOMPARE(testsupport::boardLooks(*w),
             testsupport::expectedBoard({{{3, 4}, "picked"}, {{1, 2}, "hit"}, {misses, "drawn"}}));

    click(w, 60);
    QCOMPARE(testsupport::boardLooks(*w),
             testsupport::expectedBoard({{{1, 2, 3, 4, 60}, "picked"}}));
}

// During a game's first ball the board takes no click: not one at the maximum (no message), not
// one on a pick, not one through the cell's own signal. Once the game is over it takes them again.
void TstPicking::clicksWhileABallIsRevealedAreDropped() {
    const QList<int> draw = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11,
                             12, 13, 15, 16, 17, 18, 19, 20, 21, 22};
    KenoWindow w(testsupport::drawValues(draw));
    w.pick(kFull);
    bool clickedDuringTheBall = false;
    w.device().setDuringSound([&](int sound) {
        if (sound != 0) {
            return;
        }
        clickedDuringTheBall = true;
        testsupport::applySettings(*w->ui().BtnPick[3], {2, 0x00FFFFFF, 0x00000FFF, 0, 0, 0});
        testsupport::applySettings(*w->ui().BtnPick[50], {0, 0x00000000, 0x00FF00FF, 2, 0, 1});
        const CardState before = cardOf(*w);
        const QStringList looks = testsupport::boardLooks(*w);
        MessageRecorder recorder;
        // An unpicked cell at the maximum, a picked one, and through the cell's own click signal.
        click(w, 50);
        click(w, 14);
        Q_EMIT w->ui().BtnPick[3]->clicked();
        QVERIFY(recorder.messages().isEmpty());
        QCOMPARE(cardOf(*w), before);
        QCOMPARE(testsupport::boardLooks(*w), looks);
    });
    w->BtnPlay_Click();
    QVERIFY(clickedDuringTheBall);
    QCOMPARE(w->state().PickCount, rules::kMaxPicks);

    click(w, 14);
    QCOMPARE(w->state().PickCount, rules::kMaxPicks - 1);
}

// A pick taken back below the maximum keeps the near-black number; a click elsewhere repaints
// it black. The second style setting 0 that the pick wrote stays for good.
void TstPicking::cellTakenBackKeepsNearBlackUntilTheNextRepaint() {
    KenoWindow w;
    w.pick({7, 8});
    click(w, 7);
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[7]), QStringLiteral("unpicked near-black"));
    QCOMPARE(w->ui().BtnPick[7]->ShadowStyle(), 0);
    click(w, 9);
    QCOMPARE(testsupport::lookOf(*w->ui().BtnPick[7]), QStringLiteral("unpicked"));
    QCOMPARE(w->ui().BtnPick[7]->ShadowStyle(), 0);
    QCOMPARE(w->ui().BtnPick[10]->ShadowStyle(), 1);
}

void TstPicking::painters_data() {
    QTest::addColumn<Painter>("painter");
    QTest::addColumn<CellSettings>("expected");
    // kBefore is {relief 3, fore 0x123456, back 0x654321, outer 3, inner 2, second style 1}.
    QTest::newRow("repaint, unpicked")
        << Painter::RepaintUnpicked << CellSettings{1, 0x00000000, 0x0000FF00, 2, 2, 1};
    QTest::newRow("repaint, picked")
        << Painter::RepaintPicked << CellSettings{4, 0x00000000, 0x0000FFFF, 1, 2, 1};
    QTest::newRow("click that picks")
        << Painter::ClickThatPicks << CellSettings{4, 0x00000000, 0x0000FFFF, 1, 0, 0};
    QTest::newRow("click that unpicks below the maximum")
        << Painter::ClickThatUnpicksBelowMaximum
        << CellSettings{1, 0x00000C0C, 0x0000FF00, 2, 0, 1};
    QTest::newRow("click that unpicks at the maximum")
        << Painter::ClickThatUnpicksAtMaximum << CellSettings{1, 0x00000000, 0x0000FF00, 2, 0, 1};
    QTest::newRow("quick pick, clearing")
        << Painter::QuickPickClearing << CellSettings{1, 0x00000C0C, 0x0000FF00, 2, 0, 1};
    QTest::newRow("quick pick, painting")
        << Painter::QuickPickPainting << CellSettings{4, 0x00000000, 0x0000FFFF, 1, 0, 0};
    QTest::newRow("trash card") << Painter::TrashCard
                                << CellSettings{1, 0x00000000, 0x0000FF00, 2, 2, 1};
    QTest::newRow("ball drop, hit")
        << Painter::BallDropHit << CellSettings{2, 0x00FFFFFF, 0x00000FFF, 0, 2, 1};
    QTest::newRow("ball drop, drawn")
        << Painter::BallDropDrawn << CellSettings{0, 0x00123456, 0x00FF00FF, 3, 2, 1};
}

// What each painter writes into cell 20 and what it keeps there. A click repaints the board
// before it paints the clicked cell, so the cell it paints has been through the repaint.
void TstPicking::painters() {
    QFETCH(Painter, painter);
    QFETCH(CellSettings, expected);
    // A card one short of the most, and a quick pick of the most picks: with 20 first for the
    // painting row, without it for the others.
    const QList<int> others = testsupport::range(1, rules::kMaxPicks - 1);
    const QList<int> chosen = painter == Painter::QuickPickPainting
                                  ? QList<int>{20} + others
                                  : others + QList<int>{rules::kMaxPicks};
    const bool ballDrop = painter == Painter::BallDropHit || painter == Painter::BallDropDrawn;
    // The ball-drop rows play a game whose first ball is 20, then drop that ball again.
    KenoWindow w(ballDrop ? testsupport::drawValues(testsupport::range(20, 39))
                          : testsupport::quickValues(chosen));
    controls::Panel3D& cell = *w->ui().BtnPick[20];
    std::int16_t hits = 0;
    const std::int16_t firstBall = 1;

    switch (painter) {
        case Painter::RepaintUnpicked:
            testsupport::applySettings(cell, kBefore);
            w->cleartable();
            break;
        case Painter::RepaintPicked:
            click(w, 20);
            testsupport::applySettings(cell, kBefore);
            w->cleartable();
            break;
        case Painter::ClickThatPicks:
            testsupport::applySettings(cell, kBefore);
            click(w, 20);
            break;
        case Painter::ClickThatUnpicksBelowMaximum:
            click(w, 20);
            testsupport::applySettings(cell, kBefore);
            click(w, 20);
            break;
        case Painter::ClickThatUnpicksAtMaximum:
            w.pick(others + QList<int>{20});
            testsupport::applySettings(cell, kBefore);
            click(w, 20);
            break;
        case Painter::QuickPickClearing:
        case Painter::QuickPickPainting:
            testsupport::applySettings(cell, kBefore);
            w->BtnQuik_Click();
            break;
        case Painter::TrashCard:
            testsupport::applySettings(cell, kBefore);
            w->BtnWCard_Click();
            break;
        case Painter::BallDropHit:
        case Painter::BallDropDrawn:
            w.pick(painter == Painter::BallDropHit ? QList<int>{20, 1} : QList<int>{1, 2});
            w->BtnPlay_Click();
            testsupport::applySettings(cell, kBefore);
            w->BallDrop(firstBall, hits);
            break;
    }
    QCOMPARE(testsupport::settingsOf(cell), expected);
}

QTEST_MAIN(TstPicking)
#include "tst_picking.moc"
