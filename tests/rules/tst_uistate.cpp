// Tests of the decisions the window makes on its own state: a board click while a ball is being
// revealed, a press of play while a game is under way and once it has ended, the banner's next
// message, and what holds the window for the player's commands.
#include <QtTest>

#include "rules/uistate.h"

using rules::BannerMessage;
using rules::PlayPress;
using rules::UiState;

Q_DECLARE_METATYPE(PlayPress)

class TstUiState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boardTakesClicksUnlessABallIsRevealed();
    void pressOfPlay_data();
    void pressOfPlay();
    void heldPress_data();
    void heldPress();
    void bannerTurnsBetweenItsTwoMessages();
    void commandMomentFromTheGameAndTheBox();
};

void TstUiState::boardTakesClicksUnlessABallIsRevealed() {
    QVERIFY(rules::boardTakesClick({}));
    QVERIFY(!rules::boardTakesClick({.BallBusy = 1}));
    // The win's sound plays with no ball being revealed: the board takes clicks then.
    QVERIFY(rules::boardTakesClick({.gameDepth = 1}));
    // Auto play keeps its card, in its games and between them.
    QVERIFY(!rules::boardTakesClick({.autoPlay = rules::AutoPlay({})}));
    QVERIFY(!rules::boardTakesClick({.gameDepth = 1, .autoPlay = rules::AutoPlay({})}));
}

void TstUiState::pressOfPlay_data() {
    QTest::addColumn<int>("gameDepth");
    QTest::addColumn<std::int16_t>("ballBusy");
    QTest::addColumn<PlayPress>("press");
    QTest::newRow("between games") << 0 << std::int16_t{0} << PlayPress::Start;
    QTest::newRow("during the win's sound") << 1 << std::int16_t{0} << PlayPress::Hold;
    QTest::newRow("during a ball's sound") << 1 << std::int16_t{1} << PlayPress::Hold;
}

void TstUiState::pressOfPlay() {
    QFETCH(int, gameDepth);
    QFETCH(std::int16_t, ballBusy);
    QFETCH(PlayPress, press);
    QCOMPARE(rules::pressOfPlay({.BallBusy = ballBusy, .gameDepth = gameDepth}), press);
}

void TstUiState::heldPress_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("playEnabled");
    QTest::addColumn<int>("picks");
    QTest::addColumn<bool>("starts");
    QTest::newRow("held, play enabled, two picks") << true << true << 2 << true;
    QTest::newRow("held, play enabled, ten picks") << true << true << 10 << true;
    QTest::newRow("none held") << false << true << 2 << false;
    // A refusal or a box may have left play disabled; a click may have left one pick.
    QTest::newRow("held, play disabled") << true << false << 2 << false;
    QTest::newRow("held, one pick left") << true << true << 1 << false;
}

void TstUiState::heldPress() {
    QFETCH(bool, held);
    QFETCH(bool, playEnabled);
    QFETCH(int, picks);
    QFETCH(bool, starts);
    rules::Card card;
    for (int n = 1; n <= picks; ++n) {
        card.clickCell(n);
    }
    QCOMPARE(rules::heldPressStarts({.playHeld = held}, playEnabled, card), starts);
}

// The flag names the message the tick shows and turns; the alternation goes on from any flag.
void TstUiState::bannerTurnsBetweenItsTwoMessages() {
    std::int16_t flag = 0;
    QList<BannerMessage> shown;
    QList<int> flags;
    for (int tick = 0; tick < 4; ++tick) {
        const rules::BannerTick next = rules::bannerTick(flag);
        shown << next.message;
        flag = next.nextFlag;
        flags << flag;
    }
    QCOMPARE(shown, QList<BannerMessage>({BannerMessage::PickRange, BannerMessage::BetRange,
                                          BannerMessage::PickRange, BannerMessage::BetRange}));
    QCOMPARE(flags, QList<int>({1, 0, 1, 0}));
}

void TstUiState::commandMomentFromTheGameAndTheBox() {
    const rules::CommandMoment idle = UiState{}.commandMoment();
    QVERIFY(!idle.gameRunning && !idle.boxOpen);
    const rules::CommandMoment game = UiState{.gameDepth = 1}.commandMoment();
    QVERIFY(game.gameRunning && !game.boxOpen);
    const rules::CommandMoment box = UiState{.boxOpen = true}.commandMoment();
    QVERIFY(!box.gameRunning && box.boxOpen);
    QVERIFY(!idle.autoPlaying);
    const rules::CommandMoment autoPlay = UiState{.autoPlay = rules::AutoPlay({})}.commandMoment();
    QVERIFY(autoPlay.autoPlaying && !autoPlay.gameRunning && !autoPlay.boxOpen);
}

QTEST_APPLESS_MAIN(TstUiState)
#include "tst_uistate.moc"
