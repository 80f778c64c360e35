// UiState: what only the main window keeps between events, apart from the game (gamestate.h): a
// ball being revealed, the banner's next message, a game under way with a press of play held
// meanwhile, and a box waiting for its answer. None of it is part of a game; the rules decide on
// it all the same (round.h, commands.h).
#pragma once

#include <cstdint>

#include "rules/commands.h"

namespace rules {

struct UiState {
    // 1 while a drawn ball is being revealed: the board then takes no clicks.
    std::int16_t BallBusy = 0;
    // Which banner message the next tick shows: 0 the pick range, 1 the bet range.
    std::int16_t BannerFlag = 0;
    // How many presses of play are under way: 1 from the press to the end of the win's sound,
    // its sound waits included. A press meanwhile is held, never started inside, so it is never
    // more than 1.
    int gameDepth = 0;
    // A press of play came while a game was under way.
    bool playHeld = false;
    // A message box or a question waits for its answer.
    bool boxOpen = false;

    bool gameRunning() const { return gameDepth > 0; }
    CommandMoment commandMoment() const { return {gameRunning(), boxOpen}; }
};

}  // namespace rules
