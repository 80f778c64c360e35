// PayTable: what a game pays per pick count and hit count, and the rows of its on-screen column.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "rules/limits.h"
#include "rules/money.h"

namespace rules {

// The format an amount of the pay-table column is written in.
enum class AmountFormat { Dollar, Padded };

// One paying hit count of a pick count. The multipliers are the pay in dollars for a $0.25 bet:
// the shown one is what the column writes, the credited one what a game pays. They differ in one
// entry only (10 picks, 8 hits).
struct PayRow {
    int hits;
    double shownMultiplier;
    AmountFormat format;
    double creditedMultiplier;
};

class PayTable {
public:
    // The paying rows of a pick count, highest hit count first: the rows of the pay-table column
    // from top to bottom. Empty for a pick count outside 2 to 10.
    static std::span<const PayRow> displayRows(int picks);

    // The win for a game with these picks and hits at this bet, from the credited multiplier;
    // nothing when the pair pays nothing.
    static std::optional<double> creditedAmount(int picks, int hits, Money bet);

    // The pay of a multiplier at a bet: the multiplier times the bet, divided by 0.25, in double
    // precision and in that order, so that shown and credited amounts come out alike.
    static double amountAt(double multiplier, Money bet);

    // An amount of the column in its row's format.
    static std::string formatAmount(double amount, AmountFormat format);
};

}  // namespace rules
