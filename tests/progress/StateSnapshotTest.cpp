// SPDX-License-Identifier: MIT
// The game binary's snapshot shows the worn set, the hero status and the
// quest result; a weapon tried from the command line shows in the status
// while the saved set keeps its own.
#include "engine/Json.h"
#include "ids/WeaponId.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(StateSnapshot, ShowsTheSetTheStatusAndTheResult) {
    auto dir = std::filesystem::temp_directory_path() / ("tocklark_progress_state_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string json = (dir / "s.json").string();
    std::string cmd = std::string(TOCKLARK_BINARY) + " --headless --frames 30 --stage 1:1 --weapon WOODBOW --state-json " +
                      json + " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    engine::Json state;
    ASSERT_TRUE(engine::Json::Parse(ReadFile(json), state));

    const engine::Json* set = state.Find("equipSet");
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Size(), 6u);
    // Listed weapon first: the saved wood sword, level 1, no option.
    EXPECT_EQ(set->At(0).Find("part")->AsInt(), 3);
    EXPECT_EQ(set->At(0).Find("id")->AsInt(), WeaponId::WOODSWORD);
    EXPECT_EQ(set->At(0).Find("level")->AsInt(), 1);
    EXPECT_EQ(set->At(0).Find("option")->AsInt(), 0);
    EXPECT_EQ(set->At(3).Find("id")->AsInt(), 2); // clothes

    const engine::Json* status = state.Find("status");
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->Find("mAttackPower"), nullptr);
    EXPECT_EQ(status->Find("mMaxHp")->AsInt(), 100);
    const engine::Json* skills = status->Find("mSkillPointMap");
    ASSERT_NE(skills, nullptr);
    // The wood bow's attack, not the wood sword's 20.
    EXPECT_EQ(status->Find("mAttackPower")->AsInt(), 30);

    const engine::Json* result = state.Find("result");
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->Find("mKillMonsterMap"), nullptr);
    ASSERT_NE(result->Find("mResultStarArray"), nullptr);
    EXPECT_EQ(result->Find("mResultStarArray")->Size(), 3u);
    EXPECT_EQ(result->Find("mPerfectBonusRewardIndex")->AsInt(), -1);
    std::filesystem::remove_all(dir);
}
