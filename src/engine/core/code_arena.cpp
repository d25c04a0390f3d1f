#include "engine/core/code_arena.h"

#include <algorithm>

namespace {

// Blocks double, so that a small module stays small and a large one takes few allocations.
constexpr std::size_t kFirstCapacity = 4080;
constexpr std::size_t kLargestCapacity = 16 * kFirstCapacity;

} // namespace

void CodeArena::addBlock(std::size_t size) {
    const std::size_t usual = last_ ? std::min(2 * last_->capacity, kLargestCapacity) : kFirstCapacity;
    const std::size_t capacity = std::max(usual, size);
    last_ = ::new (::operator new(sizeof(Block) + capacity)) Block{last_, capacity};
    next_ = reinterpret_cast<std::byte*>(last_ + 1);
    end_ = next_ + capacity;
}

void CodeArena::clear() {
    while (Finalizer* finalizer = finalizers_) {
        finalizers_ = finalizer->previous;
        finalizer->destroy(finalizer + 1);
    }
    while (last_) ::operator delete(std::exchange(last_, last_->previous));
    next_ = end_ = nullptr;
}
