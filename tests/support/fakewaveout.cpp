// FakeWaveOut: recorded calls and buffers, injected results and a done bit set on demand.
#include "fakewaveout.h"

#include <QTimer>
#include <system_error>

namespace testsupport {

using sound::MmResult;
using sound::WaveHdr;

namespace {
// Simulates playback by moving a header's flags from queued to done. Every device call passes
// through record() first, which logs it and applies an injected throw or failure. A successful
// write() copies the samples and remembers the header as playing; finish() marks it done and runs
// the callback that open() stored. The finish comes from write() itself, from reset(), from a
// queued timer or from the test. The mutex is not recursive, so hooks and the callback run with it
// released.
constexpr sound::HWaveOut kHandle = 7;

// Appends to a record that keeps its latest `kept` entries.
template <typename T>
void keepLatest(std::deque<T>& record, T entry, std::size_t kept) {
    // One entry is added at a time, so dropping one from the front is enough to stay within the
    // limit.
    record.push_back(std::move(entry));
    if (record.size() > kept) {
        record.pop_front();
    }
}
}  // namespace

void FakeWaveOut::setDuringSound(std::function<void(int)> action) {
    // This replaces whatever setFinishOnWrite() and setOnWrite() set before: with an action the
    // queued finish ends the sound, without one write() does.
    setFinishOnWrite(!action);
    if (!action) {
        setOnWrite({});
        return;
    }
    // The finish is queued only after the action has run. Calling it directly there would end the
    // sound before the events posted by the action had their turn.
    setOnWrite([this, action = std::move(action)](int i) {
        QTimer::singleShot(0, &context_, [this, i, action] {
            action(i);
            QTimer::singleShot(0, &context_, [this] { finish(); });
        });
    });
}

void FakeWaveOut::finish() {
    std::function<void()> onDone;
    {
        const std::lock_guard lock(mutex_);
        // A second finish for the same buffer stops here, so the callback runs once for each
        // buffer.
        if (playing_ == nullptr) {
            return;
        }
        // Only the two playback bits change; Prepared stays set for unprepareHeader() to clear.
        playing_->dwFlags = (playing_->dwFlags & ~WaveHdr::InQueue) | WaveHdr::Done;
        playing_ = nullptr;
        // Copied, not moved, because the callback from one open() serves every later buffer too.
        onDone = onDone_;
    }
    if (onDone) {
        onDone();
    }
}

std::vector<FakeWaveOut::Call> FakeWaveOut::calls() const {
    const std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

QList<QByteArray> FakeWaveOut::written() const {
    const std::lock_guard lock(mutex_);
    return {buffers_.begin(), buffers_.end()};
}

void FakeWaveOut::clearWritten() {
    const std::lock_guard lock(mutex_);
    buffers_.clear();
    // The next write hands index 0 to the hook again.
    buffersWritten_ = 0;
}

QByteArray FakeWaveOut::played() const {
    const std::lock_guard lock(mutex_);
    return buffers_.empty() ? QByteArray() : buffers_.back();
}

MmResult FakeWaveOut::record(Call call) {
    const std::lock_guard lock(mutex_);
    // Logged before the checks below, so calls that fail or throw also appear in calls(). A throw
    // takes precedence over an injected result.
    keepLatest(calls_, call, kCallsKept);
    if (throwing_.contains(call)) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    const auto failure = failures_.find(call);
    return failure == failures_.end() ? MmResult::NoError : failure->second;
}

MmResult FakeWaveOut::query(const sound::PcmWaveFormat& format) {
    const MmResult result = record(Call::Query);
    if (result != MmResult::NoError) {
        return result;
    }
    // Otherwise the real device's rule.
    return sound::playableSampleType(format) == sound::SampleType::Unplayable ? MmResult::BadFormat
                                                                              : MmResult::NoError;
}

MmResult FakeWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat&,
                           std::function<void()> onDone) {
    const MmResult result = record(Call::Open);
    if (result == MmResult::NoError) {
        // record() has released the mutex by now; holding it across both steps would deadlock.
        // After a failure the handle and the callback stay as they were.
        const std::lock_guard lock(mutex_);
        handle = kHandle;
        onDone_ = std::move(onDone);
    }
    return result;
}

MmResult FakeWaveOut::prepareHeader(sound::HWaveOut, WaveHdr& header) {
    const MmResult result = record(Call::Prepare);
    if (result == MmResult::NoError) {
        header.dwFlags |= WaveHdr::Prepared;
    }
    return result;
}

MmResult FakeWaveOut::write(sound::HWaveOut, WaveHdr& header) {
    const MmResult result = record(Call::Write);
    if (result != MmResult::NoError) {
        return result;
    }
    int index = 0;
    {
        const std::lock_guard lock(mutex_);
        // The samples are copied, so the record survives the caller's buffer. The header is kept
        // by address and must stay alive until finish().
        keepLatest(buffers_,
                   QByteArray(reinterpret_cast<const char*>(header.lpData),
                              static_cast<qsizetype>(header.dwBufferLength)),
                   kBuffersKept);
        // The index counts past the kept buffers: the 100th write gets 99 although only 64 remain.
        index = buffersWritten_++;
        header.dwFlags = (header.dwFlags & ~WaveHdr::Done) | WaveHdr::InQueue;
        playing_ = &header;
    }
    if (onWrite_) {
        onWrite_(index);
    }
    // If the hook has already called finish(), nothing is playing any more and this second call
    // does nothing.
    if (finishOnWrite_) {
        finish();
    }
    return result;
}

MmResult FakeWaveOut::reset(sound::HWaveOut) {
    const MmResult result = record(Call::Reset);
    // Runs whatever result was recorded, so an injected reset failure still ends the sound, and
    // the callback has run before reset() returns.
    finish();
    return result;
}

MmResult FakeWaveOut::unprepareHeader(sound::HWaveOut, WaveHdr& header) {
    const MmResult result = record(Call::Unprepare);
    if (result == MmResult::NoError) {
        header.dwFlags &= ~WaveHdr::Prepared;
    }
    return result;
}

MmResult FakeWaveOut::close(sound::HWaveOut) {
    const MmResult result = record(Call::Close);
    if (result == MmResult::NoError) {
        const std::lock_guard lock(mutex_);
        // Dropped so that a later finish() cannot call into the user of a closed device.
        onDone_ = nullptr;
    }
    return result;
}

}  // namespace testsupport
