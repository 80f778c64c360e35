// WaveSound: loads one RIFF WAVE file into memory and plays it on the wave output device.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "sound/pcmwaveformat.h"
#include "sound/samplebuffer.h"
#include "sound/soundui.h"
#include "sound/wavehdr.h"
#include "sound/waveout.h"

namespace sound {

class RiffFile;

// Calling rule: LoadWave(path), and only when it returned true, PlayWave() straight away. Every
// failure is reported in a message box through the SoundUi; nothing is raised to the caller, not
// even when memory runs out.
class WaveSound {
public:
    // What the last PlayWave did with its sound.
    enum class PlayResult {
        Played,     // written to the device and waited for until heard (or given up on)
        NoDevice,   // the device could not be opened
        NotPlayed,  // refused, or failed at the header or the write: nothing was waited for
    };

    WaveSound(WaveOut& device, SoundUi& ui);

    // Reads the file's format and samples. "c:\windows\NAME.wav" names one of the game's sounds
    // (see soundpath.h); any other text is a path of this system. A sound beyond the limits of
    // wavelength.h is refused before its samples are loaded.
    bool LoadWave(std::string_view FileName) noexcept;
    // The same for bytes in memory, as if a file held them: for the fuzz targets and for tests
    // that need only bytes. The bytes must outlive the load.
    bool loadWaveBytes(std::span<const std::uint8_t> bytes) noexcept;
    // Plays what the last successful LoadWave loaded and returns once it has been heard, handling
    // window events meanwhile; then releases the samples.
    void PlayWave() noexcept;

    // How long after a sound should have ended the wait for it gives up on a device that never
    // reports it heard (a stalled sound server, a card gone): 3 s, which leaves ample room for a
    // slow server to start. Tests of a stalled device set a shorter one.
    static constexpr std::chrono::milliseconds kHeardMargin{3000};
    void setHeardMargin(std::chrono::milliseconds margin) { heardMargin_ = margin; }

    PlayResult lastPlay() const { return lastPlay_; }
    // How long the loaded sound plays: from a successful LoadWave to the PlayWave after it.
    std::chrono::nanoseconds loadedLength() const;

    // The loaded sound, for tests.
    const SampleBuffer& waveData() const { return WaveData; }
    const PcmWaveFormat& waveFormat() const { return WaveFormat; }
    const WaveHdr& waveHeader() const { return WaveHeader; }

private:
    // Opens the file with `open` (false: it cannot be opened) and reads the sound.
    bool load(const std::function<bool(RiffFile&)>& open) noexcept;
    bool readWave(RiffFile& file);
    bool readSamples(RiffFile& file, std::uint32_t declaredBytes);
    void playLoaded();
    void waitUntilHeard();
    // Stops and closes the device after a failure that left it in an unknown state.
    void abandonDevice() noexcept;
    void tell(const char* text, const char* title,
              SoundUi::Icon icon = SoundUi::Icon::Stop) noexcept;

    WaveOut& device_;
    SoundUi& ui_;
    SampleBuffer WaveData;
    HWaveOut WaveOutHandle = 0;
    PcmWaveFormat WaveFormat;
    WaveHdr WaveHeader;
    bool loaded_ = false;  // a successful LoadWave that no PlayWave has consumed yet
    bool busy_ = false;    // inside LoadWave or PlayWave
    PlayResult lastPlay_ = PlayResult::NotPlayed;
    std::chrono::milliseconds heardMargin_ = kHeardMargin;
};

}  // namespace sound
