// Clock-seeded uniform values from a 64-bit Mersenne Twister.
#include "rules/clockrandomsource.h"

#include <chrono>

namespace rules {

ClockRandomSource::ClockRandomSource() {
    reseed();
}

double ClockRandomSource::next() {
    return unitFromBits(engine_());
}

// The clock alone could give two reseeds a moment apart the same reading on a coarse clock, so a
// count of reseeds and the object's address are mixed in as well; seed_seq spreads the few words
// over the whole generator state.
void ClockRandomSource::reseed() {
    ++reseeds_;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto self = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    std::seed_seq seeds{
        static_cast<std::uint32_t>(now),      static_cast<std::uint32_t>(now >> 32),
        static_cast<std::uint32_t>(steady),   static_cast<std::uint32_t>(steady >> 32),
        static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(reseeds_ >> 32),
        static_cast<std::uint32_t>(self),     static_cast<std::uint32_t>(self >> 32)};
    engine_.seed(seeds);
}

double ClockRandomSource::unitFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

}  // namespace rules
