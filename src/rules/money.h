// Money: an exact signed amount in ten-thousandths of a dollar.
#pragma once

#include <compare>
#include <cstdint>

namespace rules {

class Money {
public:
    static constexpr std::int64_t kUnitsPerDollar = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // Exact for whole cents: fromCents(25) is $0.25.
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    // The one way back from floating point: rounds to the nearest ten-thousandth, halves away
    // from zero. Used only where a win is credited.
    static Money fromDoubleRounded(double dollars);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / kUnitsPerDollar; }

    constexpr Money operator+(Money other) const { return Money(units_ + other.units_); }
    constexpr Money operator-(Money other) const { return Money(units_ - other.units_); }
    constexpr Money& operator+=(Money other) {
        units_ += other.units_;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        units_ -= other.units_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// Decimal money constants, exact: 100.00_usd, 0.25_usd, 5_usd. At most four decimals.
consteval Money operator""_usd(const char* text) {
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = -1;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '.') {
            decimals = 0;
        } else if (*p == '\'') {
            continue;
        } else if (*p < '0' || *p > '9') {
            // A raw literal also sees exponents and hex digits ("1e2", "0x10"); taking those
            // as digits would give a wrong amount without a word, so they do not compile.
            throw "decimal digits only";
        } else if (decimals < 0) {
            whole = whole * 10 + (*p - '0');
        } else {
            if (++decimals > 4) {
                throw "at most four decimals";
            }
            fraction = fraction * 10 + (*p - '0');
        }
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) {
        fraction *= 10;
    }
    return Money::fromUnits(whole * Money::kUnitsPerDollar + fraction);
}

}  // namespace rules
