// Fuzz target: LoadWave over any bytes, handed in as they are, then PlayWave when it loaded, on a
// fake device. Besides the sanitizers' findings it stops on a broken promise of the module:
// exactly one message for a failed load and none for a success, never more samples than the file
// holds, and the samples released after the play.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "fakewaveout.h"
#include "recordingsoundui.h"
#include "sound/wavesound.h"

namespace {

void require(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::FakeWaveOut device;
    testsupport::RecordingSoundUi ui;
    sound::WaveSound sound(device, ui);
    const bool loaded = sound.loadWaveBytes(std::span(data, size));

    require(ui.messages().size() == (loaded ? 0u : 1u), "one message per failed load");
    require(sound.waveData().size() <= size, "no more samples than the file holds");
    if (loaded) {
        const std::uint32_t length = sound.waveHeader().dwBufferLength;
        require(length > 0 && length <= sound.waveData().size(), "buffer within the samples");
        sound.PlayWave();
        require(static_cast<std::uint32_t>(device.played().size()) == length,
                "the whole buffer handed to the device");
        require(ui.messages().empty(), "a fake device plays without a message");
        require(sound.waveData().size() == 1, "samples released after the play");
    }
    return 0;
}
