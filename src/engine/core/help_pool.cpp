#include "engine/core/help_pool.h"

#include "engine/core/memory.h"

#include <algorithm>
#include <utility>

namespace {

// Room for the frames of recursion a few dozen calls deep, so that the usual depth never goes up and down across a
// block boundary.
constexpr std::size_t kFirstBlockBytes = 16 * 1024;
constexpr std::size_t kLargestBlockBytes = 256 * 1024;

} // namespace

// The pieces follow the block's record.
struct alignas(16) HelpPool::Block {
    Block* below;
    Block* above; // a spare
    std::size_t size;
    // Where the pool stood in the block below.
    std::byte* resumenext;
    Header* resumelast;
    Header opening;

    std::byte* begin() { return reinterpret_cast<std::byte*>(this + 1); }
    std::byte* end() { return reinterpret_cast<std::byte*>(this) + size; }
};

HelpPool::~HelpPool() {
    freespares();
    while (current_) operator delete(std::exchange(current_, current_->below));
}

void HelpPool::advance(std::size_t needed) {
    if (enterspare(needed)) return;
    const std::size_t size = nextblocksize(needed);
    addblock(operator new(size), size);
}

bool HelpPool::tryadvance(std::size_t needed) {
    if (enterspare(needed)) return true;
    const std::size_t size = nextblocksize(needed);
    void* memory = OV_TryAllocate(size);
    if (memory) addblock(memory, size);
    return memory != nullptr;
}

bool HelpPool::enterspare(std::size_t needed) {
    Block* spare = current_ ? current_->above : nullptr;
    if (!spare || spare->size < sizeof(Block) + needed) return false;
    enter(*spare);
    return true;
}

std::size_t HelpPool::nextblocksize(std::size_t needed) const {
    const std::size_t usual = current_ ? std::min(2 * current_->size, kLargestBlockBytes) : kFirstBlockBytes;
    return std::max(usual, sizeof(Block) + needed);
}

void HelpPool::addblock(void* memory, std::size_t size) {
    freespares();
    Block* block = new (memory) Block{current_, nullptr, size, nullptr, nullptr, {}};
    if (current_) current_->above = block;
    enter(*block);
}

void HelpPool::enter(Block& block) {
    block.resumenext = std::exchange(next_, block.begin());
    block.resumelast = std::exchange(last_, &block.opening);
    limit_ = block.end();
    current_ = &block;
}

// Afterwards the last piece is in use, or the pool is empty.
void HelpPool::reclaim(Header& header) {
    header.pool = nullptr;
    while (!last_->pool) {
        if (last_ != &current_->opening) {
            next_ = reinterpret_cast<std::byte*>(last_);
            last_ = last_->below;
        } else if (current_->below) {
            next_ = current_->resumenext;
            last_ = current_->resumelast;
            current_ = current_->below;
            limit_ = current_->end();
        } else {
            return;
        }
    }
}

void HelpPool::freespares() {
    Block* spare = current_ ? std::exchange(current_->above, nullptr) : nullptr;
    while (spare) operator delete(std::exchange(spare, spare->above));
}

void HelpPool::trim() {
    freespares();
    if (!current_ || last_ != &current_->opening || current_->size <= kFirstBlockBytes) return;
    operator delete(std::exchange(current_, nullptr));
    next_ = limit_ = nullptr;
    last_ = nullptr;
}
