// ButtonStates: which of the main window's buttons each event enables or disables.
#pragma once

#include <optional>

#include "rules/card.h"
#include "rules/money.h"
#include "rules/playrefusal.h"

namespace rules {

// True enables a button, false disables it; a button left empty keeps the state it has.
struct ButtonStates {
    std::optional<bool> play = std::nullopt;
    std::optional<bool> betUp = std::nullopt;
    std::optional<bool> betDown = std::nullopt;
    std::optional<bool> quickPick = std::nullopt;
    std::optional<bool> trashCard = std::nullopt;
    std::optional<bool> exit = std::nullopt;
    std::optional<bool> help = std::nullopt;

    bool operator==(const ButtonStates&) const = default;
};

// At start-up: no card to play yet, and the bet already at its smallest.
ButtonStates atStartUp();
// After a click on the board that left `pickCount` picked. One pick cannot be played; two or more
// can. A click that unpicked one of ten picks, or was refused at ten, leaves the play button
// alone, as does a click that left none.
ButtonStates afterCellClick(CellClick click, int pickCount);
// After bet up or bet down, with the new bet.
ButtonStates afterBetUp(Money bet);
ButtonStates afterBetDown(Money bet);
// After Maximum Bet from `bet`: what the presses of bet up from there to the largest bet leave,
// one after the other.
ButtonStates afterMaximumBet(Money bet);
// Every button is disabled while a game runs.
ButtonStates whenGameStarts();
// After a press that was refused: out of money, only help and exit; short of the bet, every
// button but bet up, so that a lower bet can be set and played.
ButtonStates afterRefusal(PlayRefusal refusal);
// After a game, with the card, the bet and the money left. Play comes back only for a card that
// can win; each bet button only if its step is possible and money is left above the smallest bet.
ButtonStates afterGame(const Card& card, Money bet, Money money);
// A quick pick always leaves ten picks to play; the trash card none.
ButtonStates afterQuickPick();
ButtonStates afterTrashCard();
// Starting over puts back the buttons that games disable, before the start-up states apply.
ButtonStates atStartOver();

}  // namespace rules
