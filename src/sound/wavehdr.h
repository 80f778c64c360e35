// WaveHdr: the playback header that hands one buffer of samples to the output device.
#pragma once

#include <atomic>
#include <cstdint>

namespace sound {

struct WaveHdr {
    static constexpr std::uint32_t Done = 0x01;      // the buffer has been heard
    static constexpr std::uint32_t Prepared = 0x02;  // prepared for the device
    static constexpr std::uint32_t InQueue = 0x10;   // written and not yet done

    const std::uint8_t* lpData = nullptr;  // the sample bytes
    std::uint32_t dwBufferLength = 0;      // how many bytes to play
    // Written by the device from its own thread (the done bit) and read by the window thread.
    std::atomic<std::uint32_t> dwFlags{0};
    std::uint32_t dwLoops = 0;
};

}  // namespace sound
