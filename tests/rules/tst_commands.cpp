// Tests of when the player's commands (the menu bar's items and the window's keys) may run.
#include <QtTest>

#include "rules/commands.h"

using rules::Command;
using rules::CommandMoment;

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(CommandMoment)

class TstCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allowedOnlyWhenNothingHoldsTheWindow_data();
    void allowedOnlyWhenNothingHoldsTheWindow();
    void onlyTheStopDuringAutoPlay_data();
    void onlyTheStopDuringAutoPlay();
};

void TstCommands::allowedOnlyWhenNothingHoldsTheWindow_data() {
    QTest::addColumn<Command>("command");
    const std::pair<const char*, Command> commands[] = {
        {"new game", Command::NewGame},
        {"statistics", Command::Statistics},
        {"auto play", Command::AutoPlay},
        {"maximum bet", Command::MaximumBet},
        {"exit game", Command::ExitGame},
        {"zoom in", Command::ZoomIn},
        {"zoom out", Command::ZoomOut},
        {"actual size", Command::ActualSize},
        {"zoom step", Command::ZoomStep},
        {"sound switch", Command::SoundSwitch},
        {"draw speed", Command::DrawSpeed},
        {"help", Command::Help},
        {"instructions", Command::Instructions},
        {"keys", Command::Keys},
        {"about", Command::About},
    };
    for (const auto& [name, command] : commands) {
        QTest::newRow(name) << command;
    }
}

// Between games every command runs; while the balls drop or the win is told, and while a box
// waits for its answer, none does.
void TstCommands::allowedOnlyWhenNothingHoldsTheWindow() {
    QFETCH(Command, command);
    QVERIFY(rules::commandAllowed(command, {}));
    QVERIFY(!rules::commandAllowed(command, {.gameRunning = true}));
    QVERIFY(!rules::commandAllowed(command, {.boxOpen = true}));
    QVERIFY(!rules::commandAllowed(command, {.gameRunning = true, .boxOpen = true}));
}

void TstCommands::onlyTheStopDuringAutoPlay_data() {
    QTest::addColumn<CommandMoment>("moment");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("others");
    QTest::newRow("between games") << CommandMoment{} << false << true;
    QTest::newRow("during a game") << CommandMoment{.gameRunning = true} << false << false;
    QTest::newRow("auto play between two games")
        << CommandMoment{.autoPlaying = true} << true << false;
    QTest::newRow("auto play during a game")
        << CommandMoment{.gameRunning = true, .autoPlaying = true} << true << false;
    // A box in a game of auto play (a sound's failure) is answered first.
    QTest::newRow("auto play with a box open")
        << CommandMoment{.gameRunning = true, .boxOpen = true, .autoPlaying = true} << false
        << false;
}

// Auto play holds the window as a game does, between its games too, and its stop runs only then:
// during one of its games, to end the run after it.
void TstCommands::onlyTheStopDuringAutoPlay() {
    QFETCH(CommandMoment, moment);
    QFETCH(bool, stop);
    QFETCH(bool, others);
    QCOMPARE(rules::commandAllowed(Command::StopAutoPlay, moment), stop);
    for (const Command other :
         {Command::NewGame, Command::Statistics, Command::AutoPlay, Command::MaximumBet,
          Command::ZoomIn, Command::DrawSpeed, Command::SoundSwitch, Command::Help}) {
        QCOMPARE(rules::commandAllowed(other, moment), others);
    }
}

QTEST_APPLESS_MAIN(TstCommands)
#include "tst_commands.moc"
