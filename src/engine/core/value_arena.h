// The memory of the values on a unit's value stack. They come and go last in, first out, so allocating moves a pointer
// up and freeing moves it back. Each record starts with the arena's address, which lets a popped value free itself
// without looking for its unit.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class ValueArena {
public:
    static constexpr std::size_t kBlockBytes = 2000;

    static constexpr std::size_t recordsize(std::size_t objectSize) {
        return sizeof(ValueArena*) + (objectSize + kAlignment - 1) / kAlignment * kAlignment;
    }

    ValueArena() = default;
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;
    ~ValueArena();

    void* alloc(std::size_t size) {
        if (static_cast<std::size_t>(limit_ - next_) < recordsize(size)) [[unlikely]]
            enternextblock();
        auto* header = reinterpret_cast<ValueArena**>(next_);
        next_ += recordsize(size);
        *header = this;
        return header + 1;
    }

    static void free(void* object, std::size_t size) {
        ValueArena** header = static_cast<ValueArena**>(object) - 1;
        ValueArena& arena = **header;
        auto* start = reinterpret_cast<std::byte*>(header);
        if (start + recordsize(size) == arena.next_ && arena.buried_.empty()) [[likely]]
            arena.next_ = start;
        else
            arena.freeslowly({start, start + recordsize(size)});
    }

    bool empty() const { return next_ == first_.data; }

private:
    static constexpr std::size_t kAlignment = 8;

    struct Block {
        Block* previous = nullptr;
        std::byte* previousTop = nullptr; // where the previous block's records end
        alignas(kAlignment) std::byte data[kBlockBytes];
    };
    struct Record {
        std::byte* start;
        std::byte* end;
    };

    void enternextblock();
    void leaveemptyblocks();
    void freeslowly(Record record);

    std::byte* next_ = first_.data;
    std::byte* limit_ = first_.data + kBlockBytes;
    // Records freed while newer ones were alive, as happens when a call reorders its arguments.
    std::vector<Record> buried_;
    Block* current_ = &first_;
    // Kept so that an expression at the edge of a block does not go to the heap each time.
    std::unique_ptr<Block> spare_;
    Block first_;
};
