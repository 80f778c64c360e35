// SampleBuffer: malloc'd storage, with the kernel asked for huge pages behind a large sound.
#include "sound/samplebuffer.h"

#include <sys/mman.h>

#include <cstdlib>

namespace sound {

namespace {

// Memory comes from the kernel in 4 KiB pages, each costing a fault when first written: for a
// sound of tens of megabytes, far more than reading the file. Asks for 2 MiB pages instead over
// the whole ones inside new, untouched storage; smaller buffers are left as they are.
void preferHugePages(std::uint8_t* data, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (first < end) {
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}

}  // namespace

SampleBuffer::~SampleBuffer() {
    clear();
}

bool SampleBuffer::allocate(std::size_t count) noexcept {
    clear();
    if (count == 0) {
        return true;
    }
    // malloc, not new: it answers a failure with null, also under the address sanitizer, whose
    // new would end the program instead.
    auto* storage = static_cast<std::uint8_t*>(std::malloc(count));
    if (storage == nullptr) {
        return false;
    }
    preferHugePages(storage, count);
    allocated_ = storage;
    data_ = storage;
    size_ = count;
    return true;
}

void SampleBuffer::cutToOne() noexcept {
    clear();
    one_ = 0;
    data_ = &one_;
    size_ = 1;
}

void SampleBuffer::clear() noexcept {
    std::free(allocated_);
    allocated_ = nullptr;
    data_ = nullptr;
    size_ = 0;
}

}  // namespace sound
