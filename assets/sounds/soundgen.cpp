// soundgen: makes the game's three sounds (the ball drop and the two win sounds) in a directory.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "sound/shippedsounds.h"
#include "synth.h"
#include "wavwriter.h"

namespace {

using sound::ShippedSound;
using soundgen::Synth;

constexpr int kRate = 44100;
constexpr double kPeak = 0.6;  // about -4.4 dBFS: clear at normal volume, far from clipping

// A mix as long as the game takes the sound to be.
Synth synthFor(const ShippedSound& sound) {
    return Synth(kRate, std::chrono::duration<double>(sound.length).count());
}

// A wooden ball dropping into its slot: a knock that falls in pitch, then two small bounces.
std::vector<double> ballDrop() {
    Synth synth = synthFor(sound::kBallSound);
    struct Knock {
        double at, level;
    };
    for (const Knock& knock : {Knock{0.0, 1.0}, Knock{0.066, 0.38}, Knock{0.112, 0.14}}) {
        synth.addTone(knock.at, 640, 210, 0.045, knock.level, 0.030);
        synth.addTone(knock.at, 1400, 520, 0.030, knock.level * 0.25, 0.012);
    }
    return synth.finish(kPeak, 0.02);
}

// A few coins falling on each other.
std::vector<double> change() {
    Synth synth = synthFor(sound::kSmallWinSound);
    struct Coin {
        double at, frequency, level;
    };
    for (const Coin& coin : {Coin{0.0, 2093, 1.0}, Coin{0.085, 2637, 0.8}, Coin{0.16, 2349, 0.7},
                             Coin{0.245, 3136, 0.55}}) {
        synth.addClink(coin.at, coin.frequency, coin.level);
    }
    return synth.finish(kPeak, 0.04);
}

// A bigger payout: a rising bell arpeggio over a shower of coins.
std::vector<double> chunk() {
    Synth synth = synthFor(sound::kBigWinSound);
    const double arpeggio[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        synth.addBell(0.09 * i, arpeggio[i], i == 3 ? 0.9 : 0.7);
    }
    // A fixed pseudo-random shower, so that every build makes the same file.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < 14; ++i) {
        const double at = 0.30 + 0.05 * i + 0.02 * next();
        synth.addClink(at, 2000 + 1400 * next(), (0.35 + 0.25 * next()) * (1.0 - 0.04 * i));
    }
    return synth.finish(kPeak, 0.15);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = std::string(argv[1]) + "/";
    const auto write = [&directory](const ShippedSound& sound, const std::vector<double>& mix) {
        return soundgen::writeWav(directory + std::string(sound.fileName), kRate, mix);
    };
    const bool written = write(sound::kBallSound, ballDrop()) &&
                         write(sound::kSmallWinSound, change()) &&
                         write(sound::kBigWinSound, chunk());
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the sounds into %s\n", argv[0], directory.c_str());
        return 1;
    }
    return 0;
}
