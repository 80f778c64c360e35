// ChunkInfo: what the RIFF reader reports about one chunk, laid out as the records of wave files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sound {

// A four-character code such as "RIFF", "WAVE" or "fmt " (with its trailing blank).
using FourCC = std::array<char, 4>;

constexpr FourCC fourCC(std::string_view text) {
    return {text.at(0), text.at(1), text.at(2), text.at(3)};
}

struct ChunkInfo {
    FourCC ckid{};                   // the chunk's identifier
    std::uint32_t cksize = 0;        // the size of the chunk's data as the file declares it
    FourCC fccType{};                // the form type of a RIFF chunk
    std::uint32_t dwDataOffset = 0;  // file offset of the chunk's data
    std::uint32_t dwFlags = 0;
};

}  // namespace sound
