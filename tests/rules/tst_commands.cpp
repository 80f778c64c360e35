// Tests of when the player's commands (the menu bar's items and the window's keys) may run.
#include <QtTest>

#include "rules/commands.h"

using rules::Command;
using rules::CommandMoment;

Q_DECLARE_METATYPE(Command)

class TstCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allowedOnlyWhenNothingHoldsTheWindow_data();
    void allowedOnlyWhenNothingHoldsTheWindow();
};

void TstCommands::allowedOnlyWhenNothingHoldsTheWindow_data() {
    QTest::addColumn<Command>("command");
    const std::pair<const char*, Command> commands[] = {
        {"new game", Command::NewGame},
        {"exit game", Command::ExitGame},
        {"zoom in", Command::ZoomIn},
        {"zoom out", Command::ZoomOut},
        {"actual size", Command::ActualSize},
        {"zoom step", Command::ZoomStep},
        {"sound switch", Command::SoundSwitch},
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

QTEST_APPLESS_MAIN(TstCommands)
#include "tst_commands.moc"
