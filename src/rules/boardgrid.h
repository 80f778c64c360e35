// The board as a grid that the keyboard walks: ten columns and eight rows of numbers 1 to 80.
#pragma once

namespace rules {

enum class GridStep { Left, Right, Up, Down };

// The number one step from `number` (1 to 80) across the grid, or `number` itself where the
// step would leave the grid: the edges stop, nothing wraps. The banner between rows 4 and 5 is
// no row of the grid, so Down from 31 goes to 41.
int stepOnBoard(int number, GridStep step);

}  // namespace rules
