// SPDX-License-Identifier: MIT
#include "engine/Clock.h"
#include "ids/RandomManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace {
// Fixes the clock (in UTC, so that local time is the same everywhere) for one test.
struct FixedClock : ::testing::Test {
    std::string oldTz;
    // Tells a TZ that was unset from one set to an empty string, so TearDown can unset it again.
    bool hadTz = false;
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            hadTz = true;
            oldTz = tz;
        }
        setenv("TZ", "UTC", 1);
        // The C library need not notice a changed TZ until tzset runs, so TearDown calls it again
        // after restoring the variable.
        tzset();
        SetTime(1614952041); // 2021-03-05 13:47:21 UTC, day 64 of the year
    }
    void TearDown() override {
        engine::Clock::SetClockSource(nullptr);
        if (hadTz) setenv("TZ", oldTz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static void SetTime(int64_t unix) {
        engine::Clock::SetClockSource([unix] { return unix; });
    }
    // SetUp resets neither the counter nor the flag of this shared object, so tests that check the
    // seed arrange both first.
    RandomManager& r = RandomManager::Instance();
};
} // namespace

TEST_F(FixedClock, ClockSeedIsTheTimeOfYearInSecondsPlusTheCounter) {
    r.mSeedResetFlg = true;
    // The counter is stepped before it is added: 41 becomes 42, and the seed is 5579241 + 42 =
    // 5579283.
    r.mSeedOpt = 41;
    r.GetRand();
    // Day 64: 64 * 86400 + 13 * 3600 + 47 * 60 + 21 + 42.
    EXPECT_EQ(r.GetLastSeed(), 64 * 86400 + 13 * 3600 + 47 * 60 + 21 + 42);
    EXPECT_EQ(r.mSeedOpt, 42);
    EXPECT_FALSE(r.mSeedResetFlg);
    int before = r.GetLastSeed();
    r.GetRand(); // no reseed while the flag is clear
    EXPECT_EQ(r.GetLastSeed(), before);
    // Days count from 1, so the last day of a leap year is 366.
    SetTime(1609459199); // 2020-12-31 23:59:59, day 366
    r.mSeedResetFlg = true;
    r.mSeedOpt = 0;
    r.GetIntRand(0, 5);
    EXPECT_EQ(r.GetLastSeed(), 366 * 86400 + 23 * 3600 + 59 * 60 + 59 + 1);
}

TEST_F(FixedClock, CounterWrapsFrom9999ToZero) {
    r.mSeedResetFlg = true;
    r.mSeedOpt = 9999;
    r.CheckSeed();
    EXPECT_EQ(r.mSeedOpt, 0);
    // The wrapped counter adds 0, which leaves the bare time of year, 5579241.
    EXPECT_EQ(r.GetLastSeed(), 64 * 86400 + 13 * 3600 + 47 * 60 + 21);
}

TEST_F(FixedClock, IntegerDrawsStayBelowTheirMaximum) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(r.GetIntRand(0, 1), 0);
        int v = r.GetIntRand(1, 30);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 29);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 29u); // every value of the range turns up
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(r.GetIntRand(5, 5), 5);
    EXPECT_EQ(r.GetIntRand(7, 3), 7);
    int v = r.GetIntRand(-1, 2);
    EXPECT_TRUE(v == -1 || v == 0 || v == 1);
}

TEST_F(FixedClock, SeededDrawsRepeatAndTheNextDrawReseedsFromTheClock) {
    int a = r.GetIntRandBySeed(0, 100, 7);
    int b = r.GetIntRandBySeed(0, 100, 7);
    EXPECT_EQ(a, b);
    EXPECT_EQ(r.GetLastSeed(), 7);
    // A seeded draw leaves the flag set, so the next plain draw does not continue the seeded
    // sequence.
    EXPECT_TRUE(r.mSeedResetFlg);
    EXPECT_FLOAT_EQ(r.GetRandBySeed(123), r.GetRandBySeed(123));
    EXPECT_FLOAT_EQ(r.GetFloatRandBySeed(-2.0f, 3.0f, 9), r.GetFloatRandBySeed(-2.0f, 3.0f, 9));
    r.mSeedOpt = 10;
    r.GetIntRand(0, 100);
    EXPECT_EQ(r.GetLastSeed(), 64 * 86400 + 13 * 3600 + 47 * 60 + 21 + 11);
    EXPECT_FALSE(r.mSeedResetFlg);
}

TEST_F(FixedClock, FloatDrawsCoverTheirClosedRange) {
    for (int i = 0; i < 2000; ++i) {
        float u = r.GetRand();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        float f = r.GetFloatRand(-0.2f, 1.2f);
        ASSERT_GE(f, -0.2f);
        ASSERT_LE(f, 1.2f);
    }
    EXPECT_FLOAT_EQ(r.GetFloatRand(0.5f, 0.5f), 0.5f);
}

TEST_F(FixedClock, LongDrawsTruncateTowardZero) {
    for (int i = 0; i < 2000; ++i) {
        // Unlike GetIntRand, the upper bound is allowed here.
        int64_t v = r.GetLongRand(-3, 0);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 0);
        int64_t w = r.GetLongRand(0, 1);
        ASSERT_TRUE(w == 0 || w == 1);
    }
    // A draw inside (-1, 0) truncates to 0; rounding down would give -1.
    int minusOnes = 0;
    // Only a draw of exactly -1 should count, so a few are tolerated; rounding down would make
    // nearly all 2000 count.
    for (int i = 0; i < 2000; ++i) minusOnes += r.GetLongRand(-1, 0) == -1;
    EXPECT_LT(minusOnes, 5);
    // Near the top of the range the float limit does not overflow.
    EXPECT_EQ(r.GetLongRand(INT64_MAX, INT64_MAX), INT64_MAX);
}
