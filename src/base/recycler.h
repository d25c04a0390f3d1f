// Running scripts make and drop small strings and blocks all the time, and the system's allocators take one or two
// locks for each. While a thread is inside a Recycler::Scope, it keeps a few of the freed ones for its next requests.
// What is kept is still an ordinary BSTR or heap block, so whoever owns one may also free it the ordinary way.
#pragma once

#include "base/platform.h"

#include <cstddef>
#include <cstdint>

class Recycler {
public:
    // Scopes nest. The end of the outermost gives everything back.
    class Scope {
    public:
        Scope() { ++ofThread_.scopes_; }
        Scope(const Scope&) = delete;
        ~Scope() {
            if (--ofThread_.scopes_ == 0) ofThread_.flush();
        }
    };

    // A string of exactly that many characters, or null.
    static BSTR takeString(std::size_t length) { return static_cast<BSTR>(ofThread_.strings_.take(length)); }
    // False when the caller must free it.
    static bool keepString(BSTR text, std::size_t length) {
        return ofThread_.scopes_ > 0 && ofThread_.strings_.keep(text, length);
    }

    // The same for blocks from malloc, which must have been asked for with blockSize().
    static constexpr std::size_t blockSize(std::size_t size) {
        return size < kLargestBlock ? size | (kGrain - 1) : size;
    }
    static void* takeBlock(std::size_t size) { return ofThread_.blocks_.take(size / kGrain); }
    static bool keepBlock(void* block, std::size_t size) {
        return ofThread_.scopes_ > 0 && ofThread_.blocks_.keep(block, size / kGrain);
    }

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kShelfCount = 64;
    static constexpr std::size_t kLargestBlock = kGrain * kShelfCount;
    static constexpr std::uint8_t kShelfDepth = 4;

    // One shelf for each size.
    class Shelves {
    public:
        void* take(std::size_t shelf) {
            return shelf < kShelfCount && counts_[shelf] > 0 ? items_[shelf][--counts_[shelf]] : nullptr;
        }
        bool keep(void* item, std::size_t shelf) {
            if (shelf >= kShelfCount || counts_[shelf] == kShelfDepth) return false;
            items_[shelf][counts_[shelf]++] = item;
            used_ |= std::uint64_t{1} << shelf;
            return true;
        }
        void flush(void (*release)(void*));

    private:
        std::uint64_t used_ = 0; // a bit for each shelf that may hold something
        std::uint8_t counts_[kShelfCount] = {};
        void* items_[kShelfCount][kShelfDepth] = {};
    };

    void flush();

    static constinit thread_local Recycler ofThread_;
    int scopes_ = 0;
    Shelves strings_;
    Shelves blocks_;
};
