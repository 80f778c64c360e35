// SdlWaveOut: one SDL audio device fed from a callback, with the header flags of the wave device.
#include "sound/sdlwaveout.h"

#include "sound/mixeridentity.h"
#include "sound/sdllibrary.h"

#include <exception>
#include <utility>

namespace sound {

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

SdlWaveOut::SdlWaveOut(std::chrono::milliseconds idleTime) : idleTime_(idleTime) {}

SdlWaveOut::~SdlWaveOut() {
    SDL_AudioDeviceID device = 0;
    {
        const std::lock_guard lock(mutex_);
        device = std::exchange(device_, 0);
    }
    // First the device, so that no callback sets an alarm any more; then the alarms, which find
    // no device, and whose idle close must end before SDL's audio does.
    if (device != 0) {
        sdl_->CloseAudioDevice(device);
    }
    heardAlarm_.reset();
    idleAlarm_.reset();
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
    const std::lock_guard lock(mutex_);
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
    sdl_->LockAudioDevice(device_);
    onDone_ = std::move(onDone);
    sdl_->UnlockAudioDevice(device_);
    lastHandle_ = lastHandle_ == UINT32_MAX ? 1 : lastHandle_ + 1;
    openHandle_ = lastHandle_;
    handle = openHandle_;
    return MmResult::NoError;
}

MmResult SdlWaveOut::startAudio() {
    if (audioStarted_) {
        return MmResult::NoError;
    }
    const SdlLibrary* sdl = SdlLibrary::get();
    if (sdl == nullptr) {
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
        return MmResult::NoDriver;
    }
    if (!startAlarms()) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return MmResult::NoDriver;
    }
    audioStarted_ = true;
    return MmResult::NoError;
}

bool SdlWaveOut::startAlarms() {
    // A thread that cannot be had (a process or memory limit) is a device that cannot be opened,
    // not an exception for the game to die of.
    try {
        idleAlarm_ = std::make_unique<Alarm>([this] { closeIfIdle(); });
        heardAlarm_ = std::make_unique<Alarm>([this] { finishIfHeard(); });
        return true;
    } catch (const std::exception&) {
        heardAlarm_.reset();
        idleAlarm_.reset();
        return false;
    }
}

MmResult SdlWaveOut::openSdlDevice(const PcmWaveFormat& format) {
    if (device_ != 0) {
        sdl_->CloseAudioDevice(device_);
        device_ = 0;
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
        return MmResult::Error;
    }
    deviceFormat_ = format;
    silence_ = obtained.silence;
    return MmResult::NoError;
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
    sdl_->LockAudioDevice(device_);
    const bool busy = playing_ != nullptr;
    if (!busy) {
        header.dwFlags = (header.dwFlags & ~WaveHdr::Done) | WaveHdr::InQueue;
        feed_.start(header.lpData, header.dwBufferLength, deviceFormat_.blockAlign(),
                    deviceFormat_.samplesPerSec());
        playing_ = &header;
    }
    sdl_->UnlockAudioDevice(device_);
    if (busy) {
        return MmResult::StillPlaying;
    }
    sdl_->PauseAudioDevice(device_, 0);
    return MmResult::NoError;
}

MmResult SdlWaveOut::reset(HWaveOut handle) {
    const std::lock_guard lock(mutex_);
    if (!isOpen(handle)) {
        return MmResult::InvalidHandle;
    }
    sdl_->LockAudioDevice(device_);
    finishPlaying();
    sdl_->UnlockAudioDevice(device_);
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
    sdl_->LockAudioDevice(device_);
    const bool busy = playing_ != nullptr;
    if (!busy) {
        onDone_ = nullptr;
    }
    sdl_->UnlockAudioDevice(device_);
    if (busy) {
        return MmResult::StillPlaying;
    }
    sdl_->PauseAudioDevice(device_, 1);
    openHandle_ = 0;
    idleSince_ = std::chrono::steady_clock::now();
    idleAlarm_->setAt(idleSince_ + idleTime_);
    return MmResult::NoError;
}

void SdlWaveOut::shutdownNow() {
    shutDown_ = true;
    // Only an alarm can hold the lock now, and only for a moment.
    const std::lock_guard lock(mutex_);
    if (device_ != 0) {
        sdl_->LockAudioDevice(device_);
        finishPlaying();
        sdl_->UnlockAudioDevice(device_);
        sdl_->PauseAudioDevice(device_, 1);
    }
}

void SdlWaveOut::closeIfIdle() {
    SDL_AudioDeviceID idle = 0;
    {
        const std::lock_guard lock(mutex_);
        if (device_ == 0 || openHandle_ != 0 ||
            std::chrono::steady_clock::now() < idleSince_ + idleTime_) {
            return;
        }
        idle = std::exchange(device_, 0);
    }
    // Closing drains the device, which a sound server can make last seconds; the window thread
    // may open a new device meanwhile.
    sdl_->CloseAudioDevice(idle);
}

void SdlWaveOut::finishIfHeard() {
    const std::lock_guard lock(mutex_);
    if (device_ == 0) {
        return;
    }
    sdl_->LockAudioDevice(device_);
    if (feed_.heardBy(BufferFeed::Clock::now())) {
        finishPlaying();
    }
    sdl_->UnlockAudioDevice(device_);
}

void SDLCALL SdlWaveOut::fillBuffer(void* self, Uint8* stream, int length) {
    auto* out = static_cast<SdlWaveOut*>(self);
    const bool heardAtKnown = out->feed_.heardAt().has_value();
    if (out->feed_.fill(stream, static_cast<std::size_t>(length), out->silence_,
                        BufferFeed::Clock::now())) {
        out->finishPlaying();
    } else if (!heardAtKnown && out->feed_.heardAt()) {
        out->heardAlarm_->setAt(*out->feed_.heardAt());
    }
}

void SdlWaveOut::finishPlaying() {
    feed_.stop();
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
