// Amount formats: rounding to cents, thousands separators, the whole-dollar zero rule.
#include "rules/amountformat.h"

#include <cmath>
#include <cstdint>

namespace rules {

namespace {

// Writes a non-negative amount as lead + "$ " + dollars with separators + "." + two cent digits.
// Amounts are rounded to whole cents first, halves away from zero; the game never produces a
// half cent, so the rule only matters for doubles that carry a rounding error.
std::string format(double amount, bool zeroLed, const char* lead) {
    const std::int64_t cents = std::llround(std::fabs(amount) * 100.0);
    const std::int64_t dollars = cents / 100;
    const int centPart = static_cast<int>(cents % 100);

    std::string text = lead;
    text += "$ ";
    if (dollars > 0 || zeroLed) {
        const std::string digits = std::to_string(dollars);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                text += ',';
            }
            text += digits[i];
        }
    }
    text += '.';
    text += static_cast<char>('0' + centPart / 10);
    text += static_cast<char>('0' + centPart % 10);
    return text;
}

}  // namespace

std::string formatDollar(double amount) {
    return format(amount, false, "");
}
std::string formatZeroLed(double amount) {
    return format(amount, true, "");
}
std::string formatPadded(double amount) {
    return format(amount, false, " ");
}

}  // namespace rules
