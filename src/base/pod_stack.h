// A stack of trivially copyable items whose push and pop are a few instructions, always inline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>

template <class T> class PodStack {
public:
    PodStack() = default;
    PodStack(PodStack&& other) noexcept { *this = std::move(other); }
    PodStack& operator=(PodStack&& other) noexcept {
        std::swap(end_, other.end_);
        std::swap(limit_, other.limit_);
        std::swap(base_, other.base_);
        return *this;
    }

    std::size_t size() const { return static_cast<std::size_t>(end_ - base_.get()); }
    bool empty() const { return end_ == base_.get(); }
    // Bottom first. A push may move them.
    std::span<T> items() const { return {base_.get(), end_}; }
    T& top() const { return end_[-1]; }

    [[gnu::always_inline]] void push(T item) {
        if (end_ == limit_) [[unlikely]]
            grow();
        *end_++ = item;
    }
    T pop() { return *--end_; }

    // Gives back the storage of an empty stack, if it has room for more than `kept` items.
    void trim(std::ptrdiff_t kept) {
        if (!empty() || limit_ - end_ <= kept) return;
        base_.reset();
        end_ = limit_ = nullptr;
    }

private:
    [[gnu::noinline]] void grow() {
        constexpr std::size_t kFirstCapacity = 16;
        const std::size_t capacity = std::max(2 * size(), kFirstCapacity);
        auto larger = std::make_unique_for_overwrite<T[]>(capacity);
        end_ = std::copy(base_.get(), end_, larger.get());
        limit_ = larger.get() + capacity;
        base_ = std::move(larger);
    }

    T* end_ = nullptr;
    T* limit_ = nullptr;
    std::unique_ptr<T[]> base_;
};
