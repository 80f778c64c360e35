// Fuzz target: every input read both ways, from a file through the 128 KiB read-ahead and straight
// from memory, must load alike: the same result, the same message, the same format and samples.
// Where a block of the file ends must never change what the chunk search finds.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "fakewaveout.h"
#include "recordingsoundui.h"
#include "sound/wavesound.h"

namespace {

void require(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "the file and the memory differ: %s\n", what);
        std::abort();
    }
}

// What a load gave: whether it loaded, its message, its format and its samples.
struct Loaded {
    bool loaded = false;
    std::string message;
    sound::PcmWaveFormat format;
    std::span<const std::uint8_t> samples;
};

Loaded load(sound::WaveSound& sound, testsupport::RecordingSoundUi& ui, bool loaded) {
    Loaded what{loaded,
                ui.messages().empty() ? std::string() : ui.messages().front().text,
                sound.waveFormat(),
                {}};
    if (loaded) {
        what.samples = std::span(sound.waveHeader().lpData, sound.waveHeader().dwBufferLength);
    }
    return what;
}

// The input as a file: a file in memory, opened through its /proc path like any other.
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
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }

    testsupport::FakeWaveOut fileDevice;
    testsupport::RecordingSoundUi fileUi;
    sound::WaveSound fromFile(fileDevice, fileUi);
    const Loaded file = load(fromFile, fileUi, fromFile.LoadWave(path));

    testsupport::FakeWaveOut memoryDevice;
    testsupport::RecordingSoundUi memoryUi;
    sound::WaveSound fromMemory(memoryDevice, memoryUi);
    const Loaded memory =
        load(fromMemory, memoryUi, fromMemory.loadWaveBytes(std::span(data, size)));

    require(file.loaded == memory.loaded, "loaded or not");
    require(file.message == memory.message, "the message");
    require(!file.loaded || file.format == memory.format, "the format");
    require(file.samples.size() == memory.samples.size(), "the count of samples");
    require(std::equal(file.samples.begin(), file.samples.end(), memory.samples.begin()),
            "the samples");
    return 0;
}
