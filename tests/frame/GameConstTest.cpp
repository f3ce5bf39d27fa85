// SPDX-License-Identifier: MIT
#include "ids/GameConst.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Pins the game's constants to literal values, so a change to one has to be made here as well. The
// tests share no state and can run in any order. Most compare plain values, while those for the
// links and the video game id check only the form of the text.
TEST(GameConstTest, DeveloperSwitchesAreOffInTheShippedBuild) {
    const bool switches[] = {
        GameConst::DORVO_DEBUG,     GameConst::DEBUG_START,      GameConst::ADMOB_MASK,
        GameConst::FORCE_ENGLISH,   GameConst::POSE_CHECK,       GameConst::BULLET_CHECK,
        GameConst::SKILL_CHECK,     GameConst::CREATE_CHECK,     GameConst::MONSTER_CHECK,
        GameConst::COLLECTION_CHECK, GameConst::REWARD_ADS_TEST_MODE,
    };
    // The array holds bare truth values, so the index is printed to identify the switch: 4 means
    // POSE_CHECK.
    for (size_t i = 0; i < sizeof(switches) / sizeof(switches[0]); ++i) EXPECT_FALSE(switches[i]) << i;
}

TEST(GameConstTest, IdentifierConstantsNameTheRightThings) {
    EXPECT_EQ(GameConst::DEFAULT_WEAPON, 26);
    // With the line above, this ties the number to the name: renumbering LONGSWORD fails even if
    // the default follows it.
    EXPECT_EQ(GameConst::DEFAULT_WEAPON, WeaponId::LONGSWORD);
    EXPECT_EQ(GameConst::TEST_MONSTER_ID, 38);
    EXPECT_EQ(GameConst::TEST_SKILL_ID_1, SkillId::ZERO);
    EXPECT_EQ(GameConst::TEST_SKILL_ID_4, SkillId::ZERO);
}

TEST(GameConstTest, ButtonColoursFromBytes) {
    const engine::Color on = GameConst::BTN_COLOR_SELECT_ON;
    EXPECT_FLOAT_EQ(on.r, 1.0f);
    // Colour bytes are divided by 255, so 192 becomes about 0.753.
    EXPECT_FLOAT_EQ(on.g, 192.0f / 255.0f);
    EXPECT_FLOAT_EQ(on.b, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(on.a, 1.0f);
    EXPECT_EQ(GameConst::BTN_COLOR_SELECT_OFF, engine::Color::White());
    const engine::Color up = GameConst::BTN_COLOR_UPGRADE_ON;
    EXPECT_FLOAT_EQ(up.r, 162.0f / 255.0f);
    EXPECT_FLOAT_EQ(up.g, 162.0f / 255.0f);
    EXPECT_FLOAT_EQ(up.b, 1.0f);
    EXPECT_FLOAT_EQ(up.a, 1.0f);
}

TEST(GameConstTest, LimitsKeepTheirWidths) {
    EXPECT_EQ(GameConst::MAX_INT_VALUE, 999999999);
    // Larger than any 32-bit value: the long limit must not be narrowed.
    EXPECT_EQ(GameConst::MAX_LONG_VALUE, 99999999999999999LL);
    // A narrower type stops the build here, before any test runs.
    static_assert(sizeof(GameConst::MAX_LONG_VALUE) == 8);
    EXPECT_FLOAT_EQ(GameConst::NORMAL_QUEST_TIME, 40.0f);
    EXPECT_FLOAT_EQ(GameConst::IPHONE_TOP, -8.0f);
    EXPECT_FLOAT_EQ(GameConst::CRITICAL_DAMAGE_RATIO, 1.5f);
}

TEST(GameConstTest, RewardedVideoGameIdIsSevenDigits) {
    const std::string id = GameConst::REWARD_ADS_GAME_ID;
    ASSERT_EQ(id.size(), 7u);
    // The cast is needed because isdigit is undefined for negative char values.
    for (char ch : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << id;
}

TEST(GameConstTest, LinksAreSecureWebAddresses) {
    const char* links[] = {
        GameConst::PRIVACY_POLICY_URL, GameConst::TWITTER_URL,      GameConst::DEVELOPER_URL,
        GameConst::APP_URL,            GameConst::APP_URL_REDIRECT, GameConst::APP_URL_REDIRECT_SHORT,
    };
    for (const char* link : links) {
        const std::string s = link;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(s.rfind("https://", 0), 0u) << s;
        // The sample is 11 characters long, so a bare scheme or a stub of an address fails.
        EXPECT_GT(s.size(), std::strlen("https://x.y")) << s;
        EXPECT_EQ(s.find(' '), std::string::npos) << s;
    }
}

TEST(GameConstTest, FixedTexts) {
    // STREQ compares the characters, not the pointers.
    EXPECT_STREQ(GameConst::VERSION_NAME, "Ver1.1.1");
    EXPECT_STREQ(GameConst::TWEET_TAG_JPN, "#Tocklark #トクラーク");
    EXPECT_STREQ(GameConst::DEFAULT_PLAYER_NAME_JPN, "トクラークさん");
    EXPECT_STREQ(GameConst::REWARD_ADS_PLACEMENT_ID, "rewardedVideo");
}

} // namespace
