// Tests of the win at a glance on the window: the pay-table row that paid, reversed until the
// card, the bet or the next game changes the column, and readable at every zoom; the hits among
// the tray's balls; and the outcome's words once the game has ended.
#include <QtTest>
#include <functional>

#include "candidates.h"
#include "controls/announcer.h"
#include "controls/label.h"
#include "controls/zoom.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "imageprobe.h"
#include "rules/windisplay.h"
#include "services/messagebox.h"

using testsupport::drawValues;
using testsupport::GameTable;
using testsupport::range;
namespace pixels = testsupport::pixels;

namespace {

// Two picks, both drawn first: the top row pays. The same card missed: nothing pays.
const QList<int> kCard = {1, 2};
const QList<int> kBothHit = QList<int>{1, 2} + range(41, 58);
const QList<int> kMissed = range(41, 60);

// Each row of the column as it looks: "-" as laid out, "R" reversed, with the colours as read.
QString rowLooks(const game::FrmKeno& w) {
    QString looks;
    for (int r = 1; r <= rules::kPayRows; ++r) {
        const controls::Label* hits = w.ui().lblPicksWin[r];
        const controls::Label* amount = w.ui().lblWinAmount[r];
        const bool laidOut = hits->isTransparent() && amount->isTransparent() &&
                             hits->foreColor() == controls::kGreen &&
                             amount->foreColor() == controls::kWhite;
        const bool reversed =
            !hits->isTransparent() && !amount->isTransparent() &&
            hits->foreColor() == controls::kNavy && hits->backColor() == controls::kGreen &&
            amount->foreColor() == controls::kNavy && amount->backColor() == controls::kWhite;
        looks += laidOut ? u'-' : reversed ? u'R' : u'?';
    }
    return looks;
}

// The balls whose numbers are marked as the card's hits, by their place in the draw.
QList<int> markedBalls(const game::FrmKeno& w) {
    QList<int> balls;
    for (int k = 1; k <= rules::kDrawnBalls; ++k) {
        if (w.ui().Label2[k]->foreColor() == controls::kOrangeRed) {
            balls << k;
        } else if (w.ui().Label2[k]->foreColor() != controls::kBlack) {
            balls << -k;
        }
    }
    return balls;
}

// The pixels as dark as the navy caption on a bright bar, its anti-aliased edges included.
int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    return dark;
}

using Change = std::function<void(GameTable&)>;

}  // namespace

Q_DECLARE_METATYPE(Change)

class TstWinAtAGlance : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void paidRowAndHitsAfterAGame();
    void noRowForAGameThatPaysNothing();
    void highlightLastsUntilTheColumnChanges_data();
    void highlightLastsUntilTheColumnChanges();
    void highlightShowsWithTheWinBeforeItsSound();
    void highlightReadsAtEveryZoom_data();
    void highlightReadsAtEveryZoom();
};

void TstWinAtAGlance::cleanup() {
    controls::setZoom(100);
}

// After a game the row of its hits is reversed, the balls of its hits are marked, and the outcome
// is told in the rules' words; the next game puts the balls away black again.
void TstWinAtAGlance::paidRowAndHitsAfterAGame() {
    const QList<int> card = {5, 15, 25, 35, 45, 55, 65, 75};
    const QList<int> draw = {1, 5, 2, 15, 3, 4, 6, 25, 7, 8, 9, 10, 11, 12, 35, 13, 14, 16, 17, 45};
    const QList<int> missed = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11,
                               12, 13, 14, 16, 17, 18, 19, 20, 21, 22};
    GameTable w(drawValues(draw + missed));
    w.pick(card);
    const rules::WinDisplay expected = rules::winDisplay(w.nextRound());
    QCOMPARE(w->ui().outcome->words(), QString());
    w->BtnPlay_Click();
    QCOMPARE(rowLooks(*w), QStringLiteral("---R----"));
    QCOMPARE(w->uiState().highlightedPayRow, 4);
    QCOMPARE(markedBalls(*w), (QList<int>{2, 4, 8, 15, 20}));
    QCOMPARE(w->ui().outcome->words(), QStringLiteral("5 hits of 8, wins $ 3.25"));
    QCOMPARE(w->ui().outcome->words(), QString::fromStdString(expected.announcement));

    // The next game misses: during its first ball nothing is marked, after it nothing pays.
    w.device().clearWritten();
    QList<int> duringNext = {-1};
    w.device().setDuringSound([&](int i) {
        if (i == 0) {
            duringNext = markedBalls(*w);
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(duringNext, QList<int>());
    QCOMPARE(rowLooks(*w), QStringLiteral("--------"));
    QCOMPARE(w->ui().outcome->words(), QStringLiteral("0 hits of 8, no win"));
}

// A game whose hits pay nothing highlights no row; its hits are marked in the tray all the same.
void TstWinAtAGlance::noRowForAGameThatPaysNothing() {
    GameTable w(drawValues(QList<int>{10, 1, 5} + range(41, 57)));
    w.pick(range(1, 10));
    w->BtnPlay_Click();
    QCOMPARE(w->state().Money, rules::kStartingMoney - rules::kSmallestBet);
    QCOMPARE(rowLooks(*w), QStringLiteral("--------"));
    QCOMPARE(w->uiState().highlightedPayRow, 0);
    QCOMPARE(markedBalls(*w), (QList<int>{1, 2, 3}));
    QCOMPARE(w->ui().outcome->words(), QStringLiteral("3 hits of 10, no win"));
}

void TstWinAtAGlance::highlightLastsUntilTheColumnChanges_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("rows");
    const auto timerTick = [](GameTable& w) { w->Timer1_Timer(); };
    QTest::newRow("the banner's tick") << Change(timerTick) << "R-------";
    QTest::newRow("bet up") << Change([](GameTable& w) { w->BtnBetUp_Click(); }) << "--------";
    QTest::newRow("maximum bet") << Change([](GameTable& w) { w->maximumBet(); }) << "--------";
    QTest::newRow("a pick") << Change([](GameTable& w) { w.pick({3}); }) << "--------";
    QTest::newRow("a pick taken back") << Change([](GameTable& w) { w.pick({2}); }) << "--------";
    QTest::newRow("quick pick") << Change([](GameTable& w) { w->BtnQuik_Click(); }) << "--------";
    QTest::newRow("trash card") << Change([](GameTable& w) { w->BtnWCard_Click(); }) << "--------";
    QTest::newRow("the next game")
        << Change([](GameTable& w) { w->BtnPlay_Click(); }) << "--------";
    QTest::newRow("a new game") << Change([](GameTable& w) {
        services::MessageRecorder recorder;
        recorder.answer(true);
        w->newGame();
    }) << "--------";
}

// The row stays reversed while the column shows the game's card at its bet, and not a moment
// longer; whatever changes the column puts every row back as laid out.
void TstWinAtAGlance::highlightLastsUntilTheColumnChanges() {
    QFETCH(Change, change);
    QFETCH(QString, rows);
    GameTable w(drawValues(kBothHit + kMissed));
    w.pick(kCard);
    w->BtnPlay_Click();
    QCOMPARE(rowLooks(*w), QStringLiteral("R-------"));
    change(w);
    QCOMPARE(rowLooks(*w), rows);
    QCOMPARE(w->uiState().highlightedPayRow, rows.indexOf(u'R') + 1);
}

// The row and the balls show with the banner's win, while its sound plays; a click on the board
// during the sound changes the card, and with it the column, which loses the highlight.
void TstWinAtAGlance::highlightShowsWithTheWinBeforeItsSound() {
    GameTable w(drawValues(kBothHit));
    w.pick(kCard);
    QString duringTheWin;
    QList<int> marked;
    w.device().setDuringSound([&](int i) {
        if (i == rules::kDrawnBalls) {
            duringTheWin = rowLooks(*w);
            marked = markedBalls(*w);
            w->BtnPick_Click(3);
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(duringTheWin, QStringLiteral("R-------"));
    QCOMPARE(marked, (QList<int>{1, 2}));
    QCOMPARE(rowLooks(*w), QStringLiteral("--------"));
    // The words tell the game as it was played, on the card it was drawn for.
    QCOMPARE(w->ui().outcome->words(), QStringLiteral("2 hits of 2, wins $ 2.00"));
}

void TstWinAtAGlance::highlightReadsAtEveryZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// Reversed, a row is a bar of its text's colour with its caption in navy on it, at every zoom:
// most of the bar is the bright colour, and the caption's navy ink lies on it; a row as laid out
// shows the navy of the window with the caption on it.
void TstWinAtAGlance::highlightReadsAtEveryZoom() {
    QFETCH(int, zoom);
    GameTable w(drawValues(kBothHit));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    w->showAtZoom(zoom, false);
    w.pick(kCard);
    w->BtnPlay_Click();
    const QImage shot = testsupport::grabImage(w->designArea());
    const qreal ratio = shot.devicePixelRatio();
    for (const auto& [label, bright] : {std::pair{w->ui().lblPicksWin[1], pixels::kGreen},
                                        {w->ui().lblWinAmount[1], pixels::kWhite}}) {
        const QRect area(label->geometry().topLeft() * ratio, label->geometry().size() * ratio);
        const QImage bar = shot.copy(area);
        const int all = bar.width() * bar.height();
        QCOMPARE_GT(testsupport::countOf(bar, bright) * 2, all);
        QCOMPARE_GT(darkPixels(bar), all / 40);
    }
    const controls::Label* laidOut = w->ui().lblWinAmount[2];
    const QRect area(laidOut->geometry().topLeft() * ratio, laidOut->geometry().size() * ratio);
    const QImage row = shot.copy(area);
    QCOMPARE_GT(testsupport::countOf(row, pixels::kNavy) * 2, row.width() * row.height());
}

QTEST_MAIN(TstWinAtAGlance)
#include "tst_winatglance.moc"
