// The game's limits: the numbers on the board, the balls of a draw, the picks, the bet and the
// rows of the pay-table column. Every other file takes them from here.
#pragma once

#include "rules/money.h"

namespace rules {

// The board holds the numbers 1 to 80; arrays indexed by number leave entry 0 unused.
inline constexpr int kBoardNumbers = 80;
// A draw drops twenty balls, numbered 1 to 20.
inline constexpr int kDrawnBalls = 20;
// A game is played with 2 to 10 picked numbers.
inline constexpr int kMinPicks = 2;
inline constexpr int kMaxPicks = 10;
// Every game begins with $100.00 of play money.
inline constexpr Money kStartingMoney = 100.00_usd;
// Money of $0.20 or less is out of money: below the smallest bet, since every amount is a
// multiple of $0.05.
inline constexpr Money kOutOfMoney = 0.20_usd;
// The bet goes from $0.25 to $5.00 in steps of $0.25.
inline constexpr Money kSmallestBet = 0.25_usd;
inline constexpr Money kLargestBet = 5.00_usd;
inline constexpr Money kBetStep = 0.25_usd;
// The pay-table column has room for eight rows, the paying hit counts of 10 picks.
inline constexpr int kPayRows = 8;
// A win over $0.10 and under $49.99 is announced with the small win's sound, one over $50.00 with
// the big win's. No win the pay table gives lies between $49.99 and $50.00.
inline constexpr double kSmallWinAbove = 0.10;
inline constexpr double kSmallWinBelow = 49.99;
inline constexpr double kBigWinAbove = 50.00;

}  // namespace rules
