// The figures of the soak run: what a uniform draw pays and how often it draws neighbours, exactly,
// and the chi-squares that tell how far the measured hits and drawn numbers are from their chances.
#pragma once

#include <array>
#include <utility>

#include "rules/randomsource.h"

namespace gametest {

inline constexpr int kNumbers = 80;
inline constexpr int kDrawn = 20;
using HitCounts = std::array<long long, 11>;               // games by hit count 0 to 10
using NumberCounts = std::array<long long, kNumbers + 1>;  // games by drawn number, 0 unused
using NumberChances = std::array<double, kNumbers + 1>;    // chance per game, 0 unused

// A figure's mean and spread (standard deviation) per game under a uniform draw.
struct Moments {
    double mean;
    double sd;
};

// The win per dollar bet of p picks with h of them drawn.
double payPerDollar(int picks, int hits);

// The win per dollar bet of p picks under a uniform draw.
Moments uniformPay(int picks);

// How many numbers n of 1 to 79 have both n and n + 1 drawn in one game under a uniform draw:
// mean 79 (20/80) (19/79) = 4.75.
Moments uniformConsecutivePairs();

// Chi-square of the hit counts of `games` games of p picks against rules::hitChance, the rare high
// hit counts pooled until each group expects at least five games; with its degrees of freedom.
std::pair<double, int> hitChiSquare(const HitCounts& counts, long long games, int picks);

// How often the game's draw rule alone, over `draws` draws of twenty, draws each number.
NumberChances chooserChances(rules::RandomSource& random, int draws);

// Chi-square of how many of `games` draws held each number, against the chances per number,
// scaled for twenty numbers drawn without replacement: 79 degrees of freedom when they are right.
double numberChiSquare(const NumberCounts& counts, long long games, const NumberChances& chances);

}  // namespace gametest
