// FakeWaveOut: a wave device that plays nothing, records the calls made to it and fails on demand.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "sound/waveout.h"

namespace soundtest {

class FakeWaveOut final : public sound::WaveOut {
public:
    enum class Call { Query, Open, Prepare, Write, Reset, Unprepare, Close };

    // Every later call of this kind returns `result`.
    void failOn(Call call, sound::MmResult result = sound::MmResult::Error) {
        failures_[call] = result;
    }
    // Every later call of this kind throws, as a lock or a thread that cannot be had would.
    void throwOn(Call call) { throwing_.insert(call); }
    // Whether a written buffer is done at once (the default), or only when finish() is called:
    // never, for a stalled device.
    void setFinishOnWrite(bool finishOnWrite) { finishOnWrite_ = finishOnWrite; }
    // Marks the written buffer done and calls onDone, as a device's own thread does. Thread-safe.
    void finish();

    std::vector<Call> calls() const;
    // The bytes handed over by the last write.
    const std::vector<std::uint8_t>& played() const { return played_; }

    sound::MmResult query(const sound::PcmWaveFormat& format) override;
    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult reset(sound::HWaveOut handle) override;
    sound::MmResult unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult close(sound::HWaveOut handle) override;

private:
    sound::MmResult record(Call call);

    std::map<Call, sound::MmResult> failures_;
    std::set<Call> throwing_;
    bool finishOnWrite_ = true;
    std::vector<Call> calls_;
    std::vector<std::uint8_t> played_;
    mutable std::mutex mutex_;  // guards calls_, written_ and onDone_ against finish()
    sound::WaveHdr* written_ = nullptr;
    std::function<void()> onDone_;
};

}  // namespace soundtest
