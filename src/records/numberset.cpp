// NumberSet: the numbers 1 to 80 as the bits 0 to 79 of two words.
#include "records/numberset.h"

#include <bit>

#include "rules/limits.h"

namespace records {

namespace {

// Stores a set of board numbers as single bits, number n at bit n - 1, split over a 64-bit and a
// 16-bit word. Numbers are checked on the way in and when asked about, so the shifts stay within
// the words.
constexpr int kLowBits = 64;

bool onBoard(int n) {
    return n >= 1 && n <= rules::kBoardNumbers;
}

}  // namespace

NumberSet::NumberSet(std::initializer_list<int> numbers) {
    for (const int n : numbers) {
        insert(n);
    }
}

NumberSet NumberSet::picksOf(const rules::Card& card) {
    NumberSet picks;
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (card.picked(n)) {
            picks.insert(n);
        }
    }
    return picks;
}

// Needs no check: the two words have exactly 80 bits, one for each board number.
NumberSet NumberSet::fromBits(std::uint64_t low, std::uint16_t high) {
    NumberSet set;
    set.low_ = low;
    set.high_ = high;
    return set;
}

bool NumberSet::contains(int n) const {
    if (!onBoard(n)) {
        return false;
    }
    const int bit = n - 1;
    // Number 64 is bit 63, the last of low_; number 65 is bit 64, which becomes bit 0 of high_.
    return bit < kLowBits ? ((low_ >> bit) & 1U) != 0 : ((high_ >> (bit - kLowBits)) & 1U) != 0;
}

void NumberSet::insert(int n) {
    if (!onBoard(n)) {
        return;
    }
    const int bit = n - 1;
    if (bit < kLowBits) {
        // The one must be 64 bits wide, since a plain int cannot be shifted this far.
        low_ |= std::uint64_t{1} << bit;
    } else {
        high_ = static_cast<std::uint16_t>(high_ | (1U << (bit - kLowBits)));
    }
}

int NumberSet::count() const {
    return std::popcount(low_) + std::popcount(high_);
}

std::vector<int> NumberSet::numbers() const {
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(count()));
    for (int n = 1; n <= rules::kBoardNumbers; ++n) {
        if (contains(n)) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

}  // namespace records
