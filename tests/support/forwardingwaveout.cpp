// ForwardingWaveOut: every call passed on unchanged.
#include "forwardingwaveout.h"

namespace testsupport {

using sound::MmResult;

// Hands each call with its arguments to the wrapped device and returns that device's result. It
// keeps no state beyond the reference, so the wrapped device must outlive it.
MmResult ForwardingWaveOut::query(const sound::PcmWaveFormat& format) {
    return device_.query(format);
}

MmResult ForwardingWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                                 std::function<void()> onDone) {
    return device_.open(handle, format, std::move(onDone));
}

MmResult ForwardingWaveOut::prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return device_.prepareHeader(handle, header);
}

MmResult ForwardingWaveOut::write(sound::HWaveOut handle, sound::WaveHdr& header) {
    return device_.write(handle, header);
}

MmResult ForwardingWaveOut::reset(sound::HWaveOut handle) {
    return device_.reset(handle);
}

MmResult ForwardingWaveOut::unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return device_.unprepareHeader(handle, header);
}

MmResult ForwardingWaveOut::close(sound::HWaveOut handle) {
    return device_.close(handle);
}

// The base class has its own version, which FakeWaveOut relies on; without this override that one
// would run and the wrapped device would not be told.
void ForwardingWaveOut::shutdownNow() {
    device_.shutdownNow();
}

}  // namespace testsupport
