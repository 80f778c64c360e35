// Compiles one money constant given on the command line; a literal that is not plain decimal
// digits must fail to compile rather than turn into a wrong amount.
#include "rules/money.h"

using rules::operator""_usd;

constexpr rules::Money kProbe = PROBE_LITERAL;

int main() {
    return kProbe.units() > 0 ? 0 : 1;
}
