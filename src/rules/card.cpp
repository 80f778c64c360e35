// Card: a click's outcome, the quick pick and the draw over the numberchooser's rules.
#include "rules/card.h"

#include "rules/numberchooser.h"
#include "rules/randomsource.h"

namespace rules {

CellClick Card::clickCell(int n) {
    auto& mark = PickBoard[static_cast<std::size_t>(n)];
    if (mark == PickMark::Picked) {
        // Read before the count drops: unpicking one of ten reports UnpickedAtMaximum although
        // nine remain.
        const bool atMaximum = PickCount >= kMaxPicks;
        mark = PickMark::Unpicked;
        --PickCount;
        return atMaximum ? CellClick::UnpickedAtMaximum : CellClick::Unpicked;
    }
    // Tested only after the picked case, so that a full card can still be unpicked.
    if (PickCount >= kMaxPicks) {
        return CellClick::RefusedAtMaximum;
    }
    mark = PickMark::Picked;
    ++PickCount;
    return CellClick::Picked;
}

void Card::clearPicks() {
    PickBoard.fill(PickMark::Unpicked);
    PickCount = 0;
}

void Card::quickPick(RandomSource& random) {
    // The loop below only adds marks; without this, old picks would stay on the board and
    // PickCount would no longer match them.
    clearPicks();
    random.reseed();
    NumberBoard taken{};
    for (int i = 1; i <= kMaxPicks; ++i) {
        const std::int16_t n = nextQuickPick(taken, random.next());
        taken[static_cast<std::size_t>(n)] = 1;
        PickBoard[static_cast<std::size_t>(n)] = PickMark::Picked;
        QuickPicks[static_cast<std::size_t>(i)] = n;
    }
    PickCount = kMaxPicks;
}

DrawnBalls Card::draw(RandomSource& random) {
    random.reseed();
    NumberBoard taken{};
    DrawnBalls balls{};
    // DrawBoard still holds the marks of the draw before, which the loop would not remove.
    DrawBoard.fill(DrawMark::NotDrawn);
    for (int k = 1; k <= kDrawnBalls; ++k) {
        const std::int16_t n = nextDrawnNumber(taken, random);
        taken[static_cast<std::size_t>(n)] = 1;
        balls[static_cast<std::size_t>(k)] = n;
        DrawBoard[static_cast<std::size_t>(n)] = DrawMark::Drawn;
    }
    // Has to follow the draw, since Picked overwrites Drawn: a picked 7 that is drawn goes from
    // Drawn to Picked. The other way round, hits would end as Drawn.
    for (int n = 1; n <= kBoardNumbers; ++n) {
        if (picked(n)) {
            DrawBoard[static_cast<std::size_t>(n)] = DrawMark::Picked;
        }
    }
    return balls;
}

void Card::clear() {
    clearPicks();
    // clearPicks leaves QuickPicks as it is, so it is emptied separately here.
    QuickPicks.fill(0);
    DrawBoard.fill(DrawMark::NotDrawn);
}

}  // namespace rules
