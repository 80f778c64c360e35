// DefaultInitAllocator: a vector allocator that leaves new bytes unwritten, for buffers that a read
// fills at once.
#pragma once

#include <memory>
#include <new>
#include <utility>

namespace sound {

// Growing a vector of it default-initializes the new elements, which for bytes means leaving them
// as they are, instead of zeroing them first: a large sound is then written once, not twice.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
public:
    using value_type = T;

    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* at) {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }
};

}  // namespace sound
