// SampleBuffer: the loaded sound's bytes, in storage whose allocation reports its failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

// A sound of hundreds of megabytes may not fit a process whose address space is limited (ulimit
// -v): asking for it must give a failure to report, not an exception that would end the game.
class SampleBuffer {
public:
    SampleBuffer() = default;
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    // Replaces the contents with `count` bytes that the caller writes, releasing the old ones
    // first. False when the memory cannot be had; the buffer is then empty.
    bool allocate(std::size_t count) noexcept;
    // Releases the bytes and keeps one zero byte, the state after a playback.
    void cutToOne() noexcept;
    // Releases the bytes and keeps none.
    void clear() noexcept;

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<std::uint8_t> bytes() { return {data_, size_}; }

private:
    std::uint8_t* allocated_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::uint8_t one_ = 0;
};

}  // namespace sound
