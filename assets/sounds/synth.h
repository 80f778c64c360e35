// Synth: the few sound shapes the game's effects are mixed from, as samples in [-1, 1].
#pragma once

#include <span>
#include <vector>

namespace soundgen {

class Synth {
public:
    Synth(int rate, double seconds);

    // A decaying sine whose pitch glides exponentially from `from` to `to` Hz over `glide`
    // seconds, then holds; it starts with a short attack so that it does not click.
    void addTone(double start, double from, double to, double glide, double amplitude,
                 double decay);
    // A struck metal body: a few inharmonic partials, the higher ones dying sooner.
    void addClink(double start, double frequency, double amplitude);
    // A struck bell: near-harmonic partials with a long ring.
    void addBell(double start, double frequency, double amplitude);

    // Scales the mix so that its loudest sample is `peak` (below 1, so it never clips) and fades
    // the last `fade` seconds to zero.
    std::vector<double> finish(double peak, double fade) const;

    int rate() const { return rate_; }

private:
    // One partial of a struck sound: its frequency as a multiple of the fundamental, its
    // amplitude relative to the fundamental's, and its decay in seconds.
    struct Partial {
        double ratio, level, decay;
    };
    // Adds each partial as a steady tone struck at `start`.
    void addPartials(double start, double frequency, double amplitude,
                     std::span<const Partial> partials);

    int rate_;
    std::vector<double> mix_;
};

}  // namespace soundgen
