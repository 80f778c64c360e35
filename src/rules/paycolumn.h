// PayColumn: what the pay-table column shows for a pick count at a bet.
#pragma once

#include <array>
#include <string>

#include "rules/limits.h"
#include "rules/money.h"

namespace rules {

// One row of the column as it reads: the hit count and the amount it pays, in the row's format.
struct PayLine {
    int hits = 0;
    std::string amount;

    bool operator==(const PayLine&) const = default;
};

struct PayColumn {
    enum class Change {
        ShowRows,  // the first `rows` rows show `lines`, the others are hidden
        HideAll,   // one pick pays nothing: every row is hidden, its texts kept for later
        Keep,      // no pick, or a count no game is played with: the column stays as it is
    };
    Change change = Change::Keep;
    int rows = 0;
    std::array<PayLine, kPayRows> lines{};

    bool operator==(const PayColumn&) const = default;
};

// The column for `picks` picked numbers at `bet`: every paying hit count, highest first, with its
// shown amount.
PayColumn payColumn(int picks, Money bet);

}  // namespace rules
