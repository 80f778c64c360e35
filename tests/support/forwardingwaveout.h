// ForwardingWaveOut: a wave device that passes every call on to another one, the base of the
// devices that wrap a real device to watch it.
#pragma once

#include "sound/waveout.h"

namespace testsupport {

// A wrapper overrides only the calls it watches and passes each of them on through this base.
class ForwardingWaveOut : public sound::WaveOut {
public:
    explicit ForwardingWaveOut(sound::WaveOut& device) : device_(device) {}

    sound::MmResult query(const sound::PcmWaveFormat& format) override;
    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult reset(sound::HWaveOut handle) override;
    sound::MmResult unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult close(sound::HWaveOut handle) override;
    void shutdownNow() override;

private:
    sound::WaveOut& device_;
};

}  // namespace testsupport
