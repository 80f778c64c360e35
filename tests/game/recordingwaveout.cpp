// RecordingWaveOut: forwards to the fake device, keeping each buffer and running the test's
// action while a sound plays.
#include "recordingwaveout.h"

#include <QTimer>

namespace gametest {

using sound::MmResult;

MmResult RecordingWaveOut::query(const sound::PcmWaveFormat& format) {
    return fake_.query(format);
}

MmResult RecordingWaveOut::open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                                std::function<void()> onDone) {
    return fake_.open(handle, format, std::move(onDone));
}

MmResult RecordingWaveOut::prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return fake_.prepareHeader(handle, header);
}

MmResult RecordingWaveOut::write(sound::HWaveOut handle, sound::WaveHdr& header) {
    const bool act = static_cast<bool>(duringSound_);
    fake_.setFinishOnWrite(!act);
    const MmResult result = fake_.write(handle, header);
    if (result != MmResult::NoError) {
        return result;
    }
    written_.append(QByteArray(reinterpret_cast<const char*>(header.lpData),
                               static_cast<qsizetype>(header.dwBufferLength)));
    if (act) {
        // Queued, so that it runs inside the wait for this sound and not before it starts; the
        // sound ends once the events the action posts have been handled in the same wait.
        const int index = static_cast<int>(written_.size()) - 1;
        QTimer::singleShot(0, &context_, [this, index, action = duringSound_] {
            action(index);
            QTimer::singleShot(0, &context_, [this] { fake_.finish(); });
        });
    }
    return result;
}

MmResult RecordingWaveOut::reset(sound::HWaveOut handle) {
    return fake_.reset(handle);
}

MmResult RecordingWaveOut::unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) {
    return fake_.unprepareHeader(handle, header);
}

MmResult RecordingWaveOut::close(sound::HWaveOut handle) {
    return fake_.close(handle);
}

}  // namespace gametest
