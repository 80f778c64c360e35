// Tests of the session's records and bet on the window: every game recorded once it has ended,
// with every field, and never during its draw; records that fail part-way leave the game playing,
// say so in one line and in the statistics window; the statistics window by its key, read again
// after a game and reset only when the player says yes; Maximum Bet as Bet Up pressed to the top,
// and refused wherever Bet Up is.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "activewindow.h"
#include "buttonstring.h"
#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "examples.h"
#include "game/gamemenus.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "records/recordsstore.h"
#include "rules/round.h"
#include "services/messagebox.h"
#include "windows/statisticswindow.h"

using rules::Money;
using rules::operator""_usd;
using testsupport::drawValues;
using testsupport::GameTable;
using testsupport::range;

namespace {

const QList<int> kCard = {1, 2};
const QList<int> kOneHit = QList<int>{2} + range(41, 59);

class RecordsFolder {
public:
    std::filesystem::path file() const {
        return std::filesystem::path(
            QFile::encodeName(folder_.filePath("records.sqlite")).toStdString());
    }

private:
    QTemporaryDir folder_;
};

// What the pay-table column and the bet show, row by row.
QString columnAndBet(const game::FrmKeno& w) {
    QString shown = w.ui().LblBet->caption();
    for (int r = 1; r <= rules::kPayRows; ++r) {
        shown += QStringLiteral(" | %1 %2 %3")
                     .arg(w.ui().lblPicksWin[r]->isHidden() ? "hidden" : "shown",
                          w.ui().lblPicksWin[r]->caption(), w.ui().lblWinAmount[r]->caption());
    }
    return shown + u' ' + testsupport::buttonsOf(w);
}

}  // namespace

class TstSessionRecords : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void gameRecordedOnceItHasEnded();
    void recordsThatFailLeaveTheGamePlaying();
    void statisticsWindowByItsKey();
    void resetAsksFirst();
    void maximumBetIsBetUpToTheTop();
    void maximumBetRefusedWhereBetUpIs_data();
    void maximumBetRefusedWhereBetUpIs();
};

// The record holds the game as the round decided it: the card as drawn, the twenty numbers in
// their order, the bet, the hits, the win credited and the money after; nothing is written while
// the balls drop or the win's sound plays.
void TstSessionRecords::gameRecordedOnceItHasEnded() {
    const RecordsFolder folder;
    GameTable w(drawValues(kOneHit), folder.file());
    w.pick(kCard);
    w.setBet(testsupport::betAfter(1));
    const rules::Round round = w.nextRound();
    QList<std::int64_t> recordedDuringTheGame;
    w.device().setDuringSound(
        [&](int) { recordedDuringTheGame << w.records().statistics().thisRun.games; });
    const records::UtcTime before = records::utcNow();
    w->BtnPlay_Click();
    const records::UtcTime after = records::utcNow();
    QCOMPARE(recordedDuringTheGame, QList<std::int64_t>(rules::kDrawnBalls + 1, 0));

    const records::Statistics statistics = w.records().statistics();
    QVERIFY(statistics.recorded);
    QCOMPARE(statistics.allTime.games, 1);
    const records::GameRecord& game = statistics.lastGames.at(0);
    QVERIFY(game.ended >= before && game.ended <= after);
    QVERIFY(game.picks.contains(1) && game.picks.contains(2) && game.picks.count() == 2);
    QVERIFY(game.drawn == round.balls);
    QCOMPARE(game.bet, testsupport::betAfter(1));
    QCOMPARE(game.hits, 1);
    QCOMPARE(game.win, round.win.moneyAfter - round.moneyAfterBet);
    QVERIFY(game.win > Money());
    QCOMPARE(game.moneyAfter, w->state().Money);
    QVERIFY(w.recordsLines().isEmpty());
}

// The database taken away between two games: the next game plays and is paid as ever, one line
// says the records are off and why, no later game adds a line, and the statistics window says it.
void TstSessionRecords::recordsThatFailLeaveTheGamePlaying() {
    const RecordsFolder folder;
    GameTable w(drawValues(kOneHit + kOneHit + kOneHit + kOneHit), folder.file());
    w.pick(kCard);
    w->BtnPlay_Click();
    QVERIFY(w.recordsLines().isEmpty());
    QVERIFY(std::filesystem::remove(folder.file()));
    for (int game = 2; game <= 4; ++game) {
        const Money before = w->state().Money;
        w->BtnPlay_Click();
        QCOMPARE(w->state().SpinCount, game);
        // One hit of two pays the smallest bet back.
        QCOMPARE(w->state().Money, before);
        QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 0.25"));
    }
    QCOMPARE(w.recordsLines().size(), 1);
    QVERIFY(!w.records().recording());
    w->showStatistics();
    windows::StatisticsWindow& window = w->statisticsWindow();
    QVERIFY(window.isVisible());
    QVERIFY2(window.recordsOff->caption().contains(QString::fromStdString(w.records().offReason())),
             qPrintable(window.recordsOff->caption()));
    QVERIFY(!window.resetRecords->isEnabled());
    // This run's games count all the same.
    QCOMPARE(window.thisRun.games->caption(), QStringLiteral("4"));
}

// Ctrl+T opens the window on this run's games; a game played while it is open is in it once the
// game's handler is done.
void TstSessionRecords::statisticsWindowByItsKey() {
    const RecordsFolder folder;
    GameTable w(drawValues(kOneHit), folder.file());
    QVERIFY(testsupport::showActive(&*w));
    w.pick(kCard);
    w->BtnPlay_Click();
    QTest::keySequence(&*w, QKeySequence(Qt::CTRL | Qt::Key_T));
    windows::StatisticsWindow& window = w->statisticsWindow();
    QVERIFY(window.isVisible());
    QCOMPARE(window.thisRun.games->caption(), QStringLiteral("1"));
    QCOMPARE(window.allTime.games->caption(), QStringLiteral("1"));
    w->BtnPlay_Click();
    QVERIFY(QTest::qWaitFor([&] { return window.allTime.games->caption() == u"2"; }));
}

// Reset Records asks first: No keeps every game, Yes empties the records.
void TstSessionRecords::resetAsksFirst() {
    const RecordsFolder folder;
    GameTable w(drawValues(kOneHit), folder.file());
    w.pick(kCard);
    w->BtnPlay_Click();
    w->BtnPlay_Click();
    w->showStatistics();
    windows::StatisticsWindow& window = w->statisticsWindow();
    for (const bool yes : {false, true}) {
        services::MessageRecorder recorder;
        recorder.answer(yes);
        window.resetRecords->click();
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(w.records().statistics().allTime.games, yes ? 0 : 2);
    }
    QCOMPARE(window.allTime.games->caption(), QStringLiteral("0"));
}

// Maximum Bet, by its key or its item, leaves the bet, the column and the buttons as Bet Up
// pressed until it stops does.
void TstSessionRecords::maximumBetIsBetUpToTheTop() {
    GameTable byPresses;
    byPresses.pick(range(1, 10));
    for (int press = 0; press < 100 && byPresses->ui().Btnbetup->isEnabled(); ++press) {
        byPresses->BtnBetUp_Click();
    }
    for (const bool byKey : {true, false}) {
        GameTable w;
        QVERIFY(testsupport::showActive(&*w));
        w.pick(range(1, 10));
        if (byKey) {
            QTest::keySequence(&*w, QKeySequence(Qt::CTRL | Qt::Key_B));
        } else {
            w->menus().action(rules::Command::MaximumBet)->trigger();
        }
        QCOMPARE(w->state().Bet, rules::kLargestBet);
        QCOMPARE(columnAndBet(*w), columnAndBet(*byPresses));
        QVERIFY(!w->menus().action(rules::Command::MaximumBet)->isEnabled());
    }
}

void TstSessionRecords::maximumBetRefusedWhereBetUpIs_data() {
    QTest::addColumn<Money>("money");
    QTest::addColumn<Money>("bet");
    QTest::addColumn<int>("presses");  // of play once the bet is set
    QTest::newRow("at the largest bet") << rules::kStartingMoney << rules::kLargestBet << 0;
    // A game that leaves the smallest bet's money enables neither bet button.
    QTest::newRow("a game leaves $0.25") << 0.50_usd << 0.25_usd << 1;
    // A press refused for want of credits disables Bet Up until the bet is lowered.
    QTest::newRow("not enough credits")
        << testsupport::betAfter(2) - rules::kSmallestBet << testsupport::betAfter(2) << 1;
}

void TstSessionRecords::maximumBetRefusedWhereBetUpIs() {
    QFETCH(Money, money);
    QFETCH(Money, bet);
    QFETCH(int, presses);
    GameTable w(drawValues(range(41, 60)));
    w.pick(kCard);
    QVERIFY(w.loseDownTo(money));
    w.setBet(bet);
    for (int press = 0; press < presses; ++press) {
        w->BtnPlay_Click();
    }
    QVERIFY(!w->ui().Btnbetup->isEnabled());
    QVERIFY(!w->menus().action(rules::Command::MaximumBet)->isEnabled());
    const Money before = w->state().Bet;
    w->maximumBet();
    QCOMPARE(w->state().Bet, before);
}

QTEST_MAIN(TstSessionRecords)
#include "tst_sessionrecords.moc"
