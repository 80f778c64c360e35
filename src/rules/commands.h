// Command: the player's commands beyond the board and the buttons, which the menu bar and the
// window's keys give, and when each of them may run.
#pragma once

namespace rules {

enum class Command {
    NewGame,       // starts over with fresh money
    ExitGame,      // the exit window, as "Exit Game" opens it
    ZoomIn,        // one zoom step larger
    ZoomOut,       // one zoom step smaller
    ActualSize,    // back to 100 %
    ZoomStep,      // a zoom step chosen from the list
    SoundSwitch,   // sound off, or on again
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
};

// No command runs while a game runs: each one changes the window or opens another, in the middle
// of the balls and the sound they wait for. Nor while a box waits for its answer, which the
// command would go past.
constexpr bool commandAllowed(Command /*command*/, CommandMoment moment) {
    return !moment.gameRunning && !moment.boxOpen;
}

}  // namespace rules
