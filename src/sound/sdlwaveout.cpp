// SdlWaveOut: one SDL audio device fed from a callback, with the header flags of the wave device.
#include "sound/sdlwaveout.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <type_traits>
#include <utility>

#include "sound/mixeridentity.h"
#include "sound/quietalsa.h"
#include "sound/sdllibrary.h"

namespace sound {

// The header keeps SDL's device id as the integer it is; the callback's type is checked where it
// is handed to SDL.
static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>);

namespace {

// The device's buffer lasts about this long. A sound starts within one buffer after it was
// written, so shorter buffers keep sounds tighter; but they wake the audio thread more often and,
// on a busy machine, let the sound server run dry: 5 ms buffers left audible gaps under load
// where 10 ms ones did not.
constexpr Uint32 kBufferMilliseconds = 10;

SDL_AudioFormat sdlFormat(SampleType type) {
    switch (type) {
        case SampleType::Unsigned8:
            return AUDIO_U8;
        case SampleType::Signed16:
            return AUDIO_S16LSB;
        case SampleType::Signed32:
            return AUDIO_S32LSB;
        case SampleType::Float32:
        case SampleType::Unplayable:
            break;
    }
    return AUDIO_F32LSB;
}

// The smallest power of two of frames that lasts kBufferMilliseconds at this rate.
Uint16 bufferFrames(std::uint32_t rate) {
    const std::uint32_t wanted = rate * kBufferMilliseconds / 1000;
    Uint16 frames = 64;
    while (frames < wanted) {
        frames = static_cast<Uint16>(frames * 2);
    }
    return frames;
}

// Two formats that the SDL device plays alike: the same samples, channels and rate.
bool sameOutput(const PcmWaveFormat& a, const PcmWaveFormat& b) {
    return playableSampleType(a) == playableSampleType(b) && a.channels() == b.channels() &&
           a.samplesPerSec() == b.samplesPerSec();
}

}  // namespace

SdlWaveOut::SdlWaveOut(std::chrono::milliseconds idleTime, Library library)
    : idleTime_(idleTime), library_(library != nullptr ? library : &SdlLibrary::get) {}

SdlWaveOut::~SdlWaveOut() {
    SDL_AudioDeviceID device = 0;
    {
        const std::lock_guard lock(mutex_);
        device = std::exchange(device_, 0);
    }
    // First the device, so that no callback wakes the alarm any more; then the alarm, whose idle
    // close in progress must end before SDL's audio does.
    if (device != 0) {
        sdl_->CloseAudioDevice(device);
    }
    alarm_.reset();
    if (audioStarted_) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    }
}

MmResult SdlWaveOut::query(const PcmWaveFormat& format) {
    return playableSampleType(format) == SampleType::Unplayable ? MmResult::BadFormat
                                                                : MmResult::NoError;
}

MmResult SdlWaveOut::open(HWaveOut& handle, const PcmWaveFormat& format,
                          std::function<void()> onDone) {
    if (shutDown_) {
        return MmResult::NoDriver;
    }
    std::unique_lock lock(mutex_);
    idleClosed_.wait_for(lock, kCloseWait, [this] { return !closing_; });
    if (openHandle_ != 0) {
        return MmResult::Allocated;
    }
    if (query(format) != MmResult::NoError) {
        return MmResult::BadFormat;
    }
    if (const MmResult started = startAudio(); started != MmResult::NoError) {
        return started;
    }
    // A device that was unplugged or lost its server reports itself stopped: open a new one.
    if (device_ == 0 || !sameOutput(deviceFormat_, format) ||
        sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        if (const MmResult opened = openSdlDevice(format); opened != MmResult::NoError) {
            return opened;
        }
    }
    onDone_ = std::move(onDone);
    lastHandle_ = lastHandle_ == UINT32_MAX ? 1 : lastHandle_ + 1;
    openHandle_ = lastHandle_;
    handle = openHandle_;
    return MmResult::NoError;
}

MmResult SdlWaveOut::startAudio() {
    if (audioStarted_) {
        return MmResult::NoError;
    }
    const SdlLibrary* sdl = library_();
    if (sdl == nullptr) {
        tellNoDevice("the SDL 2 library cannot be loaded");
        return MmResult::NoDriver;
    }
    sdl_ = sdl;
    // Otherwise SDL would catch SIGINT and SIGTERM, and Ctrl-C would no longer end the game.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The desktop's mixer would otherwise list "vantry" playing "Audio Stream"; the icon comes
    // from the environment (see mixeridentity.h).
    sdl_->SetHint(SDL_HINT_APP_NAME, kMixerApplicationName);
    sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kMixerStreamName);
    sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, kMixerStreamRole);
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // SDL tries the drivers SDL_AUDIODRIVER names, or else each of its own in turn.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        tellNoDevice(driver != nullptr && *driver != '\0'
                         ? "SDL's audio did not start with the \"" + std::string(driver) +
                               "\" driver (" + sdl_->GetError() + ")"
                         : "SDL's audio found no driver that starts (" +
                               std::string(sdl_->GetError()) + ")");
        return MmResult::NoDriver;
    }
    // A thread that cannot be had (a process or memory limit) is a device that cannot be opened,
    // not an exception for the game to die of.
    try {
        alarm_ = std::make_unique<Alarm>([this] { return serveDeadlines(); });
    } catch (const std::exception&) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return MmResult::NoDriver;
    }
    audioStarted_ = true;
    return MmResult::NoError;
}

MmResult SdlWaveOut::openSdlDevice(const PcmWaveFormat& format) {
    if (device_ != 0) {
        // The old device's callback has ended once its close returns, before the new one's starts.
        sdl_->CloseAudioDevice(std::exchange(device_, 0));
    }
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(format.samplesPerSec());
    wanted.format = sdlFormat(playableSampleType(format));
    wanted.channels = static_cast<Uint8>(format.channels());
    wanted.samples = bufferFrames(format.samplesPerSec());
    wanted.callback = &SdlWaveOut::fillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the callback always
    // receives buffers in the file's own format.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        const char* driver = sdl_->GetCurrentAudioDriver();
        tellNoDevice("SDL's \"" + std::string(driver != nullptr ? driver : "") +
                     "\" driver opened no device (" + sdl_->GetError() + ")");
        return MmResult::Error;
    }
    deviceFormat_ = format;
    silence_ = obtained.silence;
    // The device plays from now until it closes, silence while no sound is written, so that none
    // of the calls made for a sound needs SDL's lock to start or stop it.
    sdl_->PauseAudioDevice(device_, 0);
    return MmResult::NoError;
}

void SdlWaveOut::tellNoDevice(const std::string& what) {
    if (noDeviceTold_) {
        return;
    }
    noDeviceTold_ = true;
    std::fprintf(stderr, "vantry: no sound device: %s; the game goes on without sound\n",
                 what.c_str());
    std::fflush(stderr);
    quietAlsa();
}

MmResult SdlWaveOut::prepareHeader(HWaveOut handle, WaveHdr& header) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    if ((header.dwFlags & WaveHdr::InQueue) != 0) {
        return MmResult::StillPlaying;
    }
    header.dwFlags |= WaveHdr::Prepared;
    return MmResult::NoError;
}

MmResult SdlWaveOut::write(HWaveOut handle, WaveHdr& header) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    if ((header.dwFlags & WaveHdr::Prepared) == 0) {
        return MmResult::Unprepared;
    }
    if (playing_ != nullptr) {
        return MmResult::StillPlaying;
    }
    header.dwFlags = (header.dwFlags & ~WaveHdr::Done) | WaveHdr::InQueue;
    playing_ = &header;
    playingRequest_ = handoff_.request({header.lpData, header.dwBufferLength,
                                        deviceFormat_.blockAlign(), deviceFormat_.samplesPerSec()});
    return MmResult::NoError;
}

MmResult SdlWaveOut::reset(HWaveOut handle) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    stopFeed();
    finishPlaying();
    return MmResult::NoError;
}

MmResult SdlWaveOut::unprepareHeader(HWaveOut handle, WaveHdr& header) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    if ((header.dwFlags & WaveHdr::InQueue) != 0) {
        return MmResult::StillPlaying;
    }
    header.dwFlags &= ~WaveHdr::Prepared;
    return MmResult::NoError;
}

MmResult SdlWaveOut::close(HWaveOut handle) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    if (playing_ != nullptr) {
        return MmResult::StillPlaying;
    }
    onDone_ = nullptr;
    openHandle_ = 0;
    idleSince_ = Clock::now();
    alarm_->wake();
    return MmResult::NoError;
}

void SdlWaveOut::shutdownNow() {
    shutDown_ = true;
    // The alarm holds the lock only for a moment, and not while it closes the idle device.
    const std::lock_guard lock(mutex_);
    if (device_ != 0) {
        stopFeed();
        finishPlaying();
        sdl_->PauseAudioDevice(device_, 1);
    }
}

std::optional<SdlWaveOut::Clock::time_point> SdlWaveOut::serveDeadlines() {
    std::unique_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (playing_ != nullptr) {
        // Unknown until the callback hands over the last samples; it wakes the alarm then.
        const std::optional<Clock::time_point> heard = handoff_.heardAt(playingRequest_);
        if (!heard) {
            return std::nullopt;
        }
        if (now < *heard) {
            return heard;
        }
        finishPlaying();
    }
    // An open handle, or no device: nothing to close until close() wakes the alarm.
    if (device_ == 0 || openHandle_ != 0 || closing_) {
        return std::nullopt;
    }
    if (now < idleSince_ + idleTime_) {
        return idleSince_ + idleTime_;
    }
    closeIdleDevice(lock);
    return std::nullopt;
}

void SdlWaveOut::closeIdleDevice(std::unique_lock<std::mutex>& lock) {
    const SDL_AudioDeviceID idle = std::exchange(device_, 0);
    closing_ = true;
    // Its callback has ended and does not come again, so that a device opened after kCloseWait
    // is the only one that fills buffers from the handoff.
    sdl_->PauseAudioDevice(idle, 1);
    // Closing drains the device, which a sound server can make last seconds: the calls of the
    // window thread go on meanwhile, and an open waits for the close (see kCloseWait).
    lock.unlock();
    sdl_->CloseAudioDevice(idle);
    lock.lock();
    closing_ = false;
    idleClosed_.notify_all();
}

void SdlWaveOut::stopFeed() {
    handoff_.request({});
    // The callback takes the request with its next buffer; one in progress may still be reading
    // the samples, and SDL runs it with the device locked.
    sdl_->LockAudioDevice(device_);
    sdl_->UnlockAudioDevice(device_);
}

void SdlWaveOut::fillBuffer(void* self, std::uint8_t* stream, int length) {
    auto* out = static_cast<SdlWaveOut*>(self);
    if (out->handoff_.fill(stream, static_cast<std::size_t>(length),
                           out->silence_.load(std::memory_order_relaxed), Clock::now())) {
        out->alarm_->wake();
    }
}

void SdlWaveOut::finishPlaying() {
    if (playing_ == nullptr) {
        return;
    }
    playing_->dwFlags = (playing_->dwFlags & ~WaveHdr::InQueue) | WaveHdr::Done;
    playing_ = nullptr;
    if (onDone_) {
        onDone_();
    }
}

}  // namespace sound
