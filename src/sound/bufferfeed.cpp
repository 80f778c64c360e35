// BufferFeed: copying whole frames into the device's buffers and the rule for "heard".
#include "sound/bufferfeed.h"

#include <algorithm>
#include <cstring>

namespace sound {

void BufferFeed::start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes,
                       std::uint32_t framesPerSecond) {
    data_ = data;
    frameBytes_ = frameBytes;
    framesPerSecond_ = framesPerSecond;
    left_ = frameBytes == 0 ? 0 : bytes - bytes % frameBytes;
    heardAt_.reset();
    active_ = true;
}

bool BufferFeed::fill(std::uint8_t* out, std::size_t length, std::uint8_t silence,
                      Clock::time_point now) {
    const std::size_t copied = active_ ? std::min(length, left_) : 0;
    if (copied > 0) {
        std::memcpy(out, data_, copied);
        data_ += copied;
        left_ -= copied;
    }
    std::memset(out + copied, silence, length - copied);
    if (active_ && left_ == 0 && !heardAt_) {
        // The last samples are handed over now and heard their own duration later; rounded up,
        // so that the moment is never early.
        const std::uint64_t frames = frameBytes_ == 0 ? 0 : copied / frameBytes_;
        const std::uint64_t nanoseconds =
            framesPerSecond_ == 0
                ? 0
                : (frames * 1'000'000'000u + framesPerSecond_ - 1) / framesPerSecond_;
        heardAt_ = now + std::chrono::nanoseconds(nanoseconds);
    }
    return heardBy(now);
}

bool BufferFeed::heardBy(Clock::time_point now) {
    if (!active_ || !heardAt_ || now < *heardAt_) {
        return false;
    }
    active_ = false;
    return true;
}

}  // namespace sound
