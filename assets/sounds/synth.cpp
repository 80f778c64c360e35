// Synth: additive tones with exponential pitch glides and decays.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kAttackSeconds = 0.002;
// Partials above this are left out: they would only make the sounds shrill.
constexpr double kHighestFrequency = 12000;
}  // namespace

Synth::Synth(int rate, double seconds)
    : rate_(rate), mix_(static_cast<std::size_t>(std::lround(rate * seconds)), 0.0) {}

void Synth::addTone(double start, double from, double to, double glide, double amplitude,
                    double decay) {
    const double highest = std::min(kHighestFrequency, rate_ / 2.0);
    double phase = 0;
    // The tone runs on to the end of the mix unless it dies away first, and it adds to what is
    // already there, so tones may overlap.
    for (auto i = static_cast<std::size_t>(std::lround(start * rate_)); i < mix_.size(); ++i) {
        const double t = static_cast<double>(i) / rate_ - start;
        // The glide moves by equal ratios in equal times: from 640 to 210 Hz, the halfway pitch is
        // about 367 Hz, not 425.
        const double frequency = t < glide ? from * std::pow(to / from, t / glide) : to;
        // Ends the whole tone, not just this sample. A coin at 3136 Hz loses its partial at 4.25
        // times that, 13328 Hz.
        if (frequency >= highest) {
            return;
        }
        const double envelope = std::min(1.0, t / kAttackSeconds) * std::exp(-t / decay);
        // The envelope also starts at zero, so without the attack test the tone would end on its
        // first sample.
        if (t > kAttackSeconds && envelope < 1e-5) {
            return;
        }
        mix_[i] += amplitude * envelope * std::sin(phase);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += 2 * std::numbers::pi * frequency / rate_;
    }
}

void Synth::addClink(double start, double frequency, double amplitude) {
    constexpr Partial kPartials[] = {
        {1.0, 1.0, 0.110}, {2.32, 0.45, 0.070}, {4.25, 0.22, 0.040}, {6.63, 0.10, 0.022}};
    addPartials(start, frequency, amplitude, kPartials);
}

void Synth::addBell(double start, double frequency, double amplitude) {
    constexpr Partial kPartials[] = {
        {1.0, 1.0, 0.45}, {2.0, 0.40, 0.30}, {3.01, 0.20, 0.18}, {4.17, 0.10, 0.10}};
    addPartials(start, frequency, amplitude, kPartials);
}

void Synth::addPartials(double start, double frequency, double amplitude,
                        std::span<const Partial> partials) {
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        addTone(start, f, f, 0, amplitude * p.level, p.decay);
    }
}

std::vector<double> Synth::finish(double peak, double fade) const {
    double loudest = 0;
    for (double sample : mix_) {
        loudest = std::max(loudest, std::abs(sample));
    }
    std::vector<double> out(mix_);
    // A silent mix stays silent instead of dividing by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;
    const double fadeSamples = fade * rate_;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Counts the samples after this one, so the last is exactly zero. With a fade of 882
        // samples, the one with 441 left is halved.
        const double left = static_cast<double>(out.size() - 1 - i);
        out[i] *= scale * std::min(1.0, left / fadeSamples);
    }
    return out;
}

}  // namespace soundgen
