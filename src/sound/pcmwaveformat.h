// PcmWaveFormat: the 16-byte format record of a wave file, and which of them the output plays.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace sound {

// The record holds the fmt chunk's first bytes exactly as they stand in the file: format tag,
// channels, samples per second, average bytes per second, block alignment, bits per sample,
// all little-endian.
struct PcmWaveFormat {
    std::array<std::uint8_t, 16> bytes{};

    std::uint16_t formatTag() const { return field16(0); }
    std::uint16_t channels() const { return field16(2); }
    std::uint32_t samplesPerSec() const { return field32(4); }
    std::uint32_t avgBytesPerSec() const { return field32(8); }
    std::uint16_t blockAlign() const { return field16(12); }
    std::uint16_t bitsPerSample() const { return field16(14); }

    bool operator==(const PcmWaveFormat&) const = default;

private:
    std::uint16_t field16(std::size_t at) const;
    std::uint32_t field32(std::size_t at) const;
};

// How the output device takes the samples of a format it accepts.
enum class SampleType { Unplayable, Unsigned8, Signed16, Signed32, Float32 };

// The device's rule for which formats it plays:
// - integer PCM (tag 1) of 8, 16 or 32 bits, or IEEE float (tag 3) of 32 bits;
// - WAVE_FORMAT_EXTENSIBLE (tag 0xFFFE) of 8 or 16 bits, played as integer PCM, the only kind of
//   sample of those widths. Its sub-format, which alone tells 32-bit integers from 32-bit floats,
//   lies behind the 16 bytes the record keeps, so 32-bit extensible files are refused rather
//   than played as noise;
// - 1 to 8 channels, 1000 to 384000 samples per second;
// - a block alignment of exactly channels x bits / 8: any other value is refused, since it
//   would either read frames apart or point between samples;
// - the average bytes per second is not looked at: it is informative and often wrong.
// Every other format is refused.
SampleType playableSampleType(const PcmWaveFormat& format);

// How long `bytes` bytes of this format play, whole frames only; zero for a format without a
// frame size or rate.
std::chrono::nanoseconds playingTime(const PcmWaveFormat& format, std::uint32_t bytes);

}  // namespace sound
