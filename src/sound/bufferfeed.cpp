// BufferFeed: copying whole frames into the device's buffers and the rule for "heard".
#include "sound/bufferfeed.h"

#include <algorithm>
#include <cstring>

namespace sound {

void BufferFeed::start(const std::uint8_t* data, std::size_t bytes, std::size_t frameBytes) {
    data_ = data;
    left_ = frameBytes == 0 ? 0 : bytes - bytes % frameBytes;
    silenceAfter_ = 0;
    active_ = true;
}

bool BufferFeed::fill(std::uint8_t* out, std::size_t length, std::uint8_t silence) {
    if (active_ && left_ == 0 && silenceAfter_ >= length) {
        active_ = false;
        std::memset(out, silence, length);
        return true;
    }
    const std::size_t copied = active_ ? std::min(length, left_) : 0;
    if (copied > 0) {
        std::memcpy(out, data_, copied);
        data_ += copied;
        left_ -= copied;
    }
    std::memset(out + copied, silence, length - copied);
    if (active_ && left_ == 0) {
        silenceAfter_ += length - copied;
    }
    return false;
}

}  // namespace sound
