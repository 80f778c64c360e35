// BufferFeed: hands one buffer of samples to an audio callback and tells when it has been heard.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sound {

// A device with a buffer of its own asks for its next buffer once it has taken the one before
// into it, where that one now plays. So when the call after the one that handed over the last
// sample comes, the last buffer starts to play, and its samples have been heard once their own
// duration has passed from that call. A device that only paces itself, such as SDL's dummy and
// disk drivers, which wait one buffer's time after each call, plays a buffer from the call that
// hands it over instead. heardAt() gives the moment from then on; fill() reports heard at the
// first call at or after it, and a device that keeps time between its calls asks heardBy() at the
// moment itself, so that a sound ends within a frame of its last sample rather than at the next
// buffer.
// Only whole frames are played; a partial frame at the end of the data is dropped.
class BufferFeed {
public:
    using Clock = std::chrono::steady_clock;

    // `playsAtHandOver`: the device plays a buffer from the call that hands it over, not from
    // the next call.
    void start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes,
               std::uint32_t framesPerSecond, bool playsAtHandOver);
    void stop() { active_ = false; }
    bool active() const { return active_; }

    // Fills `out` with the next samples, then with `silence`, for a call made at `now`. Returns
    // true once, when the samples have been heard by `now`; the feed is inactive afterwards.
    bool fill(std::uint8_t* out, std::size_t length, std::uint8_t silence, Clock::time_point now);

    // When the samples will have been heard; known from the call at which the last buffer starts
    // to play.
    std::optional<Clock::time_point> heardAt() const { return heardAt_; }

    // True once, when the feed is active and `now` has reached heardAt(); the feed is inactive
    // afterwards.
    bool heardBy(Clock::time_point now);

private:
    // The last buffer starts to play at `now`.
    void lastBufferPlaysFrom(Clock::time_point now);

    const std::uint8_t* data_ = nullptr;
    std::size_t left_ = 0;
    std::size_t frameBytes_ = 0;
    std::uint32_t framesPerSecond_ = 0;
    bool playsAtHandOver_ = false;
    std::optional<std::size_t> lastBufferBytes_;  // sample bytes of the call that ended the data
    std::optional<Clock::time_point> heardAt_;
    bool active_ = false;
};

}  // namespace sound
