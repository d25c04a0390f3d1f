// The memory of execution helps, call frames and their variables. These come and go in nearly perfect
// last-in-first-out order, so allocating bumps a pointer and releasing moves it back. A piece that is released out of
// order is only marked, and is reclaimed with the pieces above it. Blocks are kept until the run ends, so that
// recursion across a block boundary never reaches the heap.
#pragma once

#include <cstddef>
#include <new>

class HelpPool {
public:
    HelpPool() = default;
    HelpPool(const HelpPool&) = delete;
    HelpPool& operator=(const HelpPool&) = delete;
    ~HelpPool();

    // Uninitialised memory, aligned to 16 bytes.
    void* allocate(std::size_t size) {
        const std::size_t needed = footprint(size);
        if (needed > room()) [[unlikely]]
            advance(needed);
        return carve(needed);
    }
    // For a size that a script decides: null when there is no such memory.
    void* tryallocate(std::size_t size) {
        const std::size_t needed = footprint(size);
        if (needed > room() && !tryadvance(needed)) [[unlikely]]
            return nullptr;
        return carve(needed);
    }
    static void release(void* memory) {
        Header* header = static_cast<Header*>(memory) - 1;
        HelpPool& pool = *header->pool;
        if (header != pool.last_ || !header->below->pool) [[unlikely]]
            return pool.reclaim(*header);
        pool.last_ = header->below;
        pool.next_ = reinterpret_cast<std::byte*>(header);
    }

    // A piece of `footprint(size)` bytes that lies on top while nothing else is allocated, and whose header is written
    // only if it is kept (`seal`): null when the block has no room for it. Pieces reserved on top of one another are
    // sealed from the lowest. An unsealed piece is given back with `unreserve`.
    void* reserve(std::size_t bytes) {
        if (bytes > room()) [[unlikely]]
            return nullptr;
        std::byte* piece = next_;
        next_ += bytes;
        return piece + sizeof(Header);
    }
    void seal(void* memory) { last_ = new (static_cast<Header*>(memory) - 1) Header{this, last_}; }
    // When something was allocated on top meanwhile, the room comes back with the pieces below.
    void unreserve(void* memory, std::size_t bytes) {
        std::byte* piece = static_cast<std::byte*>(memory) - sizeof(Header);
        if (next_ == piece + bytes) [[likely]]
            next_ = piece;
    }

    // Frees the blocks that are not in use, except the first.
    void trim();

    static constexpr std::size_t footprint(std::size_t size) {
        return (size + 2 * sizeof(Header) - 1) & ~(sizeof(Header) - 1);
    }

private:
    struct Header {
        HelpPool* pool; // null once released, and in the header that opens a block
        Header* below;  // null in the header that opens a block
    };
    struct Block;
    std::size_t room() const { return static_cast<std::size_t>(limit_ - next_); }
    void* carve(std::size_t needed) {
        last_ = new (next_) Header{this, last_};
        next_ += needed;
        return last_ + 1;
    }
    void advance(std::size_t needed);
    bool tryadvance(std::size_t needed);
    bool enterspare(std::size_t needed);
    std::size_t nextblocksize(std::size_t needed) const;
    void addblock(void* memory, std::size_t size);
    void enter(Block& block);
    void reclaim(Header& header);
    void freespares();

    std::byte* next_ = nullptr;
    std::byte* limit_ = nullptr;
    Header* last_ = nullptr;
    Block* current_ = nullptr;
};
