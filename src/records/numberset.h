// NumberSet: a set of numbers of the board, 1 to 80, such as a card's picks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "rules/card.h"

namespace records {

class NumberSet {
public:
    NumberSet() = default;
    // Numbers outside 1 to 80 are no number of the board and are left out.
    NumberSet(std::initializer_list<int> numbers);
    // The numbers the card has picked.
    static NumberSet picksOf(const rules::Card& card);
    // The set whose bit n - 1 is set for each number n: bits 0 to 79 of `low` (bits 0 to 63) and
    // `high` (bits 64 to 79).
    static NumberSet fromBits(std::uint64_t low, std::uint16_t high);

    bool contains(int n) const;
    void insert(int n);
    int count() const;
    // The numbers in ascending order.
    std::vector<int> numbers() const;

    std::uint64_t lowBits() const { return low_; }
    std::uint16_t highBits() const { return high_; }

    bool operator==(const NumberSet&) const = default;

private:
    std::uint64_t low_ = 0;
    std::uint16_t high_ = 0;
};

}  // namespace records
