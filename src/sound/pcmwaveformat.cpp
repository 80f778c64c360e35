// PcmWaveFormat: reading the record's fields and the device's rule for playable formats.
#include "sound/pcmwaveformat.h"

namespace sound {

namespace {

// Decodes the record's fields byte by byte, and from them decides whether a format is playable and
// how long a number of bytes lasts. playableSampleType() takes the sample type from sampleTypeOf()
// and then overrides it when channels, rate or alignment are out of bounds; playingTime() makes no
// such check and only guards its divisors against zero.
constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagIeeeFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr std::uint16_t kMaxChannels = 8;
constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 384000;

SampleType sampleTypeOf(std::uint16_t tag, std::uint16_t bits) {
    const bool integer = tag == kTagPcm || tag == kTagExtensible;
    if (integer && bits == 8) {
        return SampleType::Unsigned8;
    }
    if (integer && bits == 16) {
        return SampleType::Signed16;
    }
    if (tag == kTagPcm && bits == 32) {
        return SampleType::Signed32;
    }
    if (tag == kTagIeeeFloat && bits == 32) {
        return SampleType::Float32;
    }
    return SampleType::Unplayable;
}

}  // namespace

std::uint16_t PcmWaveFormat::field16(std::size_t at) const {
    // The high byte is promoted to int before the shift, so it keeps its bits: FE FF reads as
    // 0xFFFE.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t PcmWaveFormat::field32(std::size_t at) const {
    // Each byte is widened to unsigned first, since a top byte of 0x80 or more shifted by 24 would
    // not fit a signed int.
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

SampleType playableSampleType(const PcmWaveFormat& format) {
    const SampleType type = sampleTypeOf(format.formatTag(), format.bitsPerSample());
    const std::uint32_t channels = format.channels();
    const std::uint32_t rate = format.samplesPerSec();
    // Stereo at 16 bits needs an alignment of 2 x 16 / 8 = 4.
    const bool sane = channels >= 1 && channels <= kMaxChannels && rate >= kMinRate &&
                      rate <= kMaxRate &&
                      format.blockAlign() == channels * format.bitsPerSample() / 8;
    return sane ? type : SampleType::Unplayable;
}

std::chrono::nanoseconds playingTime(const PcmWaveFormat& format, std::uint32_t bytes) {
    const std::uint64_t frameBytes = format.blockAlign();
    const std::uint64_t rate = format.samplesPerSec();
    if (frameBytes == 0 || rate == 0) {
        return std::chrono::nanoseconds(0);
    }
    // frames x 10^9 could overflow 64 bits: whole seconds first, then the rest, which is below
    // the rate (< 2^32), so rest x 10^9 fits.
    const std::uint64_t frames = bytes / frameBytes;
    // At 44100 per second, 66150 frames give 1 second and a rest of 22050, which adds 500,000,000
    // ns; fractions of a nanosecond are cut off.
    const std::uint64_t seconds = frames / rate;
    const std::uint64_t rest = frames % rate;
    return std::chrono::seconds(seconds) + std::chrono::nanoseconds(rest * 1'000'000'000 / rate);
}

}  // namespace sound
