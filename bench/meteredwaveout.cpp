// MeteredWaveOut: forwarding, with the length of every buffer that was written successfully.
#include "meteredwaveout.h"

namespace bench {

using sound::MmResult;

void MeteredWaveOut::reset() {
    played_ = std::chrono::nanoseconds(0);
    sounds_ = 0;
}

MmResult MeteredWaveOut::query(const sound::PcmWaveFormat& format) {
    return device_.query(format);
}

MmResult MeteredWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                              std::function<void()> onDone) {
    format_ = format;
    return device_.open(handle, format, std::move(onDone));
}

MmResult MeteredWaveOut::prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return device_.prepareHeader(handle, header);
}

MmResult MeteredWaveOut::write(sound::HWaveOut handle, sound::WaveHdr& header) {
    const MmResult result = device_.write(handle, header);
    if (result == MmResult::NoError) {
        played_ += sound::playingTime(format_, header.dwBufferLength);
        ++sounds_;
    }
    return result;
}

MmResult MeteredWaveOut::reset(sound::HWaveOut handle) {
    return device_.reset(handle);
}

MmResult MeteredWaveOut::unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return device_.unprepareHeader(handle, header);
}

MmResult MeteredWaveOut::close(sound::HWaveOut handle) {
    return device_.close(handle);
}

}  // namespace bench
