// Fuzz target: LoadWave over any bytes, then PlayWave when it loaded, on a fake device. Besides
// the sanitizers' findings it stops on a broken promise of the module: exactly one message for
// a failed load and none for a success, never more samples than the file holds, and the samples
// released after the play.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// The input becomes a file in memory, opened by LoadWave through its /proc path like any other.
const std::string& memoryFilePath(int& fd) {
    static int file = memfd_create("wave", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    fd = file;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int fd = -1;
    const std::string& path = memoryFilePath(fd);
    require(fd >= 0 && ftruncate(fd, 0) == 0, "memory file");
    require(pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "memory file written");

    testsupport::FakeWaveOut device;
    testsupport::RecordingSoundUi ui;
    sound::WaveSound sound(device, ui);
    const bool loaded = sound.LoadWave(path);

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
