// MeteredWaveOut: passes every call on to a real wave device and adds up the sounds it played.
#pragma once

#include <chrono>

#include "forwardingwaveout.h"

namespace bench {

class MeteredWaveOut final : public testsupport::ForwardingWaveOut {
public:
    using ForwardingWaveOut::ForwardingWaveOut;

    // The summed length of the buffers written since the last restart, and their count.
    std::chrono::nanoseconds played() const { return played_; }
    int sounds() const { return sounds_; }
    void restart();

    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;

private:
    sound::PcmWaveFormat format_;
    std::chrono::nanoseconds played_{0};
    int sounds_ = 0;
};

}  // namespace bench
