// WaveSound: loads one RIFF WAVE file into memory and plays it on the wave output device.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // The most sample bytes a sound may have: 256 MiB, about 25 minutes of CD-quality stereo and
    // five times the longest sound anyone has been seen to use with the game. A larger one is
    // refused before anything is allocated, as a data chunk that cannot be read: loading it would
    // hold the game for seconds and take as much memory, and the game would then wait for it to
    // be heard to its end, hours or days later, before the next ball drops.
    static constexpr std::size_t kMaxSampleBytes = std::size_t{256} << 20;

    WaveSound(WaveOut& device, SoundUi& ui);

    // Reads the file's format and samples. "c:\windows\NAME.wav" names one of the game's sounds
    // (see soundpath.h); any other text is a path of this system.
    bool LoadWave(std::string_view FileName) noexcept;
    // Plays what the last successful LoadWave loaded and returns once it has been heard, handling
    // window events meanwhile; then releases the samples.
    void PlayWave() noexcept;

    // The loaded sound, for tests.
    const SampleBuffer& waveData() const { return WaveData; }
    const PcmWaveFormat& waveFormat() const { return WaveFormat; }
    const WaveHdr& waveHeader() const { return WaveHeader; }

private:
    bool openAndRead(std::string_view FileName);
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
};

}  // namespace sound
