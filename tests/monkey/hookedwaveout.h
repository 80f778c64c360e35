// HookedWaveOut: a wave device that plays nothing and lets the test say when each sound has ended.
#pragma once

#include <functional>

#include "sound/waveout.h"

namespace monkey {

// Every written buffer is handed to the hook, which may post events of its own; the buffer is
// done when finish() is called, as from a device's own thread once the sound has been heard.
class HookedWaveOut final : public sound::WaveOut {
public:
    explicit HookedWaveOut(std::function<void()> onWrite) : onWrite_(std::move(onWrite)) {}

    // Marks the written buffer done and wakes the waiting sound module; nothing when none is.
    void finish();

    sound::MmResult query(const sound::PcmWaveFormat& format) override;
    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult reset(sound::HWaveOut handle) override;
    sound::MmResult unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult close(sound::HWaveOut handle) override;

private:
    std::function<void()> onWrite_;
    std::function<void()> onDone_;
    sound::WaveHdr* written_ = nullptr;
};

}  // namespace monkey
