// Tests of auto play on the window: the run started from its dialog plays exactly its count of
// games, each one a press of play (the same state, sounds and records), with the banner saying
// where the run is between games; it is stopped by Escape, any key, a click on the board or the
// menu's item, by the win limit, by the money limit and by a refusal; and while it runs only the
// stop works.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

#include "activewindow.h"
#include "buttonstring.h"
#include "candidates.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/zoom.h"
#include "examples.h"
#include "game/gamemenus.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "rules/autoplay.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "services/viewzoom.h"
#include "windows/amountbox.h"
#include "windows/autoplaydialog.h"
#include "windows/frm_exit.h"
#include "windows/frmhelpmnu.h"
#include "windows/secondarywindows.h"

using rules::Money;
using rules::operator""_usd;
using testsupport::drawValues;
using testsupport::GameTable;
using testsupport::range;

namespace {

const QList<int> kCard = {1, 2};
// Twenty numbers that miss the card; and a draw that hits both of its numbers, paying $2.00 at the
// smallest bet.
const QList<int> kMissed = range(41, 60);
const QList<int> kBothHit = QList<int>{1, 2} + range(41, 58);

// The draws of games in turn.
std::vector<double> draws(const QList<QList<int>>& games) {
    QList<int> numbers;
    for (const QList<int>& game : games) {
        numbers += game;
    }
    return drawValues(numbers);
}

struct Limits {
    std::optional<Money> win = std::nullopt;
    std::optional<Money> money = std::nullopt;
};

// Starts auto play as the player does, through the menu's command, the dialog's choices and its
// Start; returns once the run is over.
void autoPlay(GameTable& w, int games, const Limits& limits = {}) {
    const std::int64_t before = w->state().SpinCount;
    w->showAutoPlay();
    windows::AutoPlayDialog& dialog = w->autoPlayDialog();
    QVERIFY(dialog.isVisible());
    dialog.countChoices.back()->setChecked(true);
    dialog.otherCount->setValue(games);
    dialog.winLimitChoice->setChecked(limits.win.has_value());
    dialog.winLimit->setAmount(limits.win.value_or(dialog.winLimit->amount()));
    dialog.moneyLimitChoice->setChecked(limits.money.has_value());
    dialog.moneyLimit->setAmount(limits.money.value_or(dialog.moneyLimit->amount()));
    QVERIFY(dialog.start->isEnabled());
    dialog.start->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(QTest::qWaitFor(
        [&] { return w->state().SpinCount > before && !w->uiState().autoPlaying(); }));
}

// The banner's messages while a run goes on, each once, in order: a timer of no interval looks
// at the banner whenever the game lets events run (its pauses between games, its sound waits),
// and the list looks once more when it is read, for the message the run ended with.
class BannerWatch {
public:
    explicit BannerWatch(GameTable& w, std::function<void(const QString&)> onNew = {})
        : w_(w), onNew_(std::move(onNew)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    const QStringList& seen() {
        look();
        return seen_;
    }
    // The buttons when each message was first seen.
    const QStringList& buttons() const { return buttons_; }

private:
    void look() {
        const QString now = w_->ui().PNLJACKPOT->caption();
        if (!now.isEmpty() && (seen_.isEmpty() || seen_.back() != now)) {
            seen_ << now;
            buttons_ << testsupport::buttonsOf(*w_);
            if (onNew_) {
                onNew_(now);
            }
        }
    }

    GameTable& w_;
    std::function<void(const QString&)> onNew_;
    QTimer timer_;
    QStringList seen_;
    QStringList buttons_;
};

// A game of the records without its time and id, as text.
QStringList recordedGames(records::RecordsStore& store) {
    QStringList games;
    for (const records::GameRecord& game : store.statistics().lastGames) {
        QString drawn;
        for (int k = 1; k <= rules::kDrawnBalls; ++k) {
            drawn += QString::number(game.drawn[static_cast<std::size_t>(k)]) + u' ';
        }
        games.prepend(QStringLiteral("picks %1 bet %2 drawn %3hits %4 win %5 money %6")
                          .arg(game.picks.count())
                          .arg(game.bet.units())
                          .arg(drawn)
                          .arg(game.hits)
                          .arg(game.win.units())
                          .arg(game.moneyAfter.units()));
    }
    return games;
}

using Stop = std::function<void(GameTable&)>;

}  // namespace

Q_DECLARE_METATYPE(Stop)

class TstAutoPlayGames : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void playsTheCountExactly_data();
    void playsTheCountExactly();
    void eachGameIsAPressOfPlay();
    void stoppedByThePlayerDuringAGame_data();
    void stoppedByThePlayerDuringAGame();
    void stoppedByThePlayerBetweenGames();
    void stoppedByTheWinLimit();
    void stoppedByTheMoneyLimit();
    void stoppedByARefusal_data();
    void stoppedByARefusal();
    void onlyTheStopWorksDuringAutoPlay();
    void notOfferedWithoutACardToPlay();
};

void TstAutoPlayGames::playsTheCountExactly_data() {
    QTest::addColumn<int>("games");
    QTest::newRow("one") << 1;
    QTest::newRow("five") << 5;
    QTest::newRow("twenty-five") << 25;
}

// The run plays its count and no more, the bet taken each time; between games the banner says
// which game comes next, the buttons off, after a pause of the speed's length; at its end it
// says it is done and the buttons are back.
void TstAutoPlayGames::playsTheCountExactly() {
    QFETCH(int, games);
    services::PauseRecorder pauses;
    GameTable w(drawValues(kMissed));
    w.pick(kCard);
    BannerWatch banner(w);
    autoPlay(w, games);
    QCOMPARE(w->state().SpinCount, games);
    QCOMPARE(w->state().Money, rules::kStartingMoney - Money::fromCents(25 * games));
    QCOMPARE(w.sounds().size(), std::min<qsizetype>(20 * games, 64));
    QStringList expected;
    QStringList off;
    for (int next = 2; next <= games; ++next) {
        expected << QStringLiteral(" Auto Play %1 Of %2").arg(next).arg(games);
        off << QStringLiteral("0000000");
    }
    expected << QStringLiteral(" Auto Play Done");
    QCOMPARE(banner.seen(), expected);
    QCOMPARE(banner.buttons().mid(0, games - 1), off);
    QCOMPARE(testsupport::buttonsOf(*w), QStringLiteral("1101111"));
    QVERIFY(w->ui().Timer1->isActive());
    const std::vector<std::chrono::nanoseconds> between(
        static_cast<std::size_t>(games - 1), rules::pauseBetweenGames(rules::DrawSpeed::Normal));
    QVERIFY(pauses.pauses() == between);
}

// A run and the same number of presses of play, on the same draws, leave the same game, play the
// same sounds and record the same games.
void TstAutoPlayGames::eachGameIsAPressOfPlay() {
    const std::vector<double> values =
        draws({kBothHit, kMissed, QList<int>{2} + range(41, 59), kMissed});
    const QTemporaryDir folder;
    const auto file = [&folder](const char* name) {
        return std::filesystem::path(QFile::encodeName(folder.filePath(name)).toStdString());
    };
    services::PauseRecorder pauses;
    GameTable byAutoPlay(values, file("auto.sqlite"));
    GameTable byPlay(values, file("play.sqlite"));
    for (GameTable* w : {&byAutoPlay, &byPlay}) {
        w->pick(kCard);
        w->setBet(testsupport::betAfter(3));
    }
    autoPlay(byAutoPlay, 4);
    for (int game = 0; game < 4; ++game) {
        byPlay->BtnPlay_Click();
    }
    QVERIFY(byAutoPlay->state() == byPlay->state());
    QCOMPARE(byAutoPlay.sounds(), byPlay.sounds());
    QCOMPARE(recordedGames(byAutoPlay.records()), recordedGames(byPlay.records()));
    QCOMPARE(recordedGames(byPlay.records()).size(), 4);
    QCOMPARE(byAutoPlay->ui().Lbllastwin->caption(), byPlay->ui().Lbllastwin->caption());
    QCOMPARE(testsupport::buttonsOf(*byAutoPlay), testsupport::buttonsOf(*byPlay));
}

void TstAutoPlayGames::stoppedByThePlayerDuringAGame_data() {
    QTest::addColumn<Stop>("stop");
    QTest::newRow("Escape") << Stop([](GameTable& w) { QTest::keyClick(&*w, Qt::Key_Escape); });
    QTest::newRow("a letter") << Stop([](GameTable& w) { QTest::keyClick(&*w, Qt::Key_X); });
    QTest::newRow("Space on the board")
        << Stop([](GameTable& w) { QTest::keyClick(w->ui().BtnPick[30], Qt::Key_Space); });
    QTest::newRow("a click on a cell")
        << Stop([](GameTable& w) { QTest::mouseClick(w->ui().BtnPick[30], Qt::LeftButton); });
    QTest::newRow("a click between the cells")
        << Stop([](GameTable& w) { QTest::mouseClick(w->designArea(), Qt::LeftButton); });
    QTest::newRow("the menu's item")
        << Stop([](GameTable& w) { w->menus().action(rules::Command::StopAutoPlay)->trigger(); });
}

// A stop during the second game ends the run after that game, which ends as every game does; the
// key or the click changes nothing else: the card stays as it was.
void TstAutoPlayGames::stoppedByThePlayerDuringAGame() {
    QFETCH(Stop, stop);
    services::PauseRecorder pauses;
    GameTable w(drawValues(kMissed));
    QVERIFY(testsupport::showActive(&*w));
    w.pick(kCard);
    w.device().setDuringSound([&](int i) {
        if (i == rules::kDrawnBalls + 3) {
            stop(w);
        }
    });
    BannerWatch banner(w);
    autoPlay(w, 10);
    QCOMPARE(w->state().SpinCount, 2);
    QCOMPARE(w.sounds().size(), 2 * rules::kDrawnBalls);
    QCOMPARE(banner.seen(), (QStringList{" Auto Play 2 Of 10", " Auto Play Stopped"}));
    QCOMPARE(w->state().PickCount, 2);
    QVERIFY(!w->state().picked(30));
    QCOMPARE(testsupport::buttonsOf(*w), QStringLiteral("1101111"));
}

// Between two games the stop ends the run at once: the next game never starts.
void TstAutoPlayGames::stoppedByThePlayerBetweenGames() {
    GameTable w(drawValues(kMissed));
    QVERIFY(testsupport::showActive(&*w));
    w.pick(kCard);
    BannerWatch banner(w, [&w](const QString& now) {
        if (now == u" Auto Play 3 Of 10") {
            QTest::keyClick(&*w, Qt::Key_Escape);
        }
    });
    autoPlay(w, 10);
    QCOMPARE(w->state().SpinCount, 2);
    QCOMPARE(banner.seen().back(), QStringLiteral(" Auto Play Stopped"));
    QCOMPARE(testsupport::buttonsOf(*w), QStringLiteral("1101111"));
}

// The third game wins $2.00, the limit: the run stops after it, and the banner says why.
void TstAutoPlayGames::stoppedByTheWinLimit() {
    services::PauseRecorder pauses;
    GameTable w(draws({kMissed, kMissed, kBothHit, kMissed}));
    w.pick(kCard);
    BannerWatch banner(w);
    autoPlay(w, 10, {.win = 2_usd});
    QCOMPARE(w->state().SpinCount, 3);
    QCOMPARE(w->state().Money, rules::kStartingMoney - 0.75_usd + 2_usd);
    QCOMPARE(banner.seen().back(), QStringLiteral(" Win Limit Reached"));
}

// At $0.25 a game the money goes $99.75, $99.50 (at the limit, not below it), $99.25: the run
// stops after the third game.
void TstAutoPlayGames::stoppedByTheMoneyLimit() {
    services::PauseRecorder pauses;
    GameTable w(drawValues(kMissed));
    w.pick(kCard);
    BannerWatch banner(w);
    autoPlay(w, 10, {.money = 99.50_usd});
    QCOMPARE(w->state().SpinCount, 3);
    QCOMPARE(w->state().Money, 99.25_usd);
    QCOMPARE(banner.seen().back(), QStringLiteral(" Money Limit Reached"));
}

void TstAutoPlayGames::stoppedByARefusal_data() {
    QTest::addColumn<Money>("money");
    QTest::addColumn<Money>("bet");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("offers");
    // The first game leaves the smallest bet's money, less than the bet.
    QTest::newRow("not enough credits") << testsupport::betAfter(1) + rules::kSmallestBet
                                        << testsupport::betAfter(1) << 1 << "Not Enough Credits !!!"
                                        << "1011111" << 0;
    QTest::newRow("out of money") << 0.50_usd << 0.25_usd << 2 << "Sorry Your Out Of Money !!"
                                  << "0000011" << 1;
}

// A refused press ends the run as it ends any press: the refusal in the banner, its buttons, and
// for a player out of money the offer of a new game, here turned down.
void TstAutoPlayGames::stoppedByARefusal() {
    QFETCH(Money, money);
    QFETCH(Money, bet);
    QFETCH(int, games);
    QFETCH(QString, banner);
    QFETCH(QString, buttons);
    QFETCH(int, offers);
    services::PauseRecorder pauses;
    services::MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(drawValues(kMissed));
    w.pick(kCard);
    QVERIFY(w.loseDownTo(money));
    w.setBet(bet);
    const std::int64_t before = w->state().SpinCount;
    autoPlay(w, 10);
    QCOMPARE(w->state().SpinCount, before + games + 1);
    QCOMPARE(w->ui().PNLJACKPOT->caption(), banner);
    QCOMPARE(testsupport::buttonsOf(*w), buttons);
    QCOMPARE(recorder.messages().size(), offers);
    QVERIFY(!w->ui().Timer1->isActive());
}

// While the run goes on every item of the menu but its stop is disabled, and every other key does
// nothing but stop it: no window opens, the zoom and the sound stay, no new game starts.
void TstAutoPlayGames::onlyTheStopWorksDuringAutoPlay() {
    services::PauseRecorder pauses;
    services::MessageRecorder recorder;
    GameTable w(drawValues(kMissed));
    QVERIFY(testsupport::showActive(&*w));
    w.pick(kCard);
    QStringList enabled;
    w.device().setDuringSound([&](int i) {
        if (i != 5) {
            return;
        }
        for (QAction* title : w->menus().bar()->actions()) {
            for (QAction* item : title->menu()->actions()) {
                if (item->isEnabled() && !item->isSeparator() && item->menu() == nullptr) {
                    enabled << item->text();
                }
            }
        }
        for (const QKeySequence& key :
             {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_T),
              QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_B),
              QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_M),
              QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Q)}) {
            QTest::keySequence(&*w, key);
        }
    });
    autoPlay(w, 10);
    QCOMPARE(enabled, QStringList{"Sto&p Auto Play"});
    QCOMPARE(w->state().SpinCount, 1);
    QCOMPARE(w->state().Bet, rules::kSmallestBet);
    QCOMPARE(services::zoomPercent(), 100);
    QVERIFY(w->soundOn());
    QVERIFY(recorder.messages().isEmpty());
    QVERIFY(!w->secondaryWindows().helpMenu()->isVisible());
    QVERIFY(!w->secondaryWindows().exitConfirm()->isVisible());
    QVERIFY(w->menus().action(rules::Command::AutoPlay)->isEnabled());
    QVERIFY(!w->menus().action(rules::Command::StopAutoPlay)->isEnabled());
}

// Auto play needs a card that play would play: without one its item is disabled and its command
// offers no dialog.
void TstAutoPlayGames::notOfferedWithoutACardToPlay() {
    GameTable w;
    w.pick({1});
    QVERIFY(!w->menus().action(rules::Command::AutoPlay)->isEnabled());
    w->showAutoPlay();
    QVERIFY(!w->autoPlayDialog().isVisible());
    w.pick({2});
    QVERIFY(w->menus().action(rules::Command::AutoPlay)->isEnabled());
}

QTEST_MAIN(TstAutoPlayGames)
#include "tst_autoplaygames.moc"
