// MeteredWaveOut: forwarding, with the length of every buffer that was written successfully.
#include "meteredwaveout.h"

namespace bench {

using sound::MmResult;

void MeteredWaveOut::restart() {
    played_ = std::chrono::nanoseconds(0);
    sounds_ = 0;
}

MmResult MeteredWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                              std::function<void()> onDone) {
    format_ = format;
    return ForwardingWaveOut::open(handle, format, std::move(onDone));
}

MmResult MeteredWaveOut::write(sound::HWaveOut handle, sound::WaveHdr& header) {
    const MmResult result = ForwardingWaveOut::write(handle, header);
    if (result == MmResult::NoError) {
        played_ += sound::playingTime(format_, header.dwBufferLength);
        ++sounds_;
    }
    return result;
}

}  // namespace bench
