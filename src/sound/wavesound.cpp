// WaveSound: LoadWave and PlayWave step by step, each failure with its own message.
#include "sound/wavesound.h"

#include <algorithm>
#include <cstdint>

#include "sound/rifffile.h"
#include "sound/soundpath.h"
#include "sound/wavechunks.h"
#include "sound/wavelength.h"

namespace sound {

namespace {

constexpr const char* kWaveError = "Wave Error";

// Marks the module busy for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

}  // namespace

WaveSound::WaveSound(WaveOut& device, SoundUi& ui) : device_(device), ui_(ui) {}

bool WaveSound::LoadWave(std::string_view FileName) noexcept {
    return load([FileName](RiffFile& file) { return file.open(soundPath(FileName)); });
}

bool WaveSound::loadWaveBytes(std::span<const std::uint8_t> bytes) noexcept {
    return load([bytes](RiffFile& file) {
        file.open(bytes);
        return true;
    });
}

bool WaveSound::load(const std::function<bool(RiffFile&)>& open) noexcept {
    // Message boxes and the wait of PlayWave handle window events. A handler run then that loads
    // a sound would replace the samples the device is still reading: it is refused, silently.
    if (busy_) {
        return false;
    }
    const BusyScope busy(busy_);
    loaded_ = false;
    try {
        RiffFile file;
        if (!open(file)) {
            tell("Couldn't open file.", kRiffFileError);
            return false;
        }
        loaded_ = readWave(file);
    } catch (...) {
        // Memory running out (for the path, say) or a device that fails by an exception: the
        // load fails as a read that could not be done, and the file is closed on the way out.
        WaveData.clear();
        tell("Couldn't read wave data.", kRiffFileError);
    }
    return loaded_;
}

bool WaveSound::readWave(RiffFile& file) {
    ChunkInfo data;
    const std::optional<WaveFailure> failure = findSamples(
        file, WaveFormat, data,
        [this](const PcmWaveFormat& format) { return device_.query(format) == MmResult::NoError; });
    if (failure) {
        tell(failure->text, failure->title);
        return false;
    }
    if (!readSamples(file, data.cksize)) {
        tell("Couldn't read wave data.", kRiffFileError);
        return false;
    }
    return true;
}

// Fails, keeping no samples, for an empty data chunk, a sound beyond the limits of wavelength.h,
// memory that cannot be had and a read that gives nothing.
bool WaveSound::readSamples(RiffFile& file, std::uint32_t declaredBytes) {
    if (declaredBytes == 0) {
        return false;
    }
    // Sized by the bytes really present, never by the declared size alone: a file of a few bytes
    // may declare 4 GiB of data.
    const std::uint64_t bytes = std::min<std::uint64_t>(declaredBytes, file.readable());
    if (!withinLimits(WaveFormat, bytes) || !WaveData.allocate(static_cast<std::size_t>(bytes))) {
        return false;
    }
    const std::int64_t n = file.read(WaveData.bytes());
    if (n <= 0) {
        WaveData.clear();
        return false;
    }
    // A file that shrank while it was read leaves the rest of the buffer silent, not unwritten.
    std::fill(WaveData.data() + n, WaveData.data() + WaveData.size(), std::uint8_t{0});
    WaveHeader.lpData = WaveData.data();
    WaveHeader.dwBufferLength = static_cast<std::uint32_t>(n);
    WaveHeader.dwFlags = 0;
    WaveHeader.dwLoops = 0;
    return true;
}

void WaveSound::PlayWave() noexcept {
    // Refused while a sound loads or plays further up the stack (its samples are in use), and
    // when no successful LoadWave came before: the header would point at released samples.
    // A call refused while busy leaves the result of the running play as it is.
    if (busy_) {
        return;
    }
    lastPlay_ = PlayResult::NotPlayed;
    if (!loaded_) {
        return;
    }
    const BusyScope busy(busy_);
    loaded_ = false;
    try {
        playLoaded();
    } catch (...) {
        // The steps report their failures by their results; whatever still throws (a lock, a
        // window event handled during the wait) must not leave the device reading the samples
        // that are released below.
        abandonDevice();
    }
    WaveData.cutToOne();
}

void WaveSound::playLoaded() {
    if (device_.open(WaveOutHandle, WaveFormat, [this] { ui_.wake(); }) != MmResult::NoError) {
        lastPlay_ = PlayResult::NoDevice;
        tell("Unable to Open Wave Device", kWaveError);
        return;
    }
    if (device_.prepareHeader(WaveOutHandle, WaveHeader) != MmResult::NoError) {
        tell("Unable to Prepare Wave Header", kWaveError, SoundUi::Icon::None);
    } else {
        if (device_.write(WaveOutHandle, WaveHeader) == MmResult::NoError) {
            waitUntilHeard();
            lastPlay_ = PlayResult::Played;
        }
        if (device_.unprepareHeader(WaveOutHandle, WaveHeader) != MmResult::NoError) {
            tell("Unable to Unprepare Wave Header", kWaveError);
        }
        WaveHeader.dwFlags = 0;
    }
    if (device_.close(WaveOutHandle) != MmResult::NoError) {
        tell("Unable to Close Wave Device", kWaveError);
    }
}

std::chrono::nanoseconds WaveSound::loadedLength() const {
    return playingTime(WaveFormat, WaveHeader.dwBufferLength);
}

void WaveSound::waitUntilHeard() {
    const auto deadline = std::chrono::steady_clock::now() +
                          playingTime(WaveFormat, WaveHeader.dwBufferLength) + heardMargin_;
    const bool heard = ui_.processEventsUntil(
        [this] { return (WaveHeader.dwFlags & WaveHdr::Done) != 0; }, deadline);
    if (!heard) {
        // Given up as after a failed write; the device is stopped first, so that it no longer
        // reads the samples that are about to be released.
        device_.reset(WaveOutHandle);
    }
}

void WaveSound::abandonDevice() noexcept {
    try {
        device_.reset(WaveOutHandle);
        device_.unprepareHeader(WaveOutHandle, WaveHeader);
        device_.close(WaveOutHandle);
    } catch (...) {
        // A device that cannot even be stopped is left as it is; the game goes on without it.
    }
    WaveHeader.dwFlags = 0;
}

void WaveSound::tell(const char* text, const char* title, SoundUi::Icon icon) noexcept {
    try {
        ui_.showMessage(text, title, icon);
    } catch (...) {
        // A message that memory no longer allows to show is dropped; the step fails all the same.
    }
}

}  // namespace sound
