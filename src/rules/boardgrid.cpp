// stepOnBoard: a step across the 10 x 8 grid of numbers.
#include "rules/boardgrid.h"

namespace rules {

namespace {
constexpr int kColumns = 10;
constexpr int kRows = 8;
}  // namespace

int stepOnBoard(int number, GridStep step) {
    // Counting from zero keeps the last column in its own row: 40 gives column 9 and row 3, while
    // 40 / 10 would already give row 4.
    const int column = (number - 1) % kColumns;
    const int row = (number - 1) / kColumns;
    switch (step) {
        case GridStep::Left:
            return column > 0 ? number - 1 : number;
        case GridStep::Right:
            return column < kColumns - 1 ? number + 1 : number;
        case GridStep::Up:
            return row > 0 ? number - kColumns : number;
        case GridStep::Down:
            return row < kRows - 1 ? number + kColumns : number;
    }
    // Reached only by a value outside the four enumerators.
    return number;
}

}  // namespace rules
