// SPDX-License-Identifier: MIT
// The server's check digit must be the one the game puts into its scores.
#include <random>

#include <gtest/gtest.h>

#include "save/Global.h"
#include "server/RankingScoreCheck.h"

namespace {

// Compares the server's check digit with the game's own for the same equipment, then tests the
// score check that relies on it. Pack puts three ids of 0 to 999 behind a leading 1, three decimal
// digits each, so Pack(12, 3, 40) is 1012003040.
long long Pack(int a, int b, int c) { return 1000000000LL + a * 1000000LL + b * 1000LL + c; }

TEST(RankingScoreCheck, DigitEqualsTheGamesOnManyEquipmentSets) {
    // The fixed seed draws the same sets on each run, so a mismatch can be reproduced.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> id(0, 999);
    for (int n = 0; n < 20000; ++n) {
        std::array<int, 6> ids{};
        for (int& v : ids) v = id(rng);
        EXPECT_EQ(tkserver::RankingCheckDigit(Pack(ids[0], ids[1], ids[2]), Pack(ids[3], ids[4], ids[5])),
                  Global::CalcRankingCheckDigit(ids))
            << ids[0] << " " << ids[1] << " " << ids[2] << " " << ids[3] << " " << ids[4] << " " << ids[5];
    }
}

TEST(RankingScoreCheck, ScoreMustHaveTheRankingFormAndTheRightDigit) {
    long long info1 = Pack(12, 3, 40), info2 = Pack(7, 1, 29);
    int d = tkserver::RankingCheckDigit(info1, info2);
    // The sum is 1321045670 + d: the guard 1, then 321, then 04567, with the check digit last.
    long long good = 1000000000LL + 321 * 1000000LL + 4567 * 10 + d;
    struct Case {
        long long score, info1, info2;
        bool ok;
    };
    // The wrong digit wraps from 9 to 0, so only the last place of the score changes.
    const Case cases[] = {
        {good, info1, info2, true},
        {good - d + (d + 1) % 10, info1, info2, false},  // another digit
        {good, Pack(12, 3, 41), info2, false},            // the equipment changed
        {good - 1000000000LL, info1, info2, false},       // no guard digit
        {good + 1000000000LL, info1, info2, false},       // beyond the form
        {good, 12003040, info2, false},                   // unpacked equipment
        {-good, info1, info2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tkserver::RankingScoreMatchesEquipment(c.score, c.info1, c.info2), c.ok) << c.score << " " << c.info1;
}

}  // namespace
