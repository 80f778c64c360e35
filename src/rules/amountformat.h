// The three ways an amount of money is written on screen.
#pragma once

#include <string>

#include "rules/money.h"

namespace rules {

// "$ ###,###.00": "$ .25", "$ 1,234.50"; a whole-dollar part of 0 is written as nothing.
std::string formatDollar(double amount);
// "$ ###,##0.00": "$ 0.00", "$ 0.15", "$ 1,000.00".
std::string formatZeroLed(double amount);
// " $ ###,###.00": the dollar format behind one leading blank: " $ .50", " $ 17.50".
std::string formatPadded(double amount);

inline std::string formatDollar(Money amount) {
    return formatDollar(amount.toDouble());
}
inline std::string formatZeroLed(Money amount) {
    return formatZeroLed(amount.toDouble());
}
inline std::string formatPadded(Money amount) {
    return formatPadded(amount.toDouble());
}

}  // namespace rules
