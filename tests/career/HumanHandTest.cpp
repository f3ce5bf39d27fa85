// SPDX-License-Identifier: MIT
// A person's limits for the human-paced pilot: the errors of its gestures
// stay within a finger's bounds, spread over them, come from the game's
// random source (a seed repeats them), and things on the screen count as
// seen only after the reaction time.
#include "bots/HumanHand.h"
#include "ids/RandomManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The random source from a fixed seed, as --seed sets it; back to the
// clock afterwards.
struct SeededSource : ::testing::Test {
    void Seed(int seed) {
        RandomManager& r = RandomManager::Instance();
        r.SetFixedBaseSeed(seed);
        r.mSeedOpt = 0;
        r.mSeedResetFlg = true;
    }
    void TearDown() override {
        RandomManager::Instance().UseClockSeed();
        RandomManager::Instance().mSeedResetFlg = true;
    }
};

TEST_F(SeededSource, AimsSpreadWithinAFingersError) {
    Seed(41);
    std::vector<float> deg, pull;
    int misfires = 0;
    constexpr int kGestures = 4000;
    for (int i = 0; i < kGestures; ++i) {
        const HumanHand::Gesture g = HumanHand::DrawGesture(true);
        ASSERT_LE(std::fabs(g.degError), HumanHand::AIM_ERROR_DEG);
        ASSERT_GE(g.powerScale, 1.0f - HumanHand::PULL_ERROR - 1e-6f);
        ASSERT_LE(g.powerScale, 1.0f + HumanHand::PULL_ERROR + 1e-6f);
        ASSERT_GE(g.holdTime, HumanHand::CHARGE_HOLD_MIN);
        ASSERT_LE(g.holdTime, HumanHand::CHARGE_HOLD_MAX);
        deg.push_back(g.degError);
        pull.push_back(g.powerScale);
        if (g.misfire) ++misfires;
    }
    auto spread = [](const std::vector<float>& v) {
        double mean = 0.0, sq = 0.0;
        for (float x : v) mean += x;
        mean /= static_cast<double>(v.size());
        for (float x : v) sq += (x - mean) * (x - mean);
        return std::sqrt(sq / static_cast<double>(v.size()));
    };
    // Over the whole range, not a fixed offset: a uniform error of +-8
    // degrees has a spread of about 4.6, one of +-10 % about 0.058.
    EXPECT_GT(spread(deg), 3.5);
    EXPECT_GT(spread(pull), 0.045);
    EXPECT_LT(*std::min_element(deg.begin(), deg.end()), -7.0f);
    EXPECT_GT(*std::max_element(deg.begin(), deg.end()), 7.0f);
    // A few per cent of the flings go elsewhere.
    EXPECT_GT(misfires, kGestures / 100);
    EXPECT_LT(misfires, kGestures * 6 / 100);
}

TEST_F(SeededSource, TheSameSeedDrawsTheSameGestures) {
    auto draw = [this](int seed) {
        Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            const HumanHand::Gesture g = HumanHand::DrawGesture(i % 2 == 0);
            out.insert(out.end(), {g.degError, g.powerScale, g.holdTime, g.misfire ? 1.0f : 0.0f, g.misfireDeg});
            out.push_back(static_cast<float>(HumanHand::DrawFlickFrames()));
            out.push_back(HumanHand::DrawPause());
        }
        return out;
    };
    const std::vector<float> first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
}

TEST(HumanHand, AppliesTheErrorOrTheMisfireAndNeverPullsBeyondTheRing) {
    struct Case {
        HumanHand::Gesture g;
        float deg, power;
        float wantDeg, wantPower;
    };
    const Case cases[] = {
        {{6.0f, 1.1f, 0.5f, false, 0.0f}, 10.0f, 0.5f, 16.0f, 0.55f},
        {{-8.0f, 0.9f, 0.5f, false, 0.0f}, 170.0f, 0.8f, 162.0f, 0.72f},
        // A full pull stays a full pull.
        {{0.0f, 1.1f, 0.5f, false, 0.0f}, 45.0f, 1.0f, 45.0f, 1.0f},
        // A misfire goes where it was not meant, whatever the aim.
        {{5.0f, 1.0f, 0.5f, true, -120.0f}, 10.0f, 0.6f, -120.0f, 0.6f},
    };
    for (const Case& c : cases) {
        float d = c.deg, p = c.power;
        HumanHand::Apply(c.g, d, p);
        EXPECT_FLOAT_EQ(d, c.wantDeg);
        EXPECT_FLOAT_EQ(p, c.wantPower);
    }
}

TEST(HumanHand, SeesAThingOnlyAfterTheReactionTime) {
    HumanHand::Sight sight;
    int shot = 0, monster = 0;
    constexpr float dt = 1.0f / 60.0f;
    float now = 0.0f;
    sight.Look(now, {&monster});
    // The shot appears at 0.5 s.
    for (; now < 0.5f - 1e-4f; now += dt) sight.Look(now, {&monster});
    const float appeared = now;
    sight.Look(now, {&monster, &shot});
    EXPECT_FALSE(sight.SeenFor(&shot, now, HumanHand::REACTION_TIME));
    EXPECT_TRUE(sight.SeenFor(&monster, now, HumanHand::REACTION_TIME));
    for (int f = 1; f <= 20; ++f) {
        now += dt;
        sight.Look(now, {&monster, &shot});
        EXPECT_EQ(sight.SeenFor(&shot, now, HumanHand::REACTION_TIME), now - appeared >= 0.25f - 1e-4f) << f;
    }
    // Gone and back (a pooled shot fired again): new again.
    now += dt;
    sight.Look(now, {&monster});
    now += dt;
    sight.Look(now, {&monster, &shot});
    EXPECT_FALSE(sight.SeenFor(&shot, now, HumanHand::REACTION_TIME));
    // Never shown: never seen.
    int other = 0;
    EXPECT_FALSE(sight.SeenFor(&other, now, 0.0f));
}
} // namespace
