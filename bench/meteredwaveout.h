// MeteredWaveOut: passes every call on to a real wave device and adds up the sounds it played.
#pragma once

#include <chrono>

#include "sound/waveout.h"

namespace bench {

class MeteredWaveOut final : public sound::WaveOut {
public:
    explicit MeteredWaveOut(sound::WaveOut& device) : device_(device) {}

    // The summed length of the buffers written since the last reset, and their count.
    std::chrono::nanoseconds played() const { return played_; }
    int sounds() const { return sounds_; }
    void reset();

    sound::MmResult query(const sound::PcmWaveFormat& format) override;
    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult reset(sound::HWaveOut handle) override;
    sound::MmResult unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult close(sound::HWaveOut handle) override;

private:
    sound::WaveOut& device_;
    sound::PcmWaveFormat format_;
    std::chrono::nanoseconds played_{0};
    int sounds_ = 0;
};

}  // namespace bench
