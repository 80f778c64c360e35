// HookedWaveOut: the header flags of a wave device, with the end of each sound left to the test.
#include "hookedwaveout.h"

namespace monkey {

using sound::MmResult;
using sound::WaveHdr;

namespace {
constexpr sound::HWaveOut kHandle = 1;
}

void HookedWaveOut::finish() {
    if (written_ == nullptr) {
        return;
    }
    // Only these two bits change, so a prepared header stays prepared until unprepareHeader.
    written_->dwFlags = (written_->dwFlags & ~WaveHdr::InQueue) | WaveHdr::Done;
    // Cleared before the callback: a write made from inside it sets written_ anew, and clearing
    // afterwards would lose that buffer.
    written_ = nullptr;
    if (onDone_) {
        onDone_();
    }
}

MmResult HookedWaveOut::query(const sound::PcmWaveFormat& format) {
    return sound::playableSampleType(format) == sound::SampleType::Unplayable ? MmResult::BadFormat
                                                                              : MmResult::NoError;
}

// Accepts any format; only query tells playable from unplayable.
MmResult HookedWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat&,
                             std::function<void()> onDone) {
    handle = kHandle;
    onDone_ = std::move(onDone);
    return MmResult::NoError;
}

MmResult HookedWaveOut::prepareHeader(sound::HWaveOut, WaveHdr& header) {
    header.dwFlags |= WaveHdr::Prepared;
    return MmResult::NoError;
}

MmResult HookedWaveOut::write(sound::HWaveOut, WaveHdr& header) {
    // A header used again may still carry Done from its last sound, which would make the new one
    // look ended.
    header.dwFlags = (header.dwFlags & ~WaveHdr::Done) | WaveHdr::InQueue;
    // Set before the hook runs, so that the hook may call finish() itself. One buffer is
    // remembered at a time.
    written_ = &header;
    onWrite_();
    return MmResult::NoError;
}

MmResult HookedWaveOut::reset(sound::HWaveOut) {
    // A pending buffer ends as Done, and onDone_ runs before reset returns.
    finish();
    return MmResult::NoError;
}

MmResult HookedWaveOut::unprepareHeader(sound::HWaveOut, WaveHdr& header) {
    header.dwFlags &= ~WaveHdr::Prepared;
    return MmResult::NoError;
}

MmResult HookedWaveOut::close(sound::HWaveOut) {
    // A later finish() can still mark a pending buffer, but wakes nobody.
    onDone_ = nullptr;
    return MmResult::NoError;
}

}  // namespace monkey
