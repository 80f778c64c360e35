// BufferFeed: hands one buffer of samples to an audio callback and tells when it has been heard.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sound {

// The samples count as heard once the call that hands over the last of them has come and their
// own duration has passed since: a device plays what it is handed in the order it is handed, so
// whatever is handed over after that moment (the next sound) follows the last sample and can only
// be heard after it, however much the device and its sound server still hold. A device that keeps
// time between its calls waits for heardAt() itself (the SDL device's alarm does), so that a sound
// ends within a frame of its last sample rather than at the next buffer; fill() alone reports
// heard at the first call at or after it.
// (Waiting on to the call after, when the device has taken the last buffer into its own, held
// every sound a buffer longer, and the next one waited for the call after that: a ball took 220
// ms for 200 ms of sound on PulseAudio and PipeWire.)
// Only whole frames are played; a partial frame at the end of the data is dropped.
class BufferFeed {
public:
    using Clock = std::chrono::steady_clock;

    void start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes,
               std::uint32_t framesPerSecond);
    void stop() { active_ = false; }
    bool active() const { return active_; }

    // Fills `out` with the next samples, then with `silence`, for a call made at `now`. Returns
    // true once, when the samples have been heard by `now`; the feed is inactive afterwards.
    bool fill(std::uint8_t* out, std::size_t length, std::uint8_t silence, Clock::time_point now);

    // When the samples will have been heard; known from the call that hands over the last one.
    std::optional<Clock::time_point> heardAt() const { return heardAt_; }

    // True once, when the feed is active and `now` has reached heardAt(); the feed is inactive
    // afterwards.
    bool heardBy(Clock::time_point now);

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t left_ = 0;
    std::size_t frameBytes_ = 0;
    std::uint32_t framesPerSecond_ = 0;
    std::optional<Clock::time_point> heardAt_;
    bool active_ = false;
};

}  // namespace sound
