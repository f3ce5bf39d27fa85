// SPDX-License-Identifier: MIT
// A quest played by the real binary, headless, from a script of flings: the
// hero moves and hits the monsters, and the quest ends after 40 s of game
// time under the finish curtain. Also the start options' errors.
#include "engine/Json.h"

#include <gtest/gtest.h>
#include "common/GameRunner.h"
#include "quests/StageParamMaster.h"
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

using testutil::GameRun;

fs::path TempDir() {
    // One folder per test process: CTest runs the cases side by side.
    fs::path d = fs::temp_directory_path() / ("tocklark_world_test_" + std::to_string(::getpid()));
    fs::create_directories(d);
    // Removed when the test process ends.
    static struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{d};
    return d;
}

// Flings to the right every 95 frames from frame 90: press, pull left over
// 25 frames (charging), release.
std::string FlingScript(int count, int pull = 25) {
    std::ostringstream s;
    int f = 90;
    for (int i = 0; i < count; ++i, f += 95) {
        s << f << " down 300 600\n";
        for (int k = 1; k <= 5; ++k) s << f + k * (pull / 5) << " move " << 300 - k * 25 << " 600\n";
        s << f + pull + 9 << " up 175 600\n";
    }
    return s.str();
}

// A normal stage three screens wide whose hero starts at a fixed place in the
// left half, so that separate runs start alike and flings to the right have
// room: the first such stage of the catalog.
std::string StageArg() {
    for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank)
        for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
            const StageParamData& p = StageParamMaster::GetStageParam(rank, no);
            int start = (p.mFieldPosSizeMinMaxBgm / 1000000) % 10; // tenths; 0 = random
            if (p.GetStageSize() == 3 && start >= 1 && start <= 4)
                return "--stage " + std::to_string(rank) + ":" + std::to_string(no);
        }
    return "--stage 1:1";
}

GameRun RunGame(const std::string& args, const std::string& script = "", long frames = 0) {
    fs::path dir = TempDir();
    std::string cmd = "--headless --data-dir " + (dir / "data").string() + " " + args;
    if (!script.empty()) {
        std::ofstream((dir / "input.txt").string()) << script;
        cmd += " --input " + (dir / "input.txt").string();
    }
    if (frames <= 0) return testutil::RunGame(cmd);
    return testutil::RunGame(cmd + " --frames " + std::to_string(frames), (dir / "state.json").string());
}

double Num(const engine::Json& j, const char* obj, const char* key) {
    const engine::Json* o = j.Find(obj);
    const engine::Json* v = o ? o->Find(key) : nullptr;
    return v ? v->AsFloat() : -12345.0;
}

bool Flag(const engine::Json& j, const char* obj, const char* key) {
    const engine::Json* o = j.Find(obj);
    const engine::Json* v = o ? o->Find(key) : nullptr;
    return v && v->AsBool();
}

int EnabledOfType(const engine::Json& j, int type) {
    int n = 0;
    if (const engine::Json* list = j.Find("objects"))
        for (size_t i = 0; i < list->Size(); ++i) {
            const engine::Json& o = list->At(i);
            n += o.Find("type")->AsInt() == type && o.Find("enabled")->AsBool();
        }
    return n;
}
} // namespace

// True when some monster of the snapshot has lost life.
bool AnyMonsterHurt(const engine::Json& j) {
    if (const engine::Json* list = j.Find("monsters"))
        for (size_t i = 0; i < list->Size(); ++i)
            if (list->At(i).Find("hp")->AsFloat() < list->At(i).Find("maxHp")->AsFloat()) return true;
    return false;
}

TEST(ScriptedQuest, FlingsMoveTheHeroHitTheMonstersAndTheQuestEnds) {
    const std::string script = FlingScript(26);
    // Practice slimes (level 0): slow, never fall and never hurt, so that the
    // run is the same whatever they do.
    const std::string stage = StageArg() + " --monster SLIME:0";
    // Before any input: the quest has started and the hero stands.
    GameRun start = RunGame(stage, script, 85);
    ASSERT_EQ(start.status, 0) << start.output;
    EXPECT_GE(Num(start.state, "world", "mRank"), 1);
    EXPECT_GE(Num(start.state, "world", "mStageNo"), 1);
    EXPECT_EQ(Num(start.state, "world", "mStageType"), 0);
    EXPECT_GT(Num(start.state, "world", "mQuestTimer"), 39.0);
    EXPECT_EQ(Num(start.state, "hero", "mState"), 1); // standing
    double x0 = Num(start.state, "hero", "x");

    // Aiming: the hero is in the sling pose while the finger is held.
    GameRun aim = RunGame(stage, script, 110);
    EXPECT_EQ(Num(aim.state, "hero", "mState"), 2);
    // In flight: attacking with the sword's side rush.
    GameRun fling = RunGame(stage, script, 130);
    EXPECT_EQ(Num(fling.state, "hero", "mState"), 3);
    EXPECT_EQ(Num(fling.state, "hero", "mAttackActionId"), 2);
    EXPECT_GT(Num(fling.state, "hero", "x"), x0);

    // A hit takes life off a monster: find one within the first flings.
    bool hit = false;
    for (long f = 140; f < 1000 && !hit; f += 10) {
        GameRun r = RunGame(stage, script, f);
        hit = AnyMonsterHurt(r.state);
    }
    EXPECT_TRUE(hit);

    // 40 s of play after the opening curtain's second, then 2 s of the finish curtain.
    GameRun almost = RunGame(stage, script, 61 + 2390);
    EXPECT_FALSE(Flag(almost.state, "world", "finishCurtainOpen"));
    EXPECT_GT(Num(almost.state, "world", "mQuestTimer"), 0.0);
    GameRun end = RunGame(stage, script, 2700);
    ASSERT_EQ(end.status, 0) << end.output;
    EXPECT_EQ(Num(end.state, "world", "mQuestTimer"), 0.0);
    EXPECT_NEAR(Num(end.state, "world", "mQuestPlayTime"), 40.0, 0.05);
    EXPECT_TRUE(Flag(end.state, "world", "finishCurtainOpen"));
    EXPECT_TRUE(Flag(end.state, "world", "finished"));
    EXPECT_EQ(Num(end.state, "hero", "mNowHp"), Num(end.state, "hero", "mMaxHp"));
    EXPECT_GT(Num(end.state, "hero", "x"), x0 + 1.0);
}

TEST(ScriptedQuest, ABowShootsArrowsAndRecoils) {
    GameRun r = RunGame(StageArg() + " --weapon WOODBOW", FlingScript(1), 90 + 34 + 3);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Num(r.state, "hero", "mAttackActionId"), 13);
    EXPECT_GE(EnabledOfType(r.state, 3), 1); // an arrow in the air
    GameRun before = RunGame(StageArg() + " --weapon WOODBOW", FlingScript(1), 85);
    EXPECT_LT(Num(r.state, "hero", "x"), Num(before.state, "hero", "x")); // pushed back
}

TEST(ScriptedQuest, TheTownAndTheColosseumStartDirectly) {
    GameRun town = RunGame("--stage 0:1", "", 30);
    EXPECT_EQ(Num(town.state, "world", "mStageType"), 1);
    EXPECT_EQ(Num(town.state, "world", "mQuestTimer"), 0.0);
    GameRun colosseum = RunGame("--stage 0:2", "", 200);
    EXPECT_EQ(Num(colosseum.state, "world", "mStageType"), 2);
    EXPECT_GE(EnabledOfType(colosseum.state, 2), 2);
    // Every colosseum monster gave back 2 s (up to the full 40).
    GameRun quest = RunGame(StageArg(), "", 200);
    EXPECT_GT(Num(colosseum.state, "world", "mQuestTimer"), Num(quest.state, "world", "mQuestTimer") + 0.4);
}

TEST(ScriptedQuest, BadStartOptionsStopWithAClearMessage) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--stage 9:1", "no rank 9"},
        {"--stage 1:21", "stages 1 to 20"},
        {"--stage 0:3", "stages 1 to 2"},
        {"--stage one", "RANK:STAGE"},
        {"--stage 1:", "RANK:STAGE"},
        {"--weapon KATANA", "KATANA"},
        {"--weapon 999", "999"},
        {"--weapon 0", "--weapon"},
        {"--stage", "needs a value"},
    };
    for (const Case& c : cases) {
        GameRun r = RunGame(c.args, "", 0);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
    GameRun ok = RunGame("--stage 4:10 --weapon 80", "", 1);
    EXPECT_EQ(ok.status, 0) << ok.output;
    // Every catalog weapon by its English name, whatever the case and spacing.
    for (const char* name : {"DRILLLANCE", "'drill lance'", "Iron_hammer"}) {
        GameRun named = RunGame(std::string("--stage 1:1 --weapon ") + name, "", 1);
        EXPECT_EQ(named.status, 0) << name << ": " << named.output;
    }
    GameRun bad = RunGame("", "5 keydown sideways\n", 1);
    EXPECT_EQ(bad.status, 2);
}
