// WaveSound: loads one RIFF WAVE file into memory and plays it on the wave output device.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/defaultinitallocator.h"
#include "sound/pcmwaveformat.h"
#include "sound/soundui.h"
#include "sound/wavehdr.h"
#include "sound/waveout.h"

namespace sound {

class RiffFile;

// Calling rule: LoadWave(path), and only when it returned true, PlayWave() straight away. Every
// failure is reported in a message box through the SoundUi; nothing is raised to the caller.
class WaveSound {
public:
    // The samples' bytes; growing it leaves the new bytes for the read to write.
    using WaveBytes = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

    WaveSound(WaveOut& device, SoundUi& ui);

    // Reads the file's format and samples. "c:\windows\NAME.wav" names one of the game's sounds
    // (see soundpath.h); any other text is a path of this system.
    bool LoadWave(std::string_view FileName);
    // Plays what the last successful LoadWave loaded and returns once it has been heard, handling
    // window events meanwhile; then releases the samples.
    void PlayWave();

    // The loaded sound, for tests.
    const WaveBytes& waveData() const { return WaveData; }
    const PcmWaveFormat& waveFormat() const { return WaveFormat; }
    const WaveHdr& waveHeader() const { return WaveHeader; }

private:
    bool readWave(RiffFile& file);
    void playLoaded();
    void waitUntilHeard();
    void tell(const char* text, const char* title, SoundUi::Icon icon = SoundUi::Icon::Stop);

    WaveOut& device_;
    SoundUi& ui_;
    WaveBytes WaveData;
    HWaveOut WaveOutHandle = 0;
    PcmWaveFormat WaveFormat;
    WaveHdr WaveHeader;
    bool loaded_ = false;  // a successful LoadWave that no PlayWave has consumed yet
    bool busy_ = false;    // inside LoadWave or PlayWave
};

}  // namespace sound
