// PlaybackHandoff: the sound the other threads ask an audio callback to play, and the moment the
// callback says it will have been heard, passed between them without a lock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sound/bufferfeed.h"

namespace sound {

// The audio callback must hand the sound server its samples on time, whatever the program's other
// threads do. A lock it shared with them would make it wait whenever a holder had been put aside
// by a busy machine, for as long as the machine kept that thread waiting, and a sound server that
// gets no samples plays the sound in pieces. So nothing here waits: each side writes only its own
// half and reads the other's as a seqlock, retrying or keeping what it has when a write is in
// progress. One thread makes the requests (the window thread, under the device's own lock), one
// callback at a time fills buffers, and any thread may ask when a sound is heard.
class PlaybackHandoff {
public:
    using Clock = BufferFeed::Clock;

    struct Sound {
        const std::uint8_t* data = nullptr;
        std::size_t bytes = 0;
        std::size_t frameBytes = 0;
        std::uint32_t framesPerSecond = 0;
    };

    // Asks the callback to play `sound` from its next buffer on, instead of whatever it plays;
    // a sound of no bytes asks for silence. Returns the request's number, which heardAt() takes.
    // The callback may read the previous sound's samples until its next buffer: a caller that
    // lets them go at once must first wait for the callback in progress to end (the audio
    // device's lock).
    std::uint32_t request(const Sound& sound);

    // The callback's part: fills `out` from the latest request, then with `silence`, for a call
    // made at `now` (see BufferFeed). Returns true when this call made the heard moment of the
    // request known.
    bool fill(std::uint8_t* out, std::size_t length, std::uint8_t silence, Clock::time_point now);

    // When the sound of request `number` will have been heard, once the callback knows it.
    std::optional<Clock::time_point> heardAt(std::uint32_t number) const;

private:
    // The request: written by request(), read by fill(). An odd sequence is a write in
    // progress; the request's number is half its sequence.
    std::atomic<std::uint32_t> sequence_{0};
    std::atomic<const std::uint8_t*> data_{nullptr};
    std::atomic<std::size_t> bytes_{0};
    std::atomic<std::size_t> frameBytes_{0};
    std::atomic<std::uint32_t> framesPerSecond_{0};

    // The callback's own.
    std::uint32_t taken_ = 0;  // the sequence of the request being played
    BufferFeed feed_;

    // The heard moment: written by fill(), read by heardAt(). heardOf_ is the request the moment
    // belongs to, kNone while it is being written.
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::atomic<std::uint32_t> heardOf_{kNone};
    std::atomic<Clock::rep> heardAt_{0};
};

}  // namespace sound
