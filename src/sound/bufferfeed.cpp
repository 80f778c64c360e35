// BufferFeed: copying whole frames into the device's buffers and the rule for "heard".
#include "sound/bufferfeed.h"

#include <algorithm>
#include <cstring>

namespace sound {

void BufferFeed::start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes,
                       std::uint32_t framesPerSecond, bool playsAtHandOver) {
    data_ = data;
    frameBytes_ = frameBytes;
    framesPerSecond_ = framesPerSecond;
    playsAtHandOver_ = playsAtHandOver;
    left_ = frameBytes == 0 ? 0 : bytes - bytes % frameBytes;
    lastBufferBytes_.reset();
    heardAt_.reset();
    active_ = true;
}

bool BufferFeed::fill(std::uint8_t* out, std::size_t length, std::uint8_t silence,
                      Clock::time_point now) {
    if (active_ && lastBufferBytes_ && !heardAt_) {
        // The buffer that ended the data has just been taken by the device and plays from now;
        // rounded up, so that the moment is never early.
        const std::uint64_t frames = frameBytes_ == 0 ? 0 : *lastBufferBytes_ / frameBytes_;
        const std::uint64_t nanoseconds =
            framesPerSecond_ == 0
                ? 0
                : (frames * 1'000'000'000u + framesPerSecond_ - 1) / framesPerSecond_;
        heardAt_ = now + std::chrono::nanoseconds(nanoseconds);
    }
    const std::size_t copied = active_ ? std::min(length, left_) : 0;
    if (copied > 0) {
        std::memcpy(out, data_, copied);
        data_ += copied;
        left_ -= copied;
    }
    std::memset(out + copied, silence, length - copied);
    if (active_ && left_ == 0 && !lastBufferBytes_) {
        lastBufferBytes_ = copied;
        if (playsAtHandOver_) {
            lastBufferPlaysFrom(now);
        }
    }
    return heardBy(now);
}

void BufferFeed::lastBufferPlaysFrom(Clock::time_point now) {
    // Rounded up, so that the moment is never early.
    const std::uint64_t frames = frameBytes_ == 0 ? 0 : *lastBufferBytes_ / frameBytes_;
    const std::uint64_t nanoseconds =
        framesPerSecond_ == 0 ? 0
                              : (frames * 1'000'000'000u + framesPerSecond_ - 1) / framesPerSecond_;
    heardAt_ = now + std::chrono::nanoseconds(nanoseconds);
}

bool BufferFeed::heardBy(Clock::time_point now) {
    if (!active_ || !heardAt_ || now < *heardAt_) {
        return false;
    }
    active_ = false;
    return true;
}

}  // namespace sound
