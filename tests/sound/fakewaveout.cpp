// FakeWaveOut: recorded calls, injected results and a done bit set on demand.
#include "fakewaveout.h"

#include <system_error>

namespace soundtest {

using sound::MmResult;
using sound::WaveHdr;

namespace {
// Any value serves, since the calls that take a handle ignore it.
constexpr sound::HWaveOut kHandle = 7;
}

void FakeWaveOut::finish() {
    std::function<void()> onDone;
    {
        const std::lock_guard lock(mutex_);
        // Nothing is queued before a write or after an earlier finish, so a repeated call does not
        // report the same buffer twice.
        if (written_ == nullptr) {
            return;
        }
        // Stored in one step, so a thread polling the flags never finds the buffer neither queued
        // nor done; Prepared is kept.
        written_->dwFlags = (written_->dwFlags & ~WaveHdr::InQueue) | WaveHdr::Done;
        written_ = nullptr;
        onDone = onDone_;
    }
    // Called on a copy with the mutex released, so the callback may call back into this device
    // without deadlock.
    if (onDone) {
        onDone();
    }
}

std::vector<FakeWaveOut::Call> FakeWaveOut::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

MmResult FakeWaveOut::record(Call call) {
    const std::lock_guard lock(mutex_);
    // Logged before any injected outcome, so calls() also shows attempts that throw or fail; a
    // throw wins over a result set for the same call.
    calls_.push_back(call);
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
    // A failed open leaves the caller's handle and the stored callback as they were.
    if (result == MmResult::NoError) {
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
    // A copy, so played() still holds the bytes once the caller has released its samples.
    played_.assign(header.lpData, header.lpData + header.dwBufferLength);
    {
        const std::lock_guard lock(mutex_);
        header.dwFlags = (header.dwFlags & ~WaveHdr::Done) | WaveHdr::InQueue;
        written_ = &header;
    }
    // The lock above must be gone by now, because finish() takes the same non-recursive mutex.
    if (finishOnWrite_) {
        finish();
    }
    return result;
}

MmResult FakeWaveOut::reset(sound::HWaveOut) {
    const MmResult result = record(Call::Reset);
    // Runs even when the result is an injected failure, so a queued buffer is let go; an injected
    // throw skips it.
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
    // After a failed close the callback stays in place.
    if (result == MmResult::NoError) {
        const std::lock_guard lock(mutex_);
        onDone_ = nullptr;
    }
    return result;
}

}  // namespace soundtest
