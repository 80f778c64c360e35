// BufferFeed: hands one buffer of samples to an audio callback and tells when it has been heard.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sound {

// The device asks for its next buffer only once it has room for it, so when a buffer is asked
// for, the one before it has just been taken into the device's own buffer and is still playing.
// The samples are therefore heard once a whole buffer of silence has been handed over behind
// the last sample and the device asks for yet another buffer: fill() reports that moment.
// Only whole frames are played; a partial frame at the end of the data is dropped.
class BufferFeed {
public:
    void start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes);
    void stop() { active_ = false; }
    bool active() const { return active_; }

    // Fills `out` with the next samples, then with `silence`. Returns true once, on the call at
    // which the samples have been heard; the feed is inactive afterwards.
    bool fill(std::uint8_t* out, std::size_t length, std::uint8_t silence);

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t left_ = 0;
    std::size_t silenceAfter_ = 0;  // bytes of silence handed over behind the last sample
    bool active_ = false;
};

}  // namespace sound
