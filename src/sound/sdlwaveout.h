// SdlWaveOut: the wave output device on SDL2's audio subsystem.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sound/bufferfeed.h"
#include "sound/waveout.h"

namespace sound {

// Nothing of SDL starts before the first open(), so the program's start-up never waits for a
// sound server. Opening an SDL device costs a round trip to the sound server (and on some
// servers the first buffer waits long), and closing one drains its buffers, so the SDL device
// stays open from one sound to the next and is opened anew only for a sound of another format.
// An open device keeps SDL's audio thread and the sound server busy, though, so after `idleTime`
// without any sound a helper thread closes it; the next sound opens it again. open() and close()
// keep their meaning for the caller: a handle is valid from open() to close(), one at a time.
class SdlWaveOut final : public WaveOut {
public:
    static constexpr std::chrono::milliseconds kIdleTime{30000};

    explicit SdlWaveOut(std::chrono::milliseconds idleTime = kIdleTime);
    ~SdlWaveOut() override;
    SdlWaveOut(const SdlWaveOut&) = delete;
    SdlWaveOut& operator=(const SdlWaveOut&) = delete;

    MmResult query(const PcmWaveFormat& format) override;
    MmResult open(HWaveOut& handle, const PcmWaveFormat& format,
                  std::function<void()> onDone) override;
    MmResult prepareHeader(HWaveOut handle, WaveHdr& header) override;
    MmResult write(HWaveOut handle, WaveHdr& header) override;
    MmResult reset(HWaveOut handle) override;
    MmResult unprepareHeader(HWaveOut handle, WaveHdr& header) override;
    MmResult close(HWaveOut handle) override;

    // Silences all output at once, for a program about to end immediately: a sound that is
    // playing stops and is marked done, and every later open() fails. Never waits for the sound
    // server.
    void shutdownNow();

private:
    static void SDLCALL fillBuffer(void* self, Uint8* stream, int length);
    MmResult startAudio();
    MmResult openSdlDevice(const PcmWaveFormat& format);
    void closeWhenIdle();
    bool isOpen(HWaveOut handle) const { return handle != 0 && handle == openHandle_; }
    // Marks the playing header done and lets go of it; called with the audio device locked.
    void finishPlaying();

    const std::chrono::milliseconds idleTime_;
    std::atomic<bool> shutDown_ = false;

    // Guards the SDL device, which the idle closer may close, and the state below.
    std::mutex mutex_;
    std::condition_variable idleChanged_;
    std::thread idleCloser_;
    bool quitting_ = false;
    bool audioStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    PcmWaveFormat deviceFormat_{};
    std::uint8_t silence_ = 0;
    HWaveOut openHandle_ = 0;
    HWaveOut lastHandle_ = 0;
    std::chrono::steady_clock::time_point idleSince_;

    // Shared with SDL's audio thread, which runs fillBuffer() with the audio device locked.
    BufferFeed feed_;
    WaveHdr* playing_ = nullptr;
    std::function<void()> onDone_;
};

}  // namespace sound
