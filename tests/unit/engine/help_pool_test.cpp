#include "engine/core/memory.h"
#include "engine/core/help_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

TEST(HelpPool, ReclaimsAPieceReleasedOutOfOrderWithThoseAboveIt) {
    HelpPool pool;
    void* first = pool.allocate(40);
    void* second = pool.allocate(40);
    void* third = pool.allocate(40);

    HelpPool::release(second);
    void* fourth = pool.allocate(40);
    EXPECT_GT(fourth, third);

    HelpPool::release(third);
    HelpPool::release(fourth);
    EXPECT_EQ(pool.allocate(40), second);
    HelpPool::release(second);
    HelpPool::release(first);
    EXPECT_EQ(pool.allocate(8), first);
}

TEST(HelpPool, KeepsEveryLivePieceIntactAcrossBlocks) {
    struct Piece {
        unsigned char* memory;
        std::size_t size;
        unsigned char fill;
    };
    HelpPool pool;
    std::vector<Piece> live;
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        const bool growing = round / 500 % 2 == 0;
        if (live.empty() || random() % 10 < (growing ? 7u : 3u)) {
            const std::size_t size = 1 + random() % (random() % 50 == 0 ? 9000 : 300);
            const Piece piece{static_cast<unsigned char*>(pool.allocate(size)), size,
                              static_cast<unsigned char>(round)};
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece.memory) % 16, 0u);
            std::memset(piece.memory, piece.fill, size);
            live.push_back(piece);
            continue;
        }
        const auto piece = random() % 8 == 0 ? live.begin() + random() % live.size() : live.end() - 1;
        ASSERT_EQ(piece->memory[0], piece->fill);
        ASSERT_EQ(piece->memory[piece->size - 1], piece->fill);
        HelpPool::release(piece->memory);
        live.erase(piece);
        if (random() % 100 == 0) pool.trim();
    }
}

TEST(HelpPool, RecursesAgainWithoutTheHeapAndRefusesWhatTheHeapRefuses) {
    HelpPool pool;
    std::vector<void*> pieces(1000);
    for (void*& piece : pieces) piece = pool.allocate(200);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) HelpPool::release(*piece);

    OV_FailAllocations(0);
    std::size_t reused = 0;
    for (void* piece : pieces) reused += pool.tryallocate(200) == piece;
    void* oversized = pool.tryallocate(1 << 20);
    OV_FailAllocations(0, 0);
    EXPECT_EQ(reused, pieces.size());
    EXPECT_EQ(oversized, nullptr);
}

// Recursion a few dozen frames deep stays in the first block: its frames lie one after another, so that the depth
// going up and down never crosses into another block.
TEST(HelpPool, KeepsTheFramesOfTheUsualDepthInItsFirstBlock) {
    HelpPool pool;
    void* entry = pool.allocate(200); // the frame that the run starts in
    const std::size_t bytes = HelpPool::footprint(200);
    std::vector<void*> frames;
    for (int depth = 0; depth < 60; ++depth) frames.push_back(pool.reserve(bytes));
    ASSERT_NE(frames[0], nullptr);
    for (std::size_t depth = 1; depth < frames.size(); ++depth) {
        ASSERT_NE(frames[depth], nullptr) << depth;
        EXPECT_EQ(static_cast<std::byte*>(frames[depth]) - static_cast<std::byte*>(frames[depth - 1]),
                  static_cast<std::ptrdiff_t>(bytes));
    }
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) pool.unreserve(*frame, bytes);
    HelpPool::release(entry);
}

TEST(HelpPool, ReservedPiecesGoBackUnsealedOrLiveOnAsPiecesOnceSealed) {
    HelpPool pool;
    void* below = pool.allocate(40);
    const std::size_t bytes = HelpPool::footprint(200);

    // Given back unsealed: the next piece takes the same place.
    void* reserved = pool.reserve(bytes);
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(reserved) % 16, 0u);
    void* inner = pool.reserve(bytes);
    EXPECT_GT(inner, reserved);
    pool.unreserve(inner, bytes);
    pool.unreserve(reserved, bytes);
    void* again = pool.allocate(200);
    EXPECT_EQ(again, reserved);
    HelpPool::release(again);

    // Sealed from the lowest, they are pieces like any other: released out of order, they come back together.
    void* outer = pool.reserve(bytes);
    inner = pool.reserve(bytes);
    pool.seal(outer);
    pool.seal(inner);
    void* above = pool.allocate(40);
    EXPECT_GT(above, inner);
    HelpPool::release(outer);
    HelpPool::release(above);
    HelpPool::release(inner);
    EXPECT_EQ(pool.allocate(8), outer);

    // A block without room refuses, and leaves the pool as it was.
    EXPECT_EQ(pool.reserve(HelpPool::footprint(1 << 20)), nullptr);
    EXPECT_GT(pool.allocate(8), outer);
    HelpPool::release(below);
}

} // namespace
