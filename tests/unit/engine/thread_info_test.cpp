#include "engine/core/thread_info.h"

#include <gtest/gtest.h>

namespace {

TEST(ThreadInfo, RndFollowsItsFixedSequenceAndCanRepeat) {
    ThreadInfo thread;
    EXPECT_EQ(thread.rnd(true), 0.0f);
    for (const int expected : {41, 18467, 6334}) EXPECT_EQ(thread.rnd(false), expected / 32768.0f);
    EXPECT_EQ(thread.rnd(true), 6334 / 32768.0f);
}

TEST(ThreadInfo, OffersTheLowestFreeDdeChannel) {
    ThreadInfo thread;
    const auto occupy = [&thread](int number) {
        thread.ddechannel(number)->set(0, reinterpret_cast<HCONV>(1), nullptr);
    };
    EXPECT_EQ(thread.ddechannel(0), nullptr);
    EXPECT_EQ(thread.ddechannel(11), nullptr);
    occupy(1);
    occupy(3);
    EXPECT_EQ(thread.freeddechannel(), 2);
    for (int number = 1; number <= 10; ++number) occupy(number);
    EXPECT_EQ(thread.freeddechannel(), 0);
}

TEST(ThreadInfo, ADdeTransactionIsFoundWhileItLivesAndTakesItsResult) {
    DdeChannel channel;
    {
        DdeTransaction transaction(channel, 7);
        EXPECT_EQ(OV_DdeFindTransaction(channel.conversation(), 7), &transaction);
        OV_DdeTakeData(transaction, nullptr, CF_TEXT);
        EXPECT_EQ(transaction.result, Error::DdeFailed);
        OV_DdeTakeData(transaction, reinterpret_cast<HDDEDATA>(1), CF_TEXT);
        EXPECT_EQ(transaction.result, Error::None);
    }
    EXPECT_EQ(OV_DdeFindTransaction(channel.conversation(), 7), nullptr);
}

} // namespace
