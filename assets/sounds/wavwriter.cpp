// writeWav: a RIFF WAVE header with a 16-byte PCM fmt chunk, then the samples, little-endian.
#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// Shifts put the low byte first whatever the machine's own byte order; bits above the sixteenth
// are dropped.
void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

bool writeWav(const std::string& path, int rate, const std::vector<double>& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
    const auto samplesPerSec = static_cast<std::uint32_t>(rate);

    std::string out = "RIFF";
    // Counts the bytes after this field: the WAVE tag, the fmt chunk and the data chunk with their
    // headers. 100 samples give 200 data bytes and 236 here.
    put32(out, 4 + (8 + 16) + (8 + dataBytes));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // integer PCM
    put16(out, kChannels);
    put32(out, samplesPerSec);
    put32(out, samplesPerSec * kBlockAlign);
    put16(out, kBlockAlign);
    put16(out, kBits);
    out += "data";
    put32(out, dataBytes);
    for (double sample : samples) {
        // Clamping first keeps the value within 16 bits, so a loud sample flattens instead of
        // wrapping round; 0.6 becomes 19660.
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        // The unsigned conversion keeps the two's complement bits: -1 is stored as FFFF.
        put16(out, static_cast<std::uint32_t>(value) & 0xFFFF);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace soundgen
