// FakeWaveOut: a wave device that plays nothing, records the calls and the buffers written to it,
// fails on demand and ends each sound at once or when told.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "sound/waveout.h"

namespace testsupport {

class FakeWaveOut final : public sound::WaveOut {
public:
    enum class Call { Query, Open, Prepare, Write, Reset, Unprepare, Close };

    // The records keep the latest calls and buffers only, so that a long run does not grow
    // without end: the monkey's long run writes a hundred thousand sounds and more. 64 buffers
    // are three whole games of twenty balls and a win sound, more than any test reads at once
    // (two games, 41 sounds); of the game's own sounds they hold about 1 MiB, mostly ball drops
    // of 17 KiB, and 7 MiB at the very most. 1024 calls are more than three games make (five or
    // six calls a sound).
    static constexpr std::size_t kBuffersKept = 64;
    static constexpr std::size_t kCallsKept = 1024;

    // Every later call of this kind returns `result`.
    void failOn(Call call, sound::MmResult result = sound::MmResult::Error) {
        failures_[call] = result;
    }
    // Every call succeeds again.
    void clearFailures() { failures_.clear(); }
    // Every later call of this kind throws, as a lock or a thread that cannot be had would.
    void throwOn(Call call) { throwing_.insert(call); }
    // Whether a written buffer is done at once (the default), or only when finish() is called:
    // never, for a stalled device.
    void setFinishOnWrite(bool finishOnWrite) { finishOnWrite_ = finishOnWrite; }
    // Marks the written buffer done and calls onDone, as a device's own thread does; nothing
    // when no buffer is playing. Thread-safe.
    void finish();

    // Called at every successful write, on the writing thread, once the buffer is recorded and
    // queued and before a finish on write: i counts the buffers written since clearWritten(),
    // from 0. The hook may post events, and call finish() then or later.
    void setOnWrite(std::function<void(int i)> onWrite) { onWrite_ = std::move(onWrite); }
    // With an action, each written sound keeps playing until the sound module's event wait has
    // run action(i); the events the action posts are handled in the same wait, then the sound
    // ends. Queued, so that the action runs inside the wait for its sound and not before the
    // sound starts. An empty action makes every sound end the moment it is written again.
    void setDuringSound(std::function<void(int i)> action);

    std::vector<Call> calls() const;
    // The samples of the buffers written since clearWritten(), in the order written: the last
    // kBuffersKept of them.
    QList<QByteArray> written() const;
    void clearWritten();
    // The bytes handed over by the last write; empty when none is kept.
    QByteArray played() const;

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
    std::function<void(int)> onWrite_;
    mutable std::mutex mutex_;  // guards the records, written_ and onDone_ against finish()
    std::deque<Call> calls_;
    std::deque<QByteArray> buffers_;
    int buffersWritten_ = 0;
    sound::WaveHdr* playing_ = nullptr;
    std::function<void()> onDone_;
    QObject context_;  // owns the actions queued by setDuringSound, so none outlives the device
};

}  // namespace testsupport
