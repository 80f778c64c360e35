// PlaybackHandoff: two single-writer seqlocks, the request one way and the heard moment the other.
#include "sound/playbackhandoff.h"

namespace sound {

std::uint32_t PlaybackHandoff::request(const Sound& sound) {
    // Relaxed is enough here, since no thread but the requesting one writes the sequence.
    const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
    sequence_.store(sequence + 1, std::memory_order_relaxed);
    // Keeps the odd sequence ahead of the field stores: a callback that copies any new field then
    // finds the sequence changed at its second look and drops the copy.
    std::atomic_thread_fence(std::memory_order_release);
    data_.store(sound.data, std::memory_order_relaxed);
    bytes_.store(sound.bytes, std::memory_order_relaxed);
    frameBytes_.store(sound.frameBytes, std::memory_order_relaxed);
    framesPerSecond_.store(sound.framesPerSecond, std::memory_order_relaxed);
    sequence_.store(sequence + 2, std::memory_order_release);
    // The first request takes the sequence from 0 through 1 to 2 and returns 1; the second ends at
    // 4 and returns 2.
    return (sequence + 2) / 2;
}

bool PlaybackHandoff::fill(std::uint8_t* out, std::size_t length, std::uint8_t silence,
                           Clock::time_point now) {
    const std::uint32_t sequence = sequence_.load(std::memory_order_acquire);
    // An equal sequence is the request already taken, which must not start again from its first
    // sample.
    if (sequence != taken_ && sequence % 2 == 0) {
        const Sound sound{data_.load(std::memory_order_relaxed),
                          bytes_.load(std::memory_order_relaxed),
                          frameBytes_.load(std::memory_order_relaxed),
                          framesPerSecond_.load(std::memory_order_relaxed)};
        std::atomic_thread_fence(std::memory_order_acquire);
        // A request written meanwhile is taken whole by the next buffer; this one plays on.
        if (sequence_.load(std::memory_order_relaxed) == sequence) {
            taken_ = sequence;
            if (sound.bytes == 0) {
                feed_.stop();
            } else {
                feed_.start(sound.data, sound.bytes, sound.frameBytes, sound.framesPerSecond);
            }
        }
    }
    // Looked up before the feed runs, so that a moment is published only by the call that turns it
    // from unknown to known.
    const bool known = feed_.heardAt().has_value();
    feed_.fill(out, length, silence, now);
    if (known || !feed_.heardAt()) {
        return false;
    }
    // Withdraws the old number first; otherwise a reader asking for request 1 could be given the
    // moment of request 2.
    heardOf_.store(kNone, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    heardAt_.store(feed_.heardAt()->time_since_epoch().count(), std::memory_order_relaxed);
    heardOf_.store(taken_ / 2, std::memory_order_release);
    return true;
}

std::optional<PlaybackHandoff::Clock::time_point> PlaybackHandoff::heardAt(
    std::uint32_t number) const {
    const std::uint32_t of = heardOf_.load(std::memory_order_acquire);
    const Clock::rep at = heardAt_.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    // The second look catches a moment replaced between the two loads; the caller gets nothing
    // rather than a wait.
    if (of != number || heardOf_.load(std::memory_order_relaxed) != number) {
        return std::nullopt;
    }
    return Clock::time_point(Clock::duration(at));
}

}  // namespace sound
