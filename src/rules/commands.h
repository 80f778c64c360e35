// Command: the player's commands beyond the board and the buttons, which the menu bar and the
// window's keys give, and when each of them may run.
#pragma once

namespace rules {

enum class Command {
    NewGame,       // starts over with fresh money
    Statistics,    // the records' window
    AutoPlay,      // the auto-play dialog, which starts the same card game after game
    StopAutoPlay,  // ends auto play after the game in play
    MaximumBet,    // the bet at its largest, as Bet Up pressed until it stops
    ExitGame,      // the exit window, as "Exit Game" opens it
    ZoomIn,        // one zoom step larger
    ZoomOut,       // one zoom step smaller
    ActualSize,    // back to 100 %
    ZoomStep,      // a zoom step chosen from the list
    SoundSwitch,   // sound off, or on again
    DrawSpeed,     // a draw speed chosen from the list
    Help,          // the help menu, as "Help !" opens it
    Instructions,  // the instructions window
    Keys,          // the window that lists the keys
    About,         // the about window
};

// What holds the window when a command comes.
struct CommandMoment {
    // From the press of play to the end of the win's sound, the sound waits included.
    bool gameRunning = false;
    // A message box or a question waits for its answer.
    bool boxOpen = false;
    // Auto play plays game after game, the pauses between them included.
    bool autoPlaying = false;
};

// No command runs while a game runs: each one changes the window or opens another, in the middle
// of the balls and the sound they wait for. Nor while a box waits for its answer, which the
// command would go past. Auto play holds the window as one long game, which only its stop may
// end: the stop comes during a game too, and takes effect once that game is over.
constexpr bool commandAllowed(Command command, CommandMoment moment) {
    if (moment.boxOpen) {
        return false;
    }
    if (command == Command::StopAutoPlay) {
        return moment.autoPlaying;
    }
    return !moment.gameRunning && !moment.autoPlaying;
}

}  // namespace rules
