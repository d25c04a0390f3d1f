// The bump allocator in which a module's code tree is built.
//
// The arena owns every object made in it and destroys them, newest first, when it goes. Nodes therefore
// hold plain pointers to one another, a parser that meets an error simply drops what it has built, and
// freeing a tree of any depth never recurses.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

class CodeArena {
public:
    CodeArena() = default;
    CodeArena(const CodeArena&) = delete;
    CodeArena& operator=(const CodeArena&) = delete;
    ~CodeArena() { clear(); }

    // Raw memory on an 8-byte boundary.
    void* allocate(std::size_t size) {
        size = (size + kAlignment - 1) & ~(kAlignment - 1);
        if (size > static_cast<std::size_t>(end_ - next_)) addBlock(size);
        return std::exchange(next_, next_ + size);
    }

    template <class T, class... Args> T* make(Args&&... args) {
        static_assert(alignof(T) <= kAlignment);
        if constexpr (std::is_trivially_destructible_v<T>) {
            return ::new (allocate(sizeof(T))) T(std::forward<Args>(args)...);
        } else {
            void* record = allocate(sizeof(Finalizer) + sizeof(T));
            T* object = ::new (static_cast<Finalizer*>(record) + 1) T(std::forward<Args>(args)...);
            finalizers_ = ::new (record) Finalizer{finalizers_, [](void* p) { static_cast<T*>(p)->~T(); }};
            return object;
        }
    }

    // A copy of plain items that lives as long as the arena.
    template <class T> std::span<T> copy(std::span<const T> items) {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= kAlignment);
        T* data = static_cast<T*>(allocate(items.size_bytes()));
        std::uninitialized_copy(items.begin(), items.end(), data);
        return {data, items.size()};
    }

    // Destroys every object and frees every block.
    void clear();

private:
    static constexpr std::size_t kAlignment = 8;

    struct Block {
        Block* previous;
        std::size_t capacity;
    };
    // Stands directly in front of the object it destroys.
    struct Finalizer {
        Finalizer* previous;
        void (*destroy)(void*);
    };

    void addBlock(std::size_t size);

    Block* last_ = nullptr;
    Finalizer* finalizers_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
};
