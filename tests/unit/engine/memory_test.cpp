#include "engine/core/memory.h"
#include "ovb/automation.h"

#include <gtest/gtest.h>

#include <new>

namespace {

class MemoryReserve : public testing::Test {
    void SetUp() override { ASSERT_TRUE(OV_InitReserve()); }
    void TearDown() override { OV_InitReserve(); }

protected:
    // Whether an allocation gets through although the heap refuses it once.
    static bool survivesFailure() {
        OV_FailAllocations(0, 1);
        try {
            operator delete(operator new(16));
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
};

TEST_F(MemoryReserve, ForgivesOneFailureIsSpentByTheSecondAndThrowsAtTheThird) {
    const int ignoredDialogs = OA_IgnoreDialogsGet();
    OA_IgnoreDialogsSet(TRUE);
    EXPECT_TRUE(survivesFailure());
    EXPECT_FALSE(OV_OutOfMemory());
    EXPECT_TRUE(survivesFailure());
    EXPECT_TRUE(OV_OutOfMemory());
    EXPECT_FALSE(survivesFailure());
    OA_IgnoreDialogsSet(ignoredDialogs);
}

TEST_F(MemoryReserve, IsLeftAloneByRequestsThatMayFail) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        OV_FailAllocations(0, 1);
        EXPECT_EQ(operator new[](16, std::nothrow), nullptr);
    }
    EXPECT_TRUE(survivesFailure());
    EXPECT_FALSE(OV_OutOfMemory());
}

} // namespace
