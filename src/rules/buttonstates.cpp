// ButtonStates: the enabled states after each event, from the card, the bet and the money.
#include "rules/buttonstates.h"

#include "rules/bet.h"
#include "rules/limits.h"

namespace rules {

namespace {
// Enables a button when `condition` holds, and otherwise leaves it as it is.
std::optional<bool> enabledIf(bool condition) {
    // Returning the bare condition would turn a failed one into false, which disables the button
    // instead of leaving it alone.
    return condition ? std::optional<bool>(true) : std::nullopt;
}
}  // namespace

ButtonStates atStartUp() {
    return {.play = false, .betDown = false};
}

ButtonStates afterCellClick(CellClick click, int pickCount) {
    if (click == CellClick::UnpickedAtMaximum || click == CellClick::RefusedAtMaximum ||
        pickCount == 0) {
        return {};
    }
    // One pick gives an explicit false, so unpicking from two to one disables play; an empty state
    // would leave it enabled.
    return {.play = pickCount >= kMinPicks};
}

ButtonStates afterBetUp(Money bet) {
    if (bet < kLargestBet) {
        return {.betDown = true};
    }
    // Only betUp is set at the limit; betDown stays empty and keeps its state.
    return {.betUp = false};
}

ButtonStates afterBetDown(Money bet) {
    if (bet > kSmallestBet) {
        return {.betUp = true};
    }
    return {.betUp = true, .betDown = false};
}

ButtonStates afterMaximumBet(Money bet) {
    ButtonStates states;
    // raisedBet stops at kLargestBet, so an unchanged bet ends the loop. Starting at the largest
    // bet, no press is made and the returned states are all empty.
    for (Money raised = raisedBet(bet); raised != bet; raised = raisedBet(bet)) {
        bet = raised;
        // Each press sets some buttons and leaves the others as the presses before set them.
        const ButtonStates press = afterBetUp(bet);
        // Walks the buttons through member pointers. A button added to ButtonStates has to be
        // added here too, or what a press sets for it is lost.
        for (std::optional<bool> ButtonStates::*button :
             {&ButtonStates::play, &ButtonStates::betUp, &ButtonStates::betDown,
              &ButtonStates::quickPick, &ButtonStates::trashCard, &ButtonStates::exit,
              &ButtonStates::help}) {
            // Tests whether the press set the button, not whether it enabled it: the false that
            // the last press gives betUp is copied as well, while a betDown enabled by an earlier
            // press survives.
            if (press.*button) {
                states.*button = press.*button;
            }
        }
    }
    return states;
}

ButtonStates whenGameStarts() {
    return {.play = false,
            .betUp = false,
            .betDown = false,
            .quickPick = false,
            .trashCard = false,
            .exit = false,
            .help = false};
}

ButtonStates afterRefusal(PlayRefusal refusal) {
    switch (refusal) {
        case PlayRefusal::OutOfMoney:
            // The buttons left empty keep their state, so they stay disabled if whenGameStarts was
            // applied before.
            return {.exit = true, .help = true};
        case PlayRefusal::NotEnoughCredits:
            return {.play = true,
                    .betDown = true,
                    .quickPick = true,
                    .trashCard = true,
                    .exit = true,
                    .help = true};
        case PlayRefusal::None:
            break;
    }
    return {};
}

ButtonStates afterGame(const Card& card, Money bet, Money money) {
    // Money equal to the smallest bet does not count. Both bet buttons are then left empty, and
    // after whenGameStarts that means they stay disabled.
    const bool moneyLeft = money > kSmallestBet;
    return {.play = card.playable(),
            .betUp = enabledIf(bet < kLargestBet && moneyLeft),
            .betDown = enabledIf(bet > kSmallestBet && moneyLeft),
            .quickPick = true,
            .trashCard = true,
            .exit = true,
            .help = true};
}

ButtonStates afterQuickPick() {
    return {.play = true};
}

ButtonStates afterTrashCard() {
    return {.play = false};
}

ButtonStates atStartOver() {
    // Leaves out play and betDown, the two that atStartUp sets; together the two results cover all
    // seven buttons.
    return {.betUp = true, .quickPick = true, .trashCard = true, .exit = true, .help = true};
}

}  // namespace rules
