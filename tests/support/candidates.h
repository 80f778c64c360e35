// The random values that make the draw and the quick pick try a given number first, and the
// draw's second value that takes a given free number.
#pragma once

#include <QList>
#include <vector>

namespace testsupport {

// The value whose first draw candidate (the whole part of 80 r + 1) is n, 1 to 80, and whose first
// quick-pick candidate (that whole part minus 1) is n, 1 to 79: the middle of n's interval.
double drawValue(int n);
double quickValue(int n);
// The script of a draw that tries these numbers first, in turn.
std::vector<double> drawValues(const QList<int>& numbers);
// The same for a quick pick, whose first candidate is that whole part minus 1: n from 1 to 79.
std::vector<double> quickValues(const QList<int>& numbers);
// The value that follows a taken draw candidate to take the position-th of `free` free numbers.
double freeValue(int position, int free);
// The numbers from `from` to `to`, both included.
QList<int> range(int from, int to);

}  // namespace testsupport
