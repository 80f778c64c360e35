// WaveOut: the wave output device as the sound module uses it, with one implementation per backend.
#pragma once

#include <cstdint>
#include <functional>

#include "sound/pcmwaveformat.h"
#include "sound/wavehdr.h"

namespace sound {

// Results of the device calls; anything but NoError is a failure.
enum class MmResult : std::uint32_t {
    NoError = 0,
    Error = 1,
    Allocated = 4,      // the device is already open
    InvalidHandle = 5,  // not the handle of the open device
    NoDriver = 6,       // no audio output could be started
    BadFormat = 32,     // the device does not play this format
    StillPlaying = 33,  // a written buffer is still playing
    Unprepared = 34,    // the header was not prepared
};

using HWaveOut = std::uint32_t;  // 0 is never a valid handle

// One output device that plays one buffer at a time. Every call is made from the window thread;
// the device may set WaveHdr::Done from a thread of its own.
class WaveOut {
public:
    virtual ~WaveOut() = default;

    // Whether the device plays this format; opens nothing.
    virtual MmResult query(const PcmWaveFormat& format) = 0;
    // Opens the device for this format. onDone is called, from any thread, each time a written
    // buffer's done bit has been set.
    virtual MmResult open(HWaveOut& handle, const PcmWaveFormat& format,
                          std::function<void()> onDone) = 0;
    virtual MmResult prepareHeader(HWaveOut handle, WaveHdr& header) = 0;
    // Starts playing the prepared buffer; the device keeps reading lpData until the buffer is
    // done or reset() returns.
    virtual MmResult write(HWaveOut handle, WaveHdr& header) = 0;
    // Stops playback at once and marks a written buffer done; the device no longer reads it.
    virtual MmResult reset(HWaveOut handle) = 0;
    virtual MmResult unprepareHeader(HWaveOut handle, WaveHdr& header) = 0;
    virtual MmResult close(HWaveOut handle) = 0;
    // Silences all output at once, for a program about to end immediately: a sound that is
    // playing stops and is marked done, and every later open() fails. The program calls it on
    // whatever device it was given, so a device wrapping another passes it on; one that never
    // reaches a sound server has nothing to silence, hence the empty default.
    virtual void shutdownNow() {}
};

}  // namespace sound
