// SdlWaveOut: the wave output device on SDL2's audio subsystem.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sound/alarm.h"
#include "sound/playbackhandoff.h"
#include "sound/waveout.h"

namespace sound {

struct SdlLibrary;

// Nothing of SDL is loaded or started before the first open() (see SdlLibrary), so the program's
// start-up never waits for a sound server. Opening an SDL device costs a round trip to the sound
// server (and on some servers the first buffer waits long), and closing one drains its buffers, so
// the SDL device stays open from one sound to the next and is opened anew only for a sound of
// another format. An open device keeps SDL's audio thread and the sound server busy, though, so
// after `idleTime` without any sound it is closed; the next sound opens it again. open() and
// close() keep their meaning for the caller: a handle is valid from open() to close(), one at a
// time.
//
// Three threads meet here. The window thread makes every call of WaveOut. SDL's audio thread runs
// fillBuffer(), which takes what to play from a PlaybackHandoff and never waits for the others
// (see playbackhandoff.h): none of the calls made for a sound takes SDL's device lock, which SDL
// holds around fillBuffer(); only a reset(), shutdownNow() and the closes do, to know that the
// callback has let go of the samples. One alarm thread serves both deadlines: it sets the done bit
// at the moment the last sample has been heard (see BufferFeed), between two of SDL's buffers, and
// closes the device once it has been idle for `idleTime`. The next sound is handed to the same
// device after the last sample of this one, so it is heard after it, and closing the device drains
// what it still holds.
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
    // How long an open waits for the idle close of the device to end. SDL counts a device open
    // until its close has drained it, and a driver with one device (SDL's dummy, say) refuses a
    // second meanwhile; a close waits for the driver's next buffer, up to two seconds on
    // PulseAudio's null sink. A close that takes longer has hung in the sound server: the open
    // then tries all the same, so that the game goes on.
    static constexpr std::chrono::milliseconds kCloseWait{3000};

    // Where the SDL functions come from: SdlLibrary::get (null), or a test's wrapper around it.
    using Library = const SdlLibrary* (*)();

    explicit SdlWaveOut(std::chrono::milliseconds idleTime = kIdleTime, Library library = nullptr);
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
    using Clock = std::chrono::steady_clock;

    // SDL's audio callback, its types spelled out as SDL defines them, so that this header, which
    // the game includes, needs none of SDL's.
    static void fillBuffer(void* self, std::uint8_t* stream, int length);
    MmResult startAudio();
    MmResult openSdlDevice(const PcmWaveFormat& format);
    // The first time no device can be had, one line on the terminal says so and which driver was
    // tried; from then on the sound library's own lines are kept off it (see quietalsa.h).
    void tellNoDevice(const std::string& what);
    // The alarm's work, with the lock held: the done bit, then the idle close; returns when it is
    // due next.
    std::optional<Clock::time_point> serveDeadlines();
    // Closes the idle device, with the lock released meanwhile.
    void closeIdleDevice(std::unique_lock<std::mutex>& lock);
    bool isOpen(HWaveOut handle) const { return handle != 0 && handle == openHandle_; }
    // Asks the callback for silence and waits for a callback in progress to end: it no longer
    // reads the playing samples.
    void stopFeed();
    // Marks the playing header done and lets go of it.
    void finishPlaying();

    const std::chrono::milliseconds idleTime_;
    const Library library_;
    std::atomic<bool> shutDown_ = false;

    // Guards what follows, the SDL device included. The window thread and the alarm take it,
    // never SDL's audio thread; the alarm lets go of it while it closes the idle device, which
    // can take long on a sound server.
    std::mutex mutex_;
    std::condition_variable idleClosed_;
    bool closing_ = false;  // the alarm is closing the idle device
    std::unique_ptr<Alarm> alarm_;
    const SdlLibrary* sdl_ = nullptr;  // loaded at the first open, with SDL's audio started
    bool audioStarted_ = false;
    bool noDeviceTold_ = false;
    std::uint32_t device_ = 0;  // an SDL_AudioDeviceID, 0 when none is open
    PcmWaveFormat deviceFormat_{};
    HWaveOut openHandle_ = 0;
    HWaveOut lastHandle_ = 0;
    Clock::time_point idleSince_;
    WaveHdr* playing_ = nullptr;
    std::uint32_t playingRequest_ = 0;
    std::function<void()> onDone_;

    // Shared with SDL's audio thread, which runs fillBuffer() with SDL's device lock held.
    PlaybackHandoff handoff_;
    std::atomic<std::uint8_t> silence_ = 0;
};

}  // namespace sound
