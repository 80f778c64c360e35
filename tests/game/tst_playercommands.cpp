// Tests of the player's commands beyond the controls: a new game with fresh money (asked first
// while money is left, and offered when play is refused for want of money) and the sound switch,
// kept for the next run, with the banner's word when no sound device can be opened.
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "activewindow.h"
#include "candidates.h"
#include "controls/command3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "gamesoundstest.h"
#include "gametable.h"
#include "linedrecords.h"
#include "modalbox.h"
#include "services/eventwait.h"
#include "services/messagebox.h"
#include "services/screenpointer.h"

using services::MessageIcon;
using services::MessageRecorder;
using services::ShownMessage;
using testsupport::GameTable;

namespace {

// A draw that hits neither 1 nor 2.
const QList<int> kMisses = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                            51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
// A draw that hits 1 and 2: two of two pays eight times the bet.
const QList<int> kTwoHits = {1,  2,  43, 44, 45, 46, 47, 48, 49, 50,
                             51, 52, 53, 54, 55, 56, 57, 58, 59, 60};

const ShownMessage kQuestion{QStringLiteral("Start a new game with $ 100.00?"),
                             QStringLiteral("New Game"), MessageIcon::Question};
const ShownMessage kOutOfMoneyQuestion{
    QStringLiteral("You are out of money. Start a new game with $ 100.00?"),
    QStringLiteral("New Game"), MessageIcon::Question};
const ShownMessage kNoDevice{QStringLiteral("Unable to Open Wave Device"),
                             QStringLiteral("Wave Error"), MessageIcon::Stop};
const QString kNoDeviceBanner = QStringLiteral(" No Sound Device: Ctrl+M Turns Sound Off");

// Everything of the window that a player sees or the game goes on from: the state, whether the
// banner runs, and the picture of every control.
struct View {
    QString state;
    QImage picture;
    bool operator==(const View&) const = default;
};

View viewOf(game::FrmKeno& w) {
    QString state;
    QTextStream out(&state);
    out << "money " << w.state().Money.units() << " bet " << w.state().Bet.units() << " last "
        << w.state().LastWin.units() << " spins " << w.state().SpinCount << " picks "
        << w.state().PickCount << " banner " << w.uiState().BannerFlag << " busy "
        << w.uiState().BallBusy << " timer " << w.ui().Timer1->isActive() << " play "
        << w.ui().btnplay->isEnabled();
    for (int n = 1; n <= 80; ++n) {
        out << ' ' << static_cast<int>(w.state().PickBoard[n])
            << static_cast<int>(w.state().DrawBoard[n]);
    }
    for (int i = 1; i <= 10; ++i) {
        out << ' ' << w.state().QuickPicks[i];
    }
    return {state, w.grab().toImage()};
}

std::vector<double> games(const QList<QList<int>>& draws) {
    std::vector<double> values;
    for (const QList<int>& draw : draws) {
        const std::vector<double> game = testsupport::drawValues(draw);
        values.insert(values.end(), game.begin(), game.end());
    }
    return values;
}

}  // namespace

class TstPlayerCommands : public testsupport::GameSoundsTest {
    Q_OBJECT

private Q_SLOTS:
    void newGameIsTheStartUpGame_data();
    void newGameIsTheStartUpGame();
    void newGameAnsweredNoChangesNothing();
    void commandsWaitForTheGameToEnd();
    void soundSwitch();
    void soundSwitchIsKeptForTheNextRun();
    void outOfMoneyPlayOffersANewGame_data();
    void outOfMoneyPlayOffersANewGame();
    void outOfMoneyQuestionIsARealBoxWithYesFirst_data();
    void outOfMoneyQuestionIsARealBoxWithYesFirst();
    void noSoundDeviceToldInTheBannerOnce();
    void noSoundDeviceWithSoundOff();
    void noSoundDeviceLeavesTheWinToldAsItIs();
};

void TstPlayerCommands::newGameIsTheStartUpGame_data() {
    QTest::addColumn<bool>("outOfMoney");
    QTest::newRow("money left, after a won game: asked, yes") << false;
    QTest::newRow("out of money: not asked") << true;
}

// The money, bet, card, counters, banner and every control come back as the game starts up.
void TstPlayerCommands::newGameIsTheStartUpGame() {
    QFETCH(bool, outOfMoney);
    const GameTable fresh;
    const View startUp = viewOf(*fresh);

    // Losing games spend the starting money; one won game a step above the smallest bet leaves
    // money.
    GameTable w(games(outOfMoney ? QList<QList<int>>(100, kMisses) : QList<QList<int>>{kTwoHits}));
    w.pick({1, 2});
    if (outOfMoney) {
        QVERIFY(w.loseDownTo(rules::Money()));
    } else {
        w->BtnBetUp_Click();
        w->BtnPlay_Click();
    }
    w->BtnQuik_Click();
    QCOMPARE(w->state().Money > rules::Money(), !outOfMoney);
    QVERIFY(viewOf(*w) != startUp);

    MessageRecorder recorder;
    w->newGame();
    QCOMPARE(recorder.messages(), outOfMoney ? QList<ShownMessage>{} : QList{kQuestion});
    const View after = viewOf(*w);
    QCOMPARE(after.state, startUp.state);
    QVERIFY(after.picture == startUp.picture);
    // Each window shows its own pointer, as before any game.
    QCOMPARE(services::screenPointer(), int(services::kPointerDefault));
}

void TstPlayerCommands::newGameAnsweredNoChangesNothing() {
    GameTable w(testsupport::drawValues(kMisses));
    w.pick({1, 2, 3});
    w->BtnPlay_Click();
    const View before = viewOf(*w);
    MessageRecorder recorder;
    recorder.answer(false);
    w->newGame();
    QCOMPARE(recorder.messages(), QList{kQuestion});
    const View after = viewOf(*w);
    QCOMPARE(after.state, before.state);
    QVERIFY(after.picture == before.picture);
}

// Inside a game (here during its first ball's sound) neither command does anything.
void TstPlayerCommands::commandsWaitForTheGameToEnd() {
    GameTable w(testsupport::drawValues(kMisses));
    w.pick({1, 2});
    MessageRecorder recorder;
    w.device().setDuringSound([&w](int i) {
        if (i == 0) {
            w->newGame();
            w->toggleSound();
        }
    });
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), QList<ShownMessage>{});
    QCOMPARE(w->state().SpinCount, 1);
    QCOMPARE(w.sounds().size(), 20);
    QVERIFY(w.program().soundEffects().soundOn());
}

// Off, a game plays no sound and its balls keep the pace of their sound; the banner says what the
// key did. On again, the sounds play.
void TstPlayerCommands::soundSwitch() {
    GameTable w(games({kMisses, kMisses}));
    w.pick({1, 2});

    w->toggleSound();
    QVERIFY(!w.program().soundEffects().soundOn());
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral(" Sound Off"));
    MessageRecorder recorder;
    services::PauseRecorder clock;
    w->BtnPlay_Click();
    QCOMPARE(w.sounds(), QStringList());
    QCOMPARE(recorder.messages(), QList<ShownMessage>{});
    // The test's ball sound is 2 samples at 8000 Hz.
    QCOMPARE(clock.pauses(),
             std::vector<std::chrono::nanoseconds>(20, std::chrono::microseconds(250)));

    w->toggleSound();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral(" Sound On"));
    w->BtnPlay_Click();
    QCOMPARE(w.sounds().size(), 20);
}

// The switch is the player's setting: a program built later over the same settings starts with
// the sound as it was left.
void TstPlayerCommands::soundSwitchIsKeptForTheNextRun() {
    testsupport::PrivateSettings settings;
    {
        testsupport::FakeWaveOut device;
        testsupport::ScriptedRandom random;
        testsupport::LinedRecords records(std::nullopt);
        game::Program first(random, device, settings.settings(), records.store);
        first.window().toggleSound();
    }
    services::PlayerSettings reread(
        std::filesystem::path(QFile::encodeName(settings.folder()).toStdString()));
    QVERIFY(!reread.soundOn());
    testsupport::FakeWaveOut device;
    testsupport::ScriptedRandom random;
    testsupport::LinedRecords records(std::nullopt);
    game::Program second(random, device, reread, records.store);
    QVERIFY(!second.soundEffects().soundOn());
}

void TstPlayerCommands::outOfMoneyPlayOffersANewGame_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: the start-up game") << true;
    QTest::newRow("no: where the player was") << false;
}

// Lost down to the last cent through the handlers, then Play: the refusal, then the offer of a new
// game. Yes starts over as Ctrl+N does, to the start-up game; No leaves everything as the refusal
// left it.
void TstPlayerCommands::outOfMoneyPlayOffersANewGame() {
    QFETCH(bool, yes);
    const GameTable fresh;
    const View startUp = viewOf(*fresh);
    MessageRecorder recorder;
    recorder.answer(false);
    GameTable w(testsupport::drawValues(kMisses));
    w.pick({1, 2});
    QVERIFY(w.loseDownTo(rules::Money()));
    w->BtnPlay_Click();
    recorder.clear();
    const View refused = viewOf(*w);

    recorder.answer(yes);
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), QList{kOutOfMoneyQuestion});
    if (yes) {
        const View after = viewOf(*w);
        QCOMPARE(after.state, startUp.state);
        QVERIFY(after.picture == startUp.picture);
    } else {
        // As the first refusal left it, but for the press it counted.
        const qint64 spins = w->state().SpinCount;
        QCOMPARE(viewOf(*w).state, QString(refused.state)
                                       .replace(QStringLiteral(" spins %1 ").arg(spins - 1),
                                                QStringLiteral(" spins %1 ").arg(spins)));
        QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Sorry Your Out Of Money !!"));
    }
}

void TstPlayerCommands::outOfMoneyQuestionIsARealBoxWithYesFirst_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("startsOver");
    QTest::newRow("Enter: yes") << Qt::Key_Return << true;
    QTest::newRow("Escape: no") << Qt::Key_Escape << false;
}

// The question is a real modal box titled "New Game", Yes its default button: Enter starts over,
// Escape leaves the player where they are.
void TstPlayerCommands::outOfMoneyQuestionIsARealBoxWithYesFirst() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, startsOver);
    GameTable w(testsupport::drawValues(kMisses));
    w.pick({1, 2});
    {
        MessageRecorder losing;
        QVERIFY(w.loseDownTo(rules::Money()));
    }
    QVERIFY(testsupport::showActive(&*w));
    QString text;
    QString title;
    QString defaultButton;
    const testsupport::ModalBoxWatch watch([&](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            text = box->text();
            title = box->windowTitle();
            defaultButton = box->defaultButton() != nullptr ? box->defaultButton()->text() : "";
        }
        QTest::keyClick(shown, key);
    });
    w->BtnPlay_Click();
    QVERIFY(watch.seen());
    QCOMPARE(text, kOutOfMoneyQuestion.text);
    QCOMPARE(title, kOutOfMoneyQuestion.title);
    QCOMPARE(defaultButton, QStringLiteral("&Yes"));
    QCOMPARE(w->state().Money, startsOver ? rules::kStartingMoney : rules::Money());
    QCOMPARE(w->state().PickCount, startsOver ? 0 : 2);
}

// With no device, the run's one box says so; after it, the banner says that the game plays on
// silently and names the key that stops the tries. The second game, which tries the device
// again, shows neither.
void TstPlayerCommands::noSoundDeviceToldInTheBannerOnce() {
    GameTable w(games({kMisses, kMisses}));
    w.device().failOn(testsupport::FakeWaveOut::Call::Open);
    w.pick({1, 2});
    MessageRecorder recorder;
    services::PauseRecorder clock;
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), QList{kNoDevice});
    // A lost game leaves the banner as the balls left it, until the next tick.
    QCOMPARE(w->ui().PNLJACKPOT->caption(), kNoDeviceBanner);
    w->Timer1_Timer();
    QVERIFY(w->ui().PNLJACKPOT->caption() != kNoDeviceBanner);

    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), QList{kNoDevice});
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QString());
}

// With the sound off, no device is tried, so nothing is told.
void TstPlayerCommands::noSoundDeviceWithSoundOff() {
    GameTable w(testsupport::drawValues(kMisses));
    w.device().failOn(testsupport::FakeWaveOut::Call::Open);
    w->setSoundOn(false, false);
    w.pick({1, 2});
    MessageRecorder recorder;
    services::PauseRecorder clock;
    w->BtnPlay_Click();
    QCOMPARE(recorder.messages(), QList<ShownMessage>{});
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QString());
    QVERIFY(w.device().calls().empty());
}

// A device first found missing at the win's sound (the ball sound being unreadable) leaves the win
// in the banner: the word waits for the next game's balls.
void TstPlayerCommands::noSoundDeviceLeavesTheWinToldAsItIs() {
    GameTable w(games({kTwoHits, kMisses}));
    w.device().failOn(testsupport::FakeWaveOut::Call::Open);
    sounds().spoil(QStringLiteral("Balldrop"));
    const auto restore = qScopeGuard([this] { sounds().restore(QStringLiteral("Balldrop")); });
    w.pick({1, 2});
    MessageRecorder recorder;
    services::PauseRecorder clock;
    w->BtnPlay_Click();
    QVERIFY(recorder.messages().contains(kNoDevice));
    QCOMPARE(w->ui().PNLJACKPOT->caption(), QStringLiteral("Winner  $ 2.00"));
    sounds().restore(QStringLiteral("Balldrop"));
    w->BtnPlay_Click();
    QCOMPARE(w->ui().PNLJACKPOT->caption(), kNoDeviceBanner);
}

QTEST_MAIN(TstPlayerCommands)
#include "tst_playercommands.moc"
