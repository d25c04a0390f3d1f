#include "engine/core/value_arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kSize = 40;
constexpr std::size_t kPerBlock = ValueArena::kBlockBytes / ValueArena::recordsize(kSize);

TEST(ValueArena, KeepsRecordsApartAcrossBlocks) {
    ValueArena arena;
    std::vector<unsigned char*> objects;
    for (std::size_t i = 0; i < 3 * kPerBlock; ++i) {
        objects.push_back(static_cast<unsigned char*>(arena.alloc(kSize)));
        std::memset(objects.back(), static_cast<int>(i), kSize);
    }
    for (std::size_t i = objects.size(); i-- > 0;) {
        EXPECT_EQ(objects[i][0], i);
        EXPECT_EQ(objects[i][kSize - 1], i);
        ValueArena::free(objects[i], kSize);
    }
    EXPECT_TRUE(arena.empty());
}

TEST(ValueArena, ReclaimsRecordsFreedOutOfOrderOnlyWithTheNewerOnes) {
    ValueArena arena;
    std::vector<void*> objects;
    for (std::size_t i = 0; i < kPerBlock + 2; ++i) objects.push_back(arena.alloc(kSize));
    void* newest = objects.back();
    objects.pop_back();
    for (void* object : objects) ValueArena::free(object, kSize);

    void* later = arena.alloc(kSize);
    EXPECT_EQ(later, static_cast<std::byte*>(newest) + ValueArena::recordsize(kSize));
    ValueArena::free(later, kSize);
    EXPECT_FALSE(arena.empty());
    ValueArena::free(newest, kSize);
    EXPECT_TRUE(arena.empty());
}

} // namespace
