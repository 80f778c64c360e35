// vantry-payreturn: prints what the pay table returns to the player per pick count, exactly.
//
// The odds and the return are the rules' own (rules/hitodds.h); this prints them as the
// README's table.
#include <cstdint>
#include <cstdio>

#include "rules/hitodds.h"
#include "rules/limits.h"

int main() {
    std::printf("| Picks | Return |\n|---|---|\n");
    for (int picks = rules::kMinPicks; picks <= rules::kMaxPicks; ++picks) {
        const std::uint64_t value = rules::returnInTenThousandthsOfAPercent(picks);
        std::printf("| %d | %llu.%04llu %% |\n", picks,
                    static_cast<unsigned long long>(value / 10'000),
                    static_cast<unsigned long long>(value % 10'000));
    }
    return 0;
}
