// MeteredWaveOut: forwarding, with the length and the time of every buffer written successfully.
#include "meteredwaveout.h"

namespace bench {

using sound::MmResult;

// Keeps format_, so a device that stays open across a restart is still metered correctly.
void MeteredWaveOut::restart() {
    played_ = std::chrono::nanoseconds(0);
    sounds_ = 0;
    writeTimes_.clear();
    lengths_.clear();
}

MmResult MeteredWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                              std::function<void()> onDone) {
    // write() needs this format to turn a byte count into playing time, so open() has to come
    // first.
    format_ = format;
    return ForwardingWaveOut::open(handle, format, std::move(onDone));
}

MmResult MeteredWaveOut::write(sound::HWaveOut handle, sound::WaveHdr& header) {
    const auto at = std::chrono::steady_clock::now();
    const MmResult result = ForwardingWaveOut::write(handle, header);
    // A refused buffer changes no figure, so writeTimes_ and lengths_ stay paired by index and
    // sounds_ equals their size.
    if (result == MmResult::NoError) {
        const std::chrono::nanoseconds length = sound::playingTime(format_, header.dwBufferLength);
        played_ += length;
        ++sounds_;
        writeTimes_.push_back(at);
        lengths_.push_back(length);
    }
    return result;
}

}  // namespace bench
