// Tests of whole games through the play button: a known draw from start to end, what the window
// shows while the balls drop, the controls afterwards, both refusals, the draw's collisions, the
// spin counter, events during the sounds, and a play press held while a game runs.
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "buttonstring.h"
#include "candidates.h"
#include "cellsettings.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "examples.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "rules/amountformat.h"
#include "rules/money.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "services/screenpointer.h"

using rules::Money;
using testsupport::buttonsOf;
using testsupport::drawValues;
using testsupport::GameTable;
using testsupport::range;
using rules::operator""_usd;

Q_DECLARE_METATYPE(rules::PlayRefusal)

namespace {

// Twenty numbers none of 1 to 10 is among.
const QList<int> kMissAll = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                             51, 52, 53, 54, 55, 56, 57, 58, 59, 60};

QStringList ballNumbers(const game::FrmKeno& w) {
    QStringList numbers;
    for (int k = 1; k <= 20; ++k) {
        numbers << w.ui().Label2[k]->caption();
    }
    return numbers;
}

QStringList asText(const QList<int>& numbers) {
    QStringList texts;
    for (const int n : numbers) {
        texts << QString::number(n);
    }
    return texts;
}

// What the window shows at one moment of a game.
struct Moment {
    int pointer;
    bool timerActive;
    QString buttons;
    QString banner;
    int ballBusy;
    qint64 moneyUnits;
    int ballsShown;
    bool operator==(const Moment&) const = default;
};

Moment momentOf(const game::FrmKeno& w) {
    int shown = 0;
    for (int k = 1; k <= 20; ++k) {
        shown += w.ui().Shpcir[k]->isHidden() ? 0 : 1;
    }
    return {services::screenPointer(),
            w.ui().Timer1->isActive(),
            buttonsOf(w),
            w.ui().PNLJACKPOT->caption(),
            w.uiState().BallBusy,
            w.state().Money.units(),
            shown};
}

char* toString(const Moment& m) {
    return QTest::toString(
        QStringLiteral("pointer %1, timer %2, buttons %3, banner '%4', busy %5, money %6, balls %7")
            .arg(m.pointer)
            .arg(m.timerActive ? "on" : "off", m.buttons, m.banner)
            .arg(m.ballBusy)
            .arg(m.moneyUnits)
            .arg(m.ballsShown));
}

}  // namespace

class TstPlayGame : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void knownDraw();
    void whileTheBallsDrop();
    void nextGameHidesTheBallsAndRepaintsTheBoard();
    void controlsAfterAGame();
    void refusal_data();
    void refusal();
    void refusedPressesCountAndLoweringTheBetPlays();
    void outOfMoneyBoardStillTakesPicks();
    void collisions_data();
    void collisions();
    void spinCountBeyondSixteenBits();
    void boardClicksDuringBallSoundsAreDropped();
    void playPressDuringTheWinSoundIsHeld();
    void heldPressLapsesWhenTheCardCannotBePlayed();
    void ballSoundsThatCannotBeLoaded();
    void gamesInSequenceOnOneWindow();
};

// The window and the rules against each other: the window shows, ball by ball, the round the
// rules decide for the same card, bet and draw (the most picks, all but two of them drawn first,
// at three steps above the smallest bet), and ends in the state the round leaves.
void TstPlayGame::knownDraw() {
    const QList<int> picks = testsupport::fullCard();
    QList<int> draw = picks.mid(0, picks.size() - 2);
    for (int n = 1; draw.size() < 20; ++n) {
        if (!picks.contains(n)) {
            draw << n;
        }
    }
    GameTable w(drawValues(draw));
    w.pick(picks);
    for (int i = 0; i < 3; ++i) {
        w->BtnBetUp_Click();
    }
    const rules::GameState before = w->state();
    const rules::Round round = w.nextRound();
    w->BtnPlay_Click();

    QVERIFY(w->state() == round.after);
    QCOMPARE(w.sounds(), testsupport::gameSounds(round.win.sound));
    const auto dollars = [](auto amount) {
        return QString::fromStdString(rules::formatDollar(amount));
    };
    QCOMPARE(w->ui().LblWinnings->caption(), dollars(round.after.Money));
    QCOMPARE(w->ui().Lbllastwin->caption(),
             QString::fromStdString(rules::formatZeroLed(round.win.amount)));
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Winner  ") + dollars(round.win.amount));
    QCOMPARE(ballNumbers(*w), asText(draw));
    for (int k = 1; k <= 20; ++k) {
        QVERIFY(!w->ui().Shpcir[k]->isHidden());
        QVERIFY(!w->ui().Label2[k]->isHidden());
    }
    QCOMPARE(controls::twipsGeometry(w->ui().Shpcir[1]).topLeft(), QPoint(6300, 6120));
    QCOMPARE(controls::twipsGeometry(w->ui().Label2[20]).topLeft(), QPoint(6960, 840));
    QList<int> hits;
    QList<int> drawnOnly;
    for (int k = 1; k <= 20; ++k) {
        const int n = round.balls[static_cast<std::size_t>(k)];
        (round.marks[static_cast<std::size_t>(k)] == rules::BallMark::Hit ? hits : drawnOnly) << n;
    }
    QCOMPARE(testsupport::boardLooks(*w),
             testsupport::expectedBoard(
                 {{picks.mid(picks.size() - 2), "picked"}, {hits, "hit"}, {drawnOnly, "drawn"}}));
    for (int n = 1; n <= 80; ++n) {
        const rules::DrawMark mark = picks.contains(n)  ? rules::DrawMark::Picked
                                     : draw.contains(n) ? rules::DrawMark::Drawn
                                                        : rules::DrawMark::NotDrawn;
        QVERIFY2(w->state().DrawBoard[n] == mark, qPrintable(QString::number(n)));
    }
    // The card and the bet stay for the next game.
    QCOMPARE(w->state().PickCount, rules::kMaxPicks);
    QVERIFY(w->state().picked(picks.last()));
    QCOMPARE(w->state().Bet, before.Bet);
    QCOMPARE(w->state().SpinCount, 1);
    QCOMPARE(w->ui().LblSpinCount->caption(), QStringLiteral("1"));
    // One reseed and twenty values for the draw.
    QCOMPARE(w.random().reseedCount(), 1);
    QCOMPARE(w.random().taken(), std::size_t{20});
    const QString buttonsAfter =
        testsupport::appliedTo(testsupport::shown(rules::whenGameStarts()),
                               rules::afterGame(round.after, round.after.Bet, round.after.Money));
    QCOMPARE(momentOf(*w),
             (Moment{99, true, buttonsAfter, QStringLiteral("Winner  ") + dollars(round.win.amount),
                     0, round.after.Money.units(), 20}));
    QCOMPARE(w->ui().Timer1->interval(), 2000);
    QVERIFY(!w->gameRunning());
}

// During every ball's sound: the hourglass, no banner timer, every button locked, the banner
// blank, the board guarded, the bet taken, and the balls dropped so far in the tray. The win's
// sound comes with the banner written and the board open again.
void TstPlayGame::whileTheBallsDrop() {
    QList<int> draw = {1};
    draw << range(41, 59);
    GameTable w(drawValues(draw));
    w.pick({1, 2});
    const rules::Round round = w.nextRound();
    QList<Moment> moments;
    w.device().setDuringSound([&](int) { moments << momentOf(*w); });
    w->BtnPlay_Click();

    const QString locked = testsupport::shown(rules::whenGameStarts());
    QList<Moment> expected;
    for (int k = 1; k <= 20; ++k) {
        expected << Moment{11, false, locked, "", 1, round.moneyAfterBet.units(), k};
    }
    expected << Moment{
        11,
        false,
        locked,
        QStringLiteral("Winner  ") + QString::fromStdString(rules::formatDollar(round.win.amount)),
        0,
        round.win.moneyAfter.units(),
        20};
    QCOMPARE(moments, expected);
    QCOMPARE(w->ui().LblWinnings->caption(),
             QString::fromStdString(rules::formatDollar(round.after.Money)));
}

// A second game first hides and parks the balls of the first and repaints the board from the
// picks, before any of its own balls drops.
void TstPlayGame::nextGameHidesTheBallsAndRepaintsTheBoard() {
    QList<int> draws = kMissAll;
    draws << range(61, 80);
    GameTable w(drawValues(draws));
    w.pick({1, 2});
    w->BtnPlay_Click();
    QStringList ballsAtFirstSound;
    QStringList looksAtFirstSound;
    w.device().setDuringSound([&](int index) {
        if (index != 20) {  // the first ball of the second game
            return;
        }
        for (int k = 2; k <= 20; ++k) {
            ballsAtFirstSound << QStringLiteral("%1 %2 %3,%4 %5,%6")
                                     .arg(k)
                                     .arg(w->ui().Shpcir[k]->isHidden() &&
                                                  w->ui().Label2[k]->isHidden()
                                              ? "hidden"
                                              : "shown")
                                     .arg(controls::twipsGeometry(w->ui().Shpcir[k]).left())
                                     .arg(controls::twipsGeometry(w->ui().Shpcir[k]).top())
                                     .arg(controls::twipsGeometry(w->ui().Label2[k]).left())
                                     .arg(controls::twipsGeometry(w->ui().Label2[k]).top());
        }
        looksAtFirstSound = testsupport::boardLooks(*w);
    });
    w->BtnPlay_Click();

    QStringList parked;
    for (int k = 2; k <= 20; ++k) {
        parked << QStringLiteral("%1 hidden 0,0 120,120").arg(k);
    }
    QCOMPARE(ballsAtFirstSound, parked);
    QCOMPARE(looksAtFirstSound, testsupport::expectedBoard({{{1, 2}, "picked"}, {{61}, "drawn"}}));
    QCOMPARE(ballNumbers(*w), asText(range(61, 80)));
}

// A lost game that leaves the smallest bet's money, at the bet of three presses up: the buttons
// the rules give after it come back (which buttons each bet and balance enable is the rules'
// table: here neither bet button).
void TstPlayGame::controlsAfterAGame() {
    const Money bet = testsupport::betAfter(3);
    GameTable w(drawValues(kMissAll));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(bet + rules::kSmallestBet));
    w.setBet(bet);
    w.device().clearWritten();
    w->BtnPlay_Click();
    QCOMPARE(w->state().Money, rules::kSmallestBet);
    QCOMPARE(w->ui().LblWinnings->caption(),
             QString::fromStdString(rules::formatDollar(rules::kSmallestBet)));
    QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 0.00"));
    const QString buttonsAfter =
        testsupport::appliedTo(testsupport::shown(rules::whenGameStarts()),
                               rules::afterGame(w->state(), bet, rules::kSmallestBet));
    QCOMPARE(buttonsAfter.mid(1, 2), QStringLiteral("00"));
    // A lost game leaves the banner blank until the next tick.
    QCOMPARE(momentOf(*w),
             (Moment{99, true, buttonsAfter, "", 0, rules::kSmallestBet.units(), 20}));
    QCOMPARE(w.sounds(), QStringList(20, "Balldrop"));
}

void TstPlayGame::refusal_data() {
    QTest::addColumn<int>("moneyCents");
    QTest::addColumn<rules::PlayRefusal>("refusal");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QList<services::ShownMessage>>("asked");
    // At the bet of three presses up; which balance is refused how is the rules' table. A player
    // with no money is offered a new game (and says no here); one short of the bet can lower it,
    // unasked.
    QTest::newRow("out of money")
        << 0 << rules::PlayRefusal::OutOfMoney << "Sorry Your Out Of Money !!"
        << QList<services::ShownMessage>{
               {QStringLiteral("You are out of money. Start a new game with $ 100.00?"),
                QStringLiteral("New Game"), services::MessageIcon::Question}};
    QTest::newRow("not enough credits")
        << 50 << rules::PlayRefusal::NotEnoughCredits << "Not Enough Credits !!!"
        << QList<services::ShownMessage>{};
}

// A refused press counts, shows its message with the plain pointer and stops the banner timer;
// it takes no money, draws nothing and plays nothing.
void TstPlayGame::refusal() {
    QFETCH(int, moneyCents);
    QFETCH(rules::PlayRefusal, refusal);
    QFETCH(QString, banner);
    QFETCH(QList<services::ShownMessage>, asked);
    const QString buttonsAfter = testsupport::appliedTo(testsupport::shown(rules::whenGameStarts()),
                                                        rules::afterRefusal(refusal));
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(drawValues(kMissAll));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(Money::fromCents(moneyCents)));
    w.setBet(testsupport::betAfter(3));
    QCOMPARE(rules::refusalToPlay(w->state().Money, w->state().Bet), refusal);
    w->ui().LblWinnings->setCaption(QStringLiteral("as before"));
    w.device().clearWritten();
    const QStringList looks = testsupport::boardLooks(*w);
    const QStringList numbers = ballNumbers(*w);
    const std::int64_t spins = w->state().SpinCount;
    const int reseeds = w.random().reseedCount();
    const std::size_t taken = w.random().taken();
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), asked);
    QCOMPARE(momentOf(*w),
             (Moment{0, false, buttonsAfter, banner, 0, Money::fromCents(moneyCents).units(), 20}));
    QCOMPARE(w->state().SpinCount, spins + 1);
    QCOMPARE(w->ui().LblSpinCount->caption(), QString::number(spins + 1));
    QCOMPARE(w->ui().LblWinnings->caption(), QStringLiteral("as before"));
    QCOMPARE(w.sounds(), QStringList());
    QCOMPARE(w.random().reseedCount(), reseeds);
    QCOMPARE(w.random().taken(), taken);
    QCOMPARE(ballNumbers(*w), numbers);
    QCOMPARE(testsupport::boardLooks(*w), looks);
    QVERIFY(!w->gameRunning());
}

// Twice the smallest bet at the bet of three presses up is refused, and again at every bet down
// to the money; there the game plays, and once the money is gone the press is refused for want
// of it. The counter counts every press. (The new games offered are turned down.)
void TstPlayGame::refusedPressesCountAndLoweringTheBetPlays() {
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(drawValues(kMissAll));
    w.pick({1, 2});
    const Money money = rules::kSmallestBet + rules::kSmallestBet;
    QVERIFY(w.loseDownTo(money));
    w.setBet(testsupport::betAfter(3));
    w.device().clearWritten();
    const std::int64_t spins = w->state().SpinCount;
    const auto spinsShown = [&](int more) { return QString::number(spins + more); };
    w->BtnPlay_Click();
    w->BtnPlay_Click();
    QCOMPARE(w->ui().LblSpinCount->caption(), spinsShown(2));
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Not Enough Credits !!!"));
    int presses = 2;
    while (w->state().Bet > money) {
        w->BtnBetDown_Click();
        w->BtnPlay_Click();
        QCOMPARE(w->ui().LblSpinCount->caption(), spinsShown(++presses));
        if (w->state().Bet > money) {
            QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Not Enough Credits !!!"));
        }
    }
    QCOMPARE(w->state().Money, money - w->state().Bet);
    QCOMPARE(w.sounds().size(), 20);
    w.setBet(rules::kSmallestBet);
    while (w->state().Money >= rules::kSmallestBet) {
        w->BtnPlay_Click();
        ++presses;
    }
    w.device().clearWritten();
    w->BtnPlay_Click();
    QCOMPARE(w->ui().LblSpinCount->caption(), spinsShown(++presses));
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
    QCOMPARE(w.sounds().size(), 0);
}

// After the out-of-money refusal, its new game turned down, the board still takes picks, and two
// of them enable the play button again; its press is refused the same way.
void TstPlayGame::outOfMoneyBoardStillTakesPicks() {
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(drawValues(kMissAll));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(0_usd));
    const std::int64_t spins = w->state().SpinCount;
    w->BtnPlay_Click();
    QCOMPARE(buttonsOf(*w), QStringLiteral("0000011"));
    w.pick({2, 2});
    QCOMPARE(buttonsOf(*w), QStringLiteral("1000011"));
    w->ui().btnplay->click();
    QCOMPARE(w->state().SpinCount, spins + 2);
    QCOMPARE(buttonsOf(*w), QStringLiteral("0000011"));
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
}

void TstPlayGame::collisions_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("drawn");
    const auto script = [](const QList<int>& candidates, QList<double> then) {
        const std::vector<double> first = drawValues(candidates);
        return QList<double>(first.begin(), first.end()) + then;
    };
    const QList<int> fill = range(21, 40);
    QTest::newRow("taken candidate, the 10th free number")
        << script({10, 10}, {testsupport::freeValue(10, 79)}) + script(fill.mid(0, 18), {})
        << (QList<int>{10, 11} + fill.mid(0, 18));
    QTest::newRow("80 taken, the lowest free number")
        << script({80, 80}, {testsupport::freeValue(1, 79)}) + script(fill.mid(0, 18), {})
        << (QList<int>{80, 1} + fill.mid(0, 18));
    QTest::newRow("75 and 76 taken, the 75th free number")
        << script({75, 76, 75}, {testsupport::freeValue(75, 78)}) + script(fill.mid(0, 17), {})
        << (QList<int>{75, 76, 77} + fill.mid(0, 17));
    QTest::newRow("two collisions in a row")
        << script({30, 30}, {testsupport::freeValue(29, 79)}) +
               script({29}, {testsupport::freeValue(28, 78)}) + script(range(41, 57), {})
        << (QList<int>{30, 29, 28} + range(41, 57));
    // A script that repeats its last value collides at every ball after the first, yet the draw
    // ends with twenty numbers: from 80 the highest free number each time.
    QList<int> downFrom80;
    for (int n = 80; n >= 61; --n) {
        downFrom80 << n;
    }
    QTest::newRow("the same value for every ball") << script({80}, {}) << downFrom80;
}

// The twenty ball labels hold the numbers in the order drawn; all differ.
void TstPlayGame::collisions() {
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, drawn);
    GameTable w(std::vector<double>(values.begin(), values.end()));
    w.pick({5, 6});  // drawn by no row
    w->BtnPlay_Click();
    QCOMPARE(ballNumbers(*w), asText(drawn));
    int marked = 0;
    for (int n = 1; n <= 80; ++n) {
        marked += w->state().DrawBoard[n] == rules::DrawMark::Drawn ? 1 : 0;
    }
    QCOMPARE(marked, 20);
}

// The count of presses goes on past 32767 and 65535, where a 16-bit count would turn negative or
// back to 0: refused presses, out of money, count as any other.
void TstPlayGame::spinCountBeyondSixteenBits() {
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(drawValues(kMissAll));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(0_usd));
    QStringList shown;
    while (w->state().SpinCount < 65536) {
        w->BtnPlay_Click();
        const std::int64_t count = w->state().SpinCount;
        if (count == 32767 || count == 32768 || count == 65536) {
            shown << w->ui().LblSpinCount->caption();
        }
    }
    QCOMPARE(shown, QStringList({"32767", "32768", "65536"}));
}

// Clicks on the board while a ball's sound plays change nothing; during the win's sound they are
// handled, and change the card but not the win.
void TstPlayGame::boardClicksDuringBallSoundsAreDropped() {
    QList<int> draw = {1};
    draw << range(41, 59);
    GameTable w(drawValues(draw));
    w.pick({1, 2});
    QList<int> countsDuringSounds;
    w.device().setDuringSound([&](int) {
        w->BtnPick_Click(30);
        w->BtnPick_Click(2);
        QMetaObject::invokeMethod(w->ui().BtnPick[31], &controls::Panel3D::clicked,
                                  Qt::QueuedConnection);
        countsDuringSounds << w->state().PickCount;
    });
    w->BtnPlay_Click();
    QList<int> expected(20, 2);
    expected << 2;  // the win's sound: 30 picked, 2 taken back
    QCOMPARE(countsDuringSounds, expected);
    QCOMPARE(w->state().PickCount, 3);
    QVERIFY(w->state().picked(30));
    QVERIFY(w->state().picked(31));
    QVERIFY(!w->state().picked(2));
    QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 0.25"));
    QCOMPARE(w->state().Money.units(), (100.00_usd).units());
}

// The win's sound lets a board click enable the play button; a press then starts no game inside
// the game. It is held, and the next game starts once this one has ended.
void TstPlayGame::playPressDuringTheWinSoundIsHeld() {
    QList<int> draws = {1};
    draws << range(41, 59) << range(61, 80);
    GameTable w(drawValues(draws));
    w.pick({1, 2});
    bool playEnabledByTheClick = false;
    bool runningAtThePress = false;
    w.device().setDuringSound([&](int index) {
        if (index != 20) {
            return;
        }
        w->BtnPick_Click(3);
        playEnabledByTheClick = w->ui().btnplay->isEnabled();
        runningAtThePress = w->gameRunning();
        w->ui().btnplay->click();
    });
    w->BtnPlay_Click();
    QVERIFY(playEnabledByTheClick);
    QVERIFY(runningAtThePress);
    QCOMPARE(w->state().SpinCount, 1);
    QCOMPARE(w.sounds(), QStringList(20, "Balldrop") << "change");
    QCOMPARE(w->state().Money.units(), (100.00_usd).units());

    w.device().setDuringSound({});
    QTRY_COMPARE(w->state().SpinCount, 2);
    QTRY_VERIFY(!w->gameRunning());
    QCOMPARE(w.sounds().size(), 41);
    QCOMPARE(ballNumbers(*w), asText(range(61, 80)));
    QCOMPARE(w->state().Money.units(), (99.75_usd).units());
    // Held once, played once.
    QTest::qWait(20);
    QCOMPARE(w->state().SpinCount, 2);
}

// A held press whose card was taken back to one pick before the game ended starts nothing, and
// the game ends with play disabled.
void TstPlayGame::heldPressLapsesWhenTheCardCannotBePlayed() {
    QList<int> draw = {1};
    draw << range(41, 59);
    GameTable w(drawValues(draw));
    w.pick({1, 2});
    w.device().setDuringSound([&](int index) {
        if (index == 20) {
            w->BtnPick_Click(3);
            w->ui().btnplay->click();
            w->BtnPick_Click(3);
            w->BtnPick_Click(2);
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(w->state().PickCount, 1);
    // A card of one pick cannot win, so the game hands play back disabled.
    QVERIFY(!w->ui().btnplay->isEnabled());
    QTest::qWait(20);
    QCOMPARE(w->state().SpinCount, 1);
    QCOMPARE(w.sounds().size(), 21);
}

// The ball sound's failure is reported at the first ball only; every ball lands without it, in the
// time the shipped ball sound takes, and the game completes.
void TstPlayGame::ballSoundsThatCannotBeLoaded() {
    sounds().spoil(QStringLiteral("Balldrop"));
    const auto restore = qScopeGuard([this] { sounds().restore(QStringLiteral("Balldrop")); });
    QList<int> draw = {1, 2};
    draw << range(41, 58);
    GameTable w(drawValues(draw));
    w.pick({1, 2});
    services::MessageRecorder recorder;
    services::PauseRecorder clock;
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text, QStringLiteral("Couldn't find WAVE parent chunk."));
    QCOMPARE(clock.pauses(),
             std::vector<std::chrono::nanoseconds>(20, std::chrono::milliseconds(200)));
    QCOMPARE(w.sounds(), QStringList{"change"});
    QCOMPARE(w->state().Money.units(), (101.75_usd).units());
    QCOMPARE(ballNumbers(*w), asText(draw));
    QCOMPARE(momentOf(*w), (Moment{99, true, "1101111", "Winner  $ 2.00", 0, 1017500, 20}));
}

// Games played one after another on one window, each starting from what the last one left: a
// losing game after a winning one shows a last win of nothing, not the win before it; the money
// carries over.
void TstPlayGame::gamesInSequenceOnOneWindow() {
    QList<int> wins = {1, 2};
    wins << range(41, 58);
    const QList<int> loses = range(41, 60);
    std::vector<double> values = drawValues(wins);
    for (const double value : drawValues(loses)) {
        values.push_back(value);
    }
    for (const double value : drawValues(wins)) {
        values.push_back(value);
    }
    GameTable w(values);
    w.pick({1, 2});
    w->BtnPlay_Click();
    QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 2.00"));
    QCOMPARE(w->ui().LblWinnings->caption(), QStringLiteral("$ 101.75"));
    w->BtnPlay_Click();
    QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 0.00"));
    QCOMPARE(w->ui().LblWinnings->caption(), QStringLiteral("$ 101.50"));
    w->BtnPlay_Click();
    QCOMPARE(w->ui().Lbllastwin->caption(), QStringLiteral("$ 2.00"));
    QCOMPARE(w->ui().LblWinnings->caption(), QStringLiteral("$ 103.25"));
    QCOMPARE(w->state().SpinCount, 3);
}

QTEST_MAIN(TstPlayGame)
#include "tst_playgame.moc"
