// RecordingWaveOut: a fake wave device that keeps every sound written to it, and can keep a sound
// playing while a test acts from the window's event wait.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

#include "fakewaveout.h"

namespace gametest {

class RecordingWaveOut final : public sound::WaveOut {
public:
    // The samples of every buffer written, in the order written.
    const QList<QByteArray>& written() const { return written_; }
    void clearWritten() { written_.clear(); }

    // Without an action every sound is over the moment it is written. With one, each written
    // sound keeps playing until the window's event wait has run action(i), i counting the
    // buffers written from 0; events the action posts are handled in the same wait.
    void setDuringSound(std::function<void(int)> action) { duringSound_ = std::move(action); }

    sound::MmResult query(const sound::PcmWaveFormat& format) override;
    sound::MmResult open(sound::HWaveOut& handle, const sound::PcmWaveFormat& format,
                         std::function<void()> onDone) override;
    sound::MmResult prepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult write(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult reset(sound::HWaveOut handle) override;
    sound::MmResult unprepareHeader(sound::HWaveOut handle, sound::WaveHdr& header) override;
    sound::MmResult close(sound::HWaveOut handle) override;

private:
    soundtest::FakeWaveOut fake_;
    QList<QByteArray> written_;
    std::function<void(int)> duringSound_;
    QObject context_;  // owns the queued actions, so none outlives the device
};

}  // namespace gametest
