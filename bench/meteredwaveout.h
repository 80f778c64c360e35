// MeteredWaveOut: passes every call on to a real wave device and adds up the sounds it played, and
// when it was given each.
#pragma once

#include <chrono>
#include <vector>

#include "forwardingwaveout.h"

namespace bench {

class MeteredWaveOut final : public testsupport::ForwardingWaveOut {
public:
    using ForwardingWaveOut::ForwardingWaveOut;

    // The summed length of the buffers written since the last restart, and their count.
    std::chrono::nanoseconds played() const { return played_; }
    int sounds() const { return sounds_; }
    // When each of them was written, and the length of each.
    const std::vector<std::chrono::steady_clock::time_point>& writeTimes() const {
        return writeTimes_;
    }
    const std::vector<std::chrono::nanoseconds>& lengths() const { return lengths_; }
    void restart();

    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;

private:
    sound::PcmWaveFormat format_;
    std::chrono::nanoseconds played_{0};
    int sounds_ = 0;
    std::vector<std::chrono::steady_clock::time_point> writeTimes_;
    std::vector<std::chrono::nanoseconds> lengths_;
};

}  // namespace bench
