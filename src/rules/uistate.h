// UiState: what only the main window keeps between events, apart from the game (gamestate.h): a
// ball being revealed, the banner's next message, a game under way with a press of play held
// meanwhile, a box waiting for its answer, a run of auto play and the pay row a game's end
// highlights; and the decisions the window makes on it. None of it is part of a game.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/autoplay.h"
#include "rules/card.h"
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
    // The run of auto play under way, from its start to the end of its last game.
    std::optional<AutoPlay> autoPlay = std::nullopt;
    // The row of the pay-table column, 1 at the top, that the last game's end highlights, until
    // the column changes; 0 for none.
    int highlightedPayRow = 0;

    constexpr bool gameRunning() const { return gameDepth > 0; }
    constexpr bool autoPlaying() const { return autoPlay.has_value(); }
    constexpr CommandMoment commandMoment() const {
        return {gameRunning(), boxOpen, autoPlaying()};
    }
};

// The board takes no click while a ball is being revealed: the card stays as the draw found it.
// Nor during auto play, which plays the card it started with: there a click on the board, as any
// key, is the player's stop (Command::StopAutoPlay) and changes nothing else.
constexpr bool boardTakesClick(const UiState& ui) {
    return ui.BallBusy != 1 && !ui.autoPlaying();
}

// A press of play starts a game, unless one is under way: the win's sound lets board clicks run,
// and one of them can enable play. That press is held for the end of the game, so that no game
// starts inside another.
enum class PlayPress { Start, Hold };
constexpr PlayPress pressOfPlay(const UiState& ui) {
    return ui.gameRunning() ? PlayPress::Hold : PlayPress::Start;
}

// Once the game that held a press has ended, the press starts the next game if play is enabled
// and the card can be played; otherwise it lapses.
constexpr bool heldPressStarts(const UiState& ui, bool playEnabled, const Card& card) {
    return ui.playHeld && playEnabled && card.playable();
}

// Between games each tick of the banner's timer shows the message the flag names, and the flag
// turns to the other one.
enum class BannerMessage { PickRange, BetRange };
struct BannerTick {
    BannerMessage message;
    std::int16_t nextFlag;
};
constexpr BannerTick bannerTick(std::int16_t flag) {
    return flag == 0 ? BannerTick{BannerMessage::PickRange, 1}
                     : BannerTick{BannerMessage::BetRange, 0};
}

}  // namespace rules
