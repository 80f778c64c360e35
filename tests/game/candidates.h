// The random values that make the draw and the quick pick try a given number first.
#pragma once

#include <QList>
#include <vector>

namespace gametest {

// A value whose first draw candidate (the whole part of 80 r + 1) is n, 1 to 80.
double drawValue(int n);
// A value whose first quick-pick candidate (that whole part minus 1) is n, 1 to 79.
double quickValue(int n);
// drawValue of each number in turn: the script of a draw that tries these numbers first.
std::vector<double> drawValues(const QList<int>& numbers);
// quickValue of each number in turn.
std::vector<double> quickValues(const QList<int>& numbers);

}  // namespace gametest
