// SPDX-License-Identifier: MIT
// The rewarded card after a quest, through the game's binary: a player at
// their fifth quest is offered the card on the result, presses it, and the
// quest's pickups (coins among them) are doubled in the result and in the
// saved materials, whether the card counts down or is skipped.
#include "common/GameRunner.h"
#include "engine/DataFolder.h"
#include "ids/MaterialId.h"
#include "save/Global.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A seed whose result draw (made after the quest) offers the card; the first
// test proves that it does, so a change of the random sequence shows there
// and not as a missing button further on.
constexpr int kOfferSeed = 3;
// The pilot's 40 s quest, the curtains and the result's opening.
constexpr int kResultFrames = 3300;

struct RewardedCard : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tocklark_reward_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "start");
        // Four quests played: the coming one is the fifth, the first that may
        // offer the card.
        engine::DataFolder::SetPath((dir / "start").string());
        Global::ResetInstance();
        Global::Instance().GetSystemSD().mTotalQuestNum = 4;
        Global::Instance().SaveAllSD();
        Global::ResetInstance();
    }
    void TearDown() override { fs::remove_all(dir); }
    // A copy of the prepared save for one run.
    std::string Save(const std::string& name) {
        fs::copy(dir / "start", dir / name, fs::copy_options::recursive);
        return (dir / name).string();
    }
    testutil::GameRun Play(const std::string& data, const std::string& args, const std::string& state) {
        return testutil::RunGame("--headless --lang en --seed " + std::to_string(kOfferSeed) + " --data-dir " + data +
                                     " " + args,
                                 (dir / state).string());
    }
    std::string Script(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    static bool Lists(const engine::Json& state, const std::string& button) {
        const engine::Json* buttons = state.Find("ui")->Find("buttons");
        for (size_t i = 0; i < buttons->Size(); ++i)
            if (buttons->At(i).AsString() == button) return true;
        return false;
    }
    static int64_t Owned(const engine::Json& state, const std::string& id) {
        const engine::Json& save = *state.Find("save");
        // Coins are kept apart from the other materials.
        if (id == std::to_string(MaterialId::COIN)) return save.Find("coins")->AsInt();
        const engine::Json* n = save.Find("materials")->Find(id);
        return n ? n->AsInt() : 0;
    }
};

// An object's keys in their order.
std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    const nlohmann::ordered_json tree = object.ToNlohmann();
    for (const auto& item : tree.items()) keys.push_back(item.key());
    return keys;
}

// The quest as it ends, untouched: its pickups and the save after it.
struct Untouched {
    testutil::GameRun run;
    const engine::Json& Pickups() const { return *run.state.Find("result")->Find("mGetMaterialMap"); }
};

TEST_F(RewardedCard, TheFifthQuestsResultOffersTheCardAndOnlyFromTheFifth) {
    testutil::GameRun fifth = Play(Save("fifth"), "--stage 1:1 --bot --frames " + std::to_string(kResultFrames),
                                   "fifth.json");
    ASSERT_EQ(fifth.status, 0) << fifth.output;
    ASSERT_EQ(fifth.state.Find("ui")->Find("popup")->Find("body")->AsString(), "PopupResultDetail");
    EXPECT_EQ(fifth.state.Find("save")->Find("mTotalQuestNum")->AsInt(), 5);
    EXPECT_TRUE(Lists(fifth.state, "BtnAdByQuestResult"));
    // The same seed a quest earlier: the fourth quest is never offered it.
    engine::DataFolder::SetPath((dir / "start").string());
    Global::ResetInstance();
    Global::Instance().GetSystemSD().mTotalQuestNum = 3;
    Global::Instance().SaveAllSD();
    Global::ResetInstance();
    testutil::GameRun fourth = Play(Save("fourth"), "--stage 1:1 --bot --frames " + std::to_string(kResultFrames),
                                    "fourth.json");
    ASSERT_EQ(fourth.status, 0) << fourth.output;
    ASSERT_EQ(fourth.state.Find("ui")->Find("popup")->Find("body")->AsString(), "PopupResultDetail");
    EXPECT_FALSE(Lists(fourth.state, "BtnAdByQuestResult"));
}

TEST_F(RewardedCard, WatchedOrSkippedTheCardDoublesTheQuestsPickupsAndSavesThem) {
    Untouched before{Play(Save("before"), "--stage 1:1 --bot --frames " + std::to_string(kResultFrames), "before.json")};
    ASSERT_EQ(before.run.status, 0) << before.run.output;
    ASSERT_TRUE(Lists(before.run.state, "BtnAdByQuestResult"));
    ASSERT_GT(Keys(before.Pickups()).size(), 1u) << "the quest picked up too little to tell doubling apart";

    struct Case {
        const char* name;
        const char* afterPress; // what follows the press on the card
    };
    const Case cases[] = {
        {"watched", "+400 quit\n"}, // the card counts its 5 s down and closes
        {"skipped", "+30 tap BtnSkipVideo\n+30 quit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = Save(c.name);
        const std::string input =
            Script(std::string(c.name) + ".txt", std::string("0 tap BtnAdByQuestResult\n") + c.afterPress);
        testutil::GameRun run = Play(data, "--stage 1:1 --bot --frames 6000 --input " + input,
                                     std::string(c.name) + ".json");
        ASSERT_EQ(run.status, 0) << run.output;
        const engine::Json& doubled = *run.state.Find("result")->Find("mGetMaterialMap");
        EXPECT_EQ(Keys(doubled), Keys(before.Pickups()));
        EXPECT_FALSE(Lists(run.state, "BtnAdByQuestResult")); // not offered twice
        EXPECT_FALSE(Lists(run.state, "BtnSkipVideo"));       // the card is gone
        // The next start reads the doubled amounts from the files.
        testutil::GameRun again = testutil::RunGame("--headless --frames 5 --data-dir " + data,
                                                    (dir / (std::string(c.name) + "_again.json")).string());
        ASSERT_EQ(again.status, 0) << again.output;
        for (const std::string& id : Keys(before.Pickups())) {
            SCOPED_TRACE("material " + id);
            const int64_t picked = before.Pickups().Find(id)->AsInt();
            EXPECT_EQ(doubled.Find(id)->AsInt(), 2 * picked);
            EXPECT_EQ(Owned(again.state, id), Owned(before.run.state, id) + picked);
        }
    }
}
} // namespace
