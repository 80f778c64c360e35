// Card: the player's picks on the board of 80, the order of a quick pick, and the marks of the
// last draw, with the decisions that change them.
#pragma once

#include <array>
#include <cstdint>

#include "rules/limits.h"

namespace rules {

class RandomSource;

// A number on the card: not picked, or picked by a click or a quick pick.
enum class PickMark : std::int16_t { Unpicked = 0, Picked = 1 };

// A number after a draw: not drawn, drawn and not picked, or picked. For a drawn number Picked
// is a hit; a picked number that was not drawn is marked Picked too, and nothing reads that.
enum class DrawMark : std::int16_t { NotDrawn = 0, Drawn = 1, Picked = 2 };

// What a click on a cell did to the card.
enum class CellClick {
    Picked,             // the number is now picked
    Unpicked,           // the number is no longer picked, with fewer than ten picked before
    UnpickedAtMaximum,  // the number is no longer picked, with ten picked before
    RefusedAtMaximum,   // ten are picked and the number is not one of them: nothing changed
};

// The numbers of a draw in the order drawn, balls 1 to 20; index 0 is unused.
using DrawnBalls = std::array<std::int16_t, kDrawnBalls + 1>;

struct Card {
    // Marks per number 1 to 80; index 0 is unused.
    std::array<PickMark, kBoardNumbers + 1> PickBoard{};
    std::array<DrawMark, kBoardNumbers + 1> DrawBoard{};
    // The numbers of the last quick pick in the order chosen, 1 to 10; index 0 is unused.
    std::array<std::int16_t, kMaxPicks + 1> QuickPicks{};
    // How many numbers are picked: always the count of Picked marks.
    std::int16_t PickCount = 0;

    bool picked(int n) const { return PickBoard[static_cast<std::size_t>(n)] == PickMark::Picked; }
    // Two to ten picks: a card that the pay table can pay.
    bool playable() const { return PickCount >= kMinPicks && PickCount <= kMaxPicks; }

    // A click on number n, 1 to 80: picks it, or unpicks it when it is picked; with ten picked, a
    // number not among them is refused.
    CellClick clickCell(int n);
    // No number picked.
    void clearPicks();
    // Ten numbers chosen by the quick pick's rule from values of `random` (reseeded first), in
    // place of the picks before.
    void quickPick(RandomSource& random);
    // Twenty distinct numbers drawn from values of `random` (reseeded first) and marked Drawn,
    // then every pick marked Picked. Returns the numbers in the order drawn.
    DrawnBalls draw(RandomSource& random);
    // Everything back to a fresh card: no picks, no quick pick, no draw.
    void clear();

    bool operator==(const Card&) const = default;
};

}  // namespace rules
