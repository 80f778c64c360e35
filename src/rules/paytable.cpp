// The constant pay table and the amounts computed from it.
#include "rules/paytable.h"

#include <array>

#include "rules/amountformat.h"

namespace rules {

namespace {

constexpr AmountFormat D = AmountFormat::Dollar;
constexpr AmountFormat P = AmountFormat::Padded;

// A row whose shown and credited multipliers agree, which is all of them but one.
constexpr PayRow pays(int hits, double multiplier, AmountFormat format) {
    return PayRow{hits, multiplier, format, multiplier};
}

constexpr PayRow kTwo[] = {pays(2, 2, D), pays(1, 0.25, D)};
constexpr PayRow kThree[] = {pays(3, 8.75, D), pays(2, 0.75, D)};
constexpr PayRow kFour[] = {pays(4, 17.5, P), pays(3, 1.5, P), pays(2, 0.5, P)};
constexpr PayRow kFive[] = {pays(5, 44, D), pays(4, 5.5, D), pays(3, 0.75, D), pays(2, 0.25, D)};
constexpr PayRow kSix[] = {pays(6, 120, D), pays(5, 21.5, D), pays(4, 2.75, D), pays(3, 0.5, P)};
constexpr PayRow kSeven[] = {pays(7, 200, D), pays(6, 46, D), pays(5, 7.5, D), pays(4, 1.5, D),
                             pays(3, 0.25, D)};
constexpr PayRow kEight[] = {pays(8, 300, D),  pays(7, 89, D),   pays(6, 15, D),
                             pays(5, 3.25, D), pays(4, 0.75, D), pays(3, 0.25, D)};
constexpr PayRow kNine[] = {pays(9, 400, D), pays(8, 100, D), pays(7, 31, D),
                            pays(6, 8.5, D), pays(5, 3, D),   pays(4, 0.5, D)};
// 8 of 10 is shown as 85 but pays 86; the column and the credit keep their own values.
constexpr PayRow kTen[] = {pays(10, 1000, D), pays(9, 280, D), PayRow{8, 85, D, 86},
                           pays(7, 19, D),    pays(6, 6, D),   pays(5, 1.25, D),
                           pays(4, 0.25, D),  pays(0, 0.15, D)};

constexpr std::array<std::span<const PayRow>, kMaxPicks + 1> kRowsByPicks = {
    std::span<const PayRow>{},
    std::span<const PayRow>{},
    kTwo,
    kThree,
    kFour,
    kFive,
    kSix,
    kSeven,
    kEight,
    kNine,
    kTen};

// Every pick count a game can be played with has its rows, and they fit the column: a limit
// raised without rows of its own stops the build here instead of paying nothing in a game.
constexpr bool everyPickCountHasRows() {
    for (int picks = kMinPicks; picks <= kMaxPicks; ++picks) {
        if (kRowsByPicks[static_cast<std::size_t>(picks)].empty()) {
            return false;
        }
    }
    return true;
}
constexpr bool everyPickCountFitsTheColumn() {
    for (int picks = kMinPicks; picks <= kMaxPicks; ++picks) {
        if (kRowsByPicks[static_cast<std::size_t>(picks)].size() >
            static_cast<std::size_t>(kPayRows)) {
            return false;
        }
    }
    return true;
}
static_assert(everyPickCountHasRows(), "a pick count from kMinPicks to kMaxPicks has no pay rows");
static_assert(everyPickCountFitsTheColumn(), "a pick count has more pay rows than kPayRows");

}  // namespace

std::span<const PayRow> PayTable::displayRows(int picks) {
    if (picks < kMinPicks || picks > kMaxPicks) {
        return {};
    }
    return kRowsByPicks[static_cast<std::size_t>(picks)];
}

std::optional<double> PayTable::creditedAmount(int picks, int hits, Money bet) {
    for (const PayRow& row : displayRows(picks)) {
        if (row.hits == hits) {
            return amountAt(row.creditedMultiplier, bet);
        }
    }
    return std::nullopt;
}

double PayTable::amountAt(double multiplier, Money bet) {
    const double betDollars = bet.toDouble();
    return multiplier * betDollars / 0.25;
}

std::string PayTable::formatAmount(double amount, AmountFormat format) {
    return format == AmountFormat::Padded ? formatPadded(amount) : formatDollar(amount);
}

}  // namespace rules
