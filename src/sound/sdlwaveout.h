// SdlWaveOut: the wave output device on SDL2's audio subsystem.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "sound/alarm.h"
#include "sound/bufferfeed.h"
#include "sound/waveout.h"

namespace sound {

struct SdlLibrary;

// Nothing of SDL is loaded or started before the first open() (see SdlLibrary), so the program's
// start-up never waits for a sound server. Opening an SDL device costs a round trip to the sound
// server (and on some servers the first buffer waits long), and closing one drains its buffers, so
// the SDL device stays open from one sound to the next and is opened anew only for a sound of
// another format. An open device keeps SDL's audio thread and the sound server busy, though, so
// after `idleTime` without any sound an alarm thread closes it; the next sound opens it again.
// open() and close() keep their meaning for the caller: a handle is valid from open() to close(),
// one at a time. A second alarm sets the done bit at the moment the last sample has been heard (see
// BufferFeed), between two of SDL's buffers. The next sound is handed to the same device after the
// last sample of this one, so it is heard after it, and closing the device (after a second of
// silence, or for a sound of another format) drains what it still holds.
class SdlWaveOut final : public WaveOut {
public:
    // A game's sounds follow one another within milliseconds, so one device serves a whole
    // game, and a second of silence means the game has ended. An open device costs about 0.5 %
    // of a core on SDL's dummy driver and 2 to 3 % on PulseAudio (the server's share not
    // counted) and keeps the sound card awake, which a player sitting between games should not
    // pay for. Opening it again takes well under a millisecond on the dummy driver and a stream
    // connection on a sound server; only PulseAudio's null sink, which sleeps up to two seconds
    // when nothing plays, can hold a game's first sound that long.
    static constexpr std::chrono::milliseconds kIdleTime{1000};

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

    // Never waits for the sound server.
    void shutdownNow() override;

private:
    static void SDLCALL fillBuffer(void* self, Uint8* stream, int length);
    MmResult startAudio();
    bool startAlarms();
    MmResult openSdlDevice(const PcmWaveFormat& format);
    // The alarms' work: closing a device that stayed idle, and setting the done bit on time.
    void closeIfIdle();
    void finishIfHeard();
    bool isOpen(HWaveOut handle) const { return handle != 0 && handle == openHandle_; }
    // Marks the playing header done and lets go of it; called with the audio device locked.
    void finishPlaying();

    const std::chrono::milliseconds idleTime_;
    std::atomic<bool> shutDown_ = false;

    // Guards the SDL device, which the idle alarm may close, and the state below. Never held
    // while a device closes, which can take long on a sound server.
    std::mutex mutex_;
    std::unique_ptr<Alarm> idleAlarm_;
    std::unique_ptr<Alarm> heardAlarm_;
    const SdlLibrary* sdl_ = nullptr;  // loaded at the first open, with SDL's audio started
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
