// SPDX-License-Identifier: MIT
// The result popup and board, the information and credit pages and the
// quest's counters, in the built main scene, driven through the buttons'
// own entry points.
#include "common/CanvasRects.h"
#include "battle/TestWorld.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "equipment/MaterialParamMaster.h"
#include "menus/HeroDoll.h"
#include "menus/HouseAdBoard.h"
#include "ids/GameConst.h"
#include "engine/DataFolder.h"
#include "menus/MenuLink.h"
#include "menus/PopupManager.h"
#include "menus/PopupResultDetail.h"
#include "menus/ProgressLogInfo.h"
#include "menus/QuestResultBoard.h"
#include "bestiary/MonsterParamMaster.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "services/AdMobManager.h"
#include "ui/AudioManager.h"
#include "ui/BitmapFont.h"
#include "ui/KirakiraImage.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// Checks the screens after a quest by writing a QuestResultData by hand, opening a popup through
// PopupManager and reading back texts, icons, sounds and save data. The ResultScreens fixture
// looks up the menu components in the scene's roots, and its helpers fill in a result and turn the
// page's separate labels back into ordered lines. The result and the save data hang off the Global
// singleton, so SetUp puts the shared values the tests rely on into a known state. Time moves only
// when a test steps it, so animations, the star reveal and the card's countdown have to be run
// forward by hand.
template <class T> T* FindInScene(engine::Scene& scene) {
    for (size_t i = 0; i < scene.GetRootCount(); ++i)
        if (T* t = scene.GetRoot(i)->GetComponentInChildren<T>()) return t;
    return nullptr;
}

// The pointers are borrowed from the scene, Global and its share data. SetUp fetches them anew for
// each test, and nothing here deletes them.
struct ResultScreens : testworld::World {
    PopupManager* popups = nullptr;
    PopupResultDetail* detail = nullptr;
    QuestResultBoard* board = nullptr;
    ProgressLogInfo* progress = nullptr;
    MenuLink* link = nullptr;
    Global* g = nullptr;
    QuestResultData* result = nullptr;

    void SetUp() override {
        testworld::World::SetUp();
        popups = FindInScene<PopupManager>(scene);
        detail = FindInScene<PopupResultDetail>(scene);
        board = FindInScene<QuestResultBoard>(scene);
        progress = FindInScene<ProgressLogInfo>(scene);
        link = FindInScene<MenuLink>(scene);
        ASSERT_TRUE(popups && detail && board && progress && link);
        // With the scene's own link in place, a quest set-up started by the world reaches the real
        // popup, which the retry test depends on.
        world->MENUS = link;
        g = &Global::Instance();
        g->SetEnglishFlg(true);
        result = g->GetShareData().mQuestResultData.get();
        // The result outlives a single test, so the retry count is put back by hand; the retry
        // test expects the first press to make it 1.
        result->mRetryNum = 0;
        result->InitQuestResultData();
        // One quest keeps the page below the third, where the detail section begins. The tests
        // that compare the whole page depend on that.
        g->GetSystemSD().mTotalQuestNum = 1;
    }
    void TearDown() override {
        // Several tests end in Japanese, and the flag lives in a singleton that the next test
        // shares.
        g->SetEnglishFlg(true);
        testworld::World::TearDown();
    }
    // A finished normal quest of stage 1-1 with the hero standing.
    void SetCleared(std::array<bool, 3> stars, int bonus = -1) {
        result->mRank = 1;
        result->mStageNo = 1;
        // Any value above 0 would do for a standing hero; the retire test sets 0 afterwards.
        result->mNowHp = 40;
        result->mMaxHp = 50;
        result->mResultStarArray = stars;
        // The index names the mission whose reward is given a second time as the bonus; -1 means
        // no bonus.
        result->mPerfectBonusRewardIndex = bonus;
    }
    // The visible lines of the page, top to bottom, as "left | right" (or
    // just the left text).
    std::vector<std::string> Lines() const {
        struct L {
            float y;
            std::string left, right;
        };
        std::vector<L> lines;
        // Finds the line at height y or adds a new one, so a left and a right label within 0.01 of
        // each other become one line. The reference must be used at once, because a later
        // push_back may move the elements.
        auto at = [&](float y) -> L& {
            for (L& l : lines)
                if (std::abs(l.y - y) < 0.01f) return l;
            lines.push_back({y, "", ""});
            return lines.back();
        };
        for (auto* t : detail->LIST_TXT_LEFT)
            if (t->GetObject()->IsActiveSelf()) at(t->GetObject()->GetLocalPosition().y).left = t->GetText();
        for (auto* t : detail->LIST_TXT_RIGHT)
            if (t->GetObject()->IsActiveSelf()) at(t->GetObject()->GetLocalPosition().y).right = t->GetText();
        // Larger y is higher on the page, hence the descending order. Sorting waits until both
        // lists are read, since a right label without a partner adds its line last.
        std::sort(lines.begin(), lines.end(), [](const L& a, const L& b) { return a.y > b.y; });
        std::vector<std::string> out;
        // "Kill num" with "3" on the right becomes "Kill num | 3", while a heading without a right
        // text stays as it is.
        for (const L& l : lines) out.push_back(l.right.empty() ? l.left : l.left + " | " + l.right);
        return out;
    }
    // Closes the popup and lets its closing animation end.
    void CloseNow() {
        popups->ClosePopup();
        // ClosePopup only starts the animation. The extra 0.01 carries the step past its end, so
        // the next popup does not open during the closing.
        popups->Update(PopupManager::CLOSE_TIME + 0.01f);
    }
    // Compares whole lines: "Kill num" alone would not match "Kill num | 3".
    bool Has(const std::string& line) const {
        auto lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int VisibleIcons() const {
        return static_cast<int>(std::count_if(detail->LIST_IMG_MATERIAL_ICON.begin(),
                                              detail->LIST_IMG_MATERIAL_ICON.end(),
                                              [](auto* i) { return i->GetObject()->IsActiveSelf(); }));
    }
    // Stops at the first object with this name in root order, so a name used twice would press
    // whichever comes first. Without a match the result is null.
    engine::UiButton* Btn(const std::string& name) {
        for (size_t i = 0; i < scene.GetRootCount(); ++i)
            if (auto* o = FindByName(scene.GetRoot(i), name)) return o->GetComponent<engine::UiButton>();
        return nullptr;
    }
    // Depth first, the parent before its children, and without regard to whether an object is
    // active.
    static engine::SceneObject* FindByName(engine::SceneObject* o, const std::string& name) {
        if (o->GetName() == name) return o;
        for (size_t i = 0; i < o->GetChildCount(); ++i)
            if (auto* f = FindByName(o->GetChild(i), name)) return f;
        return nullptr;
    }
    // Builds the expected line from the same stage and material tables the game uses, so a changed
    // reward does not break the tests. The number format comes from CreateValueStr, which has its
    // own test with fixed strings.
    static std::string RewardLine(const StageParamData& st, int i, bool eng) {
        const int id = st.GetMissionRewardId(i);
        return std::string("　　　") + MaterialParamMaster::GetParam(id).GetName(eng) + " | " +
               PopupResultDetail::CreateValueStr(st.GetMissionRewardNum(i), id == MaterialId::COIN, eng);
    }
};

// Coins carry a unit in both languages, plain counts only in Japanese, and zero is written out
// like any other number.
TEST(ResultValueStr, CoinsAndCountsInBothLanguages) {
    struct Case {
        int num;
        bool coin, eng;
        const char* want;
    } cases[] = {
        {30, true, true, "30G"}, {30, true, false, "30Ｇ"}, {7, false, true, "7"}, {7, false, false, "7個"},
        {0, false, false, "0個"},
    };
    // A failure prints number, coin flag and language flag run together: 3011 is 30 coins in
    // English.
    for (const Case& c : cases)
        EXPECT_EQ(PopupResultDetail::CreateValueStr(c.num, c.coin, c.eng), c.want) << c.num << c.coin << c.eng;
}

TEST_F(ResultScreens, MissionLinesShowRewardsFailureAndPerfectBonus) {
    // Missions one and three are met, the second failed, and bonus index 2 points at the third
    // mission.
    SetCleared({true, false, true}, 2);
    popups->OpenPopupResult();
    const StageParamData& st = StageParamMaster::GetStageParam(1, 1);
    const std::vector<std::string> want = {
        "[Quest result & reward]",
        "★ " + st.CreateMissionConditionStr(0, true),
        RewardLine(st, 0, true),
        "・ " + st.CreateMissionConditionStr(1, true),
        "　　　Failure",
        "★ " + st.CreateMissionConditionStr(2, true),
        RewardLine(st, 2, true),
        "★ Perfect bonus",
        RewardLine(st, 2, true),
    };
    EXPECT_EQ(Lines(), want);
    // One icon for each reward line: two missions met and the bonus. The failed mission has none.
    EXPECT_EQ(VisibleIcons(), 3);
    EXPECT_EQ(detail->GetCurrentType(), PopupResultDetail::QUEST_RESULT);
}

TEST_F(ResultScreens, FallenHeroShowsRetireInsteadOfMissions) {
    for (bool eng : {true, false}) {
        g->SetEnglishFlg(eng);
        SetCleared({true, true, true});
        // Set after SetCleared, which writes 40. All three stars are passed on purpose, to show
        // that a fallen hero hides them.
        result->mNowHp = 0;
        popups->OpenPopupResult();
        const std::vector<std::string> want = {eng ? "[Quest result & reward]" : "[クエスト結果＆報酬]",
                                               eng ? "Retire" : "リタイア"};
        EXPECT_EQ(Lines(), want) << eng;
        EXPECT_EQ(VisibleIcons(), 0);
        CloseNow();
    }
}

TEST_F(ResultScreens, DetailSectionFromTheThirdQuestWithKillsAndItemsInFirstSeenOrder) {
    SetCleared({false, false, false});
    // The same monster is killed before and after another one, so its two kills must be joined
    // into one line that keeps the first place.
    result->AddKillMonster(MonsterId::EARSLIME);
    result->AddKillMonster(MonsterId::SLIME);
    result->AddKillMonster(MonsterId::EARSLIME);
    result->AddGetMaterial(MaterialId::WOOD, 2);
    result->AddGetMaterial(MaterialId::STONE, 1);
    result->AddGetMaterial(MaterialId::COIN, 15);

    // The two sides of the limit: two quests show no details, three do.
    g->GetSystemSD().mTotalQuestNum = 2;
    popups->OpenPopupResult();
    EXPECT_FALSE(Has("[Detail]"));
    EXPECT_FALSE(Has("[Find items]"));
    CloseNow();

    g->GetSystemSD().mTotalQuestNum = 3;
    popups->OpenPopupResult();
    auto lines = Lines();
    // A missing line is reported by name and then counts as position lines.size(), so the
    // comparisons below still run.
    auto pos = [&](const std::string& s) {
        auto it = std::find(lines.begin(), lines.end(), s);
        EXPECT_NE(it, lines.end()) << s;
        return it - lines.begin();
    };
    const std::string ear = "- " + MonsterParamMaster::GetParam(MonsterId::EARSLIME).GetName(true) + " | 2";
    const std::string slime = "- " + MonsterParamMaster::GetParam(MonsterId::SLIME).GetName(true) + " | 1";
    const std::string wood = "　" + MaterialParamMaster::GetParam(MaterialId::WOOD).GetName(true) + " | 2";
    const std::string stone = "　" + MaterialParamMaster::GetParam(MaterialId::STONE).GetName(true) + " | 1";
    const std::string coin = "　" + MaterialParamMaster::GetParam(MaterialId::COIN).GetName(true) + " | 15G";
    // Each check starts where the one before ended, so together they fix the order of the whole
    // section. The total of 3 is the two kills and the one listed below it.
    EXPECT_LT(pos("[Detail]"), pos("Kill num | 3"));
    EXPECT_LT(pos("Kill num | 3"), pos(ear));
    EXPECT_LT(pos(ear), pos(slime));
    EXPECT_LT(pos(slime), pos("[Find items]"));
    EXPECT_LT(pos("[Find items]"), pos(wood));
    EXPECT_LT(pos(wood), pos(stone));
    EXPECT_LT(pos(stone), pos(coin));
    EXPECT_TRUE(Has("Retry count | 0"));
    // The expected text comes from the result itself, so this checks that the line is there and
    // not how the HP is written.
    EXPECT_TRUE(Has("HP | " + result->CreateHeroHpStr()));
    // The three failed missions have no icons: the three pickups do.
    EXPECT_EQ(VisibleIcons(), 3);
}

TEST_F(ResultScreens, ColosseumShowsKillsAndBestInsteadOfMissions) {
    // Rank 0 with stage 2 is the colosseum, which has neither missions nor a stage title.
    result->mRank = 0;
    result->mStageNo = 2;
    result->mNowHp = 10;
    result->mTotalKillNum = 7;
    g->GetRecordSD().mColosseumScore = 12;
    for (bool newRecord : {false, true}) {
        // Seven kills are below the best of 12 in both passes, so the board must follow this flag
        // and not compare the numbers itself.
        result->mNewRecord = newRecord;
        popups->OpenPopupResult();
        EXPECT_FALSE(Has("[Quest result & reward]"));
        EXPECT_EQ(board->TXT_TITLE->GetText(), "");
        EXPECT_EQ(board->TXT_STAR_RECORD->GetText(), "");
        EXPECT_EQ(board->TXT_STAR_NEW->GetText(), "7 kills\r\n");
        EXPECT_EQ(board->TXT_LEFT_BOTTOM->GetText(), newRecord ? "New record !" : "Best 12");
        EXPECT_EQ(board->KIRAKIRA_STAR_NEW->ENABLE_FLG, newRecord);
        CloseNow();
    }
}

TEST_F(ResultScreens, BoardTitleAndStarsOfANormalStage) {
    // The stage counts from 0 here, so this stores two stars for stage 1-1. The board shows them
    // as the record, while the three stars of this run light the sparkle.
    g->GetStarSD().UpdateStarNum(1, 0, 2);
    SetCleared({true, true, true});
    popups->OpenPopupResult();
    const std::string title = StageParamMaster::GetStageParam(1, 1).GetTitle(true);
    EXPECT_EQ(board->TXT_TITLE->GetText(), "Stage01\r\n～ " + title + " ～");
    EXPECT_EQ(board->TXT_STAR_RECORD->GetText(), "★ ★ ☆");
    EXPECT_TRUE(board->KIRAKIRA_STAR_NEW->ENABLE_FLG);
    // No Update has run yet, so the new stars are still flat; the reveal makes them grow.
    EXPECT_EQ(board->TXT_STAR_NEW->GetObject()->GetLocalScale().y, 0.0f);
    EXPECT_EQ(board->HERO_DOLL->GetObject()->GetLocalScale().x, -1.0f);
    EXPECT_EQ(board->HERO_DOLL->GetObject()->GetLocalPosition().x, 132.0f);
}

// Music after the reveal: 0.5 s without new stars, 1.8 s (just after the
// star sound) with stars or in the colosseum.
TEST_F(ResultScreens, RevealThenResultMusic) {
    struct Case {
        const char* name;
        int rank, stageNo;
        std::array<bool, 3> stars;
        // A negative starAt means that no star sound may be heard before the music.
        float starAt, musicAt;
    } cases[] = {
        {"no stars", 1, 1, {false, false, false}, -1.0f, 0.5f},
        {"stars", 1, 1, {true, false, false}, 1.3f, 1.8f},
        {"colosseum", 0, 2, {false, false, false}, 1.3f, 1.8f},
    };
    for (const Case& c : cases) {
        SetCleared(c.stars);
        result->mRank = c.rank;
        result->mStageNo = c.stageNo;
        // Each case starts from other music; otherwise the result music of the case before would
        // be found on the first frame.
        AudioManager::Instance().PlayBgm(SoundId::BGM_TOWN, true);
        popups->OpenPopupResult();
        sound.played.clear();
        const float dt = 1.0f / 60.0f;
        float t = 0.0f, starTime = -1.0f, musicTime = -1.0f;
        // Ends with the frame in which the music starts, or after three seconds. In the second
        // case musicTime is still -1 and the comparison below fails.
        while (t < 3.0f && musicTime < 0.0f) {
            t += dt;
            // The engine clock and the board advance by the same step, so anything read from
            // either agrees on the time.
            engine::Time::Advance(dt);
            board->Update(dt);
            if (starTime < 0.0f && sound.Count(SoundId::SE_STAR) > 0) starTime = t;
            if (musicTime < 0.0f && AudioManager::Instance().GetBgm() == SoundId::BGM_RESULT) musicTime = t;
        }
        if (c.starAt < 0.0f) {
            EXPECT_LT(starTime, 0.0f) << c.name;
        } else {
            // One and a half frames, 0.025 s, leave room for an event falling between two frames
            // and for the rounding in the summed time.
            EXPECT_NEAR(starTime, c.starAt, dt * 1.5f) << c.name;
        }
        EXPECT_NEAR(musicTime, c.musicAt, dt * 1.5f) << c.name;
        // The new text has grown in by the time the music starts.
        if (c.starAt > 0.0f) {
            EXPECT_FLOAT_EQ(board->TXT_STAR_NEW->GetObject()->GetLocalScale().y, QuestResultBoard::STAR_NEW_SCALE)
                << c.name;
        }
        CloseNow();
    }
}

TEST_F(ResultScreens, RetryCountsUpAndStartsTheSameStage) {
    Start(1, 2);
    SetCleared({false, false, false});
    // SetCleared writes stage 1, so the stage has to be set again to match the one started. Retry
    // reads its target from the result.
    result->mStageNo = 2;
    popups->OpenPopupResult();
    sound.played.clear();
    Btn("BtnRetry")->Press();
    EXPECT_EQ(result->mRetryNum, 1);
    EXPECT_EQ(world->mRank, 1);
    EXPECT_EQ(world->mStageNo, 2);
    EXPECT_TRUE(popups->IsAnimating()); // the new quest's set-up closes the popup
    popups->Update(PopupManager::CLOSE_TIME + 0.01f);
    EXPECT_FALSE(popups->IsOpenPopup());
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
}

TEST_F(ResultScreens, GoTownAndBackKeyResetRetriesAndShowATip) {
    // A player past the first tips: the town then shows one.
    g->GetSystemSD().mTipsIndex = 5;
    // The button and the back key are two ways to the same action, so both passes must give the
    // same results.
    for (bool backKey : {false, true}) {
        Start(1, 1);
        engine::Time::Advance(1.0f);
        // The world gets the fixture's menus here, whose tipsOpen flag shows that a tip was asked
        // for. The scene's link goes back at the end of each pass.
        world->MENUS = &menus;
        menus.tipsOpen = false;
        SetCleared({true, false, false});
        // Any count above 0 would do; it makes the reset visible.
        result->mRetryNum = 4;
        // The board under test still talks to the real popup manager.
        popups->OpenPopupResult();
        sound.played.clear();
        if (backKey) detail->BtnBack();
        else Btn("BtnGoTown")->Press();
        EXPECT_EQ(result->mRetryNum, 0) << backKey;
        EXPECT_EQ(world->mStageType, WorldManager::TOWN) << backKey;
        EXPECT_TRUE(menus.tipsOpen) << backKey;
        EXPECT_EQ(sound.Count(SoundId::SE_MOVE), 1) << backKey;
        world->MENUS = link;
        CloseNow();
    }
}

TEST_F(ResultScreens, InformationListsOnlyOwnedMaterials) {
    MaterialSaveData& mat = g->GetMaterialSD();
    // Empties the coin and every id above it, and leaves lower ids alone. The coin is still among
    // the three icons expected below, so it is listed even at zero.
    for (const auto& [id, p] : MaterialParamMaster::GetParamMap())
        if (static_cast<int>(id) >= MaterialId::COIN) mat.SetHasNum(id, 0);
    mat.SetHasNum(MaterialId::WOOD, 5);
    mat.SetHasNum(MaterialId::STONE, 2);
    g->GetSystemSD().mTotalQuestNum = 9;
    for (bool eng : {true, false}) {
        g->SetEnglishFlg(eng);
        popups->OpenPopupData();
        const std::string name = MaterialParamMaster::GetParam(MaterialId::WOOD).GetName(eng);
        EXPECT_TRUE(Has("　" + name + " | " + (eng ? "5" : "5個"))) << eng;
        EXPECT_TRUE(Has(eng ? "Quest num | 9" : "クエスト出撃数 | 9回")) << eng;
        // Coin, stone and wood: no other material is listed.
        EXPECT_EQ(VisibleIcons(), 3) << eng;
        CloseNow();
    }
}

TEST_F(ResultScreens, CreditsNameTheLibrariesTheirLicencesAndTheFont) {
    popups->OpenPopupCredit();
    EXPECT_TRUE(detail->BTN_FOLLOW->IsActiveSelf());
    EXPECT_FALSE(detail->BTN_AD->IsActiveSelf());
    EXPECT_FALSE(board->GetObject()->IsActiveSelf());
    const auto lines = Lines();
    // The title, then a role with its name and a line of address, then the
    // groups of libraries, each a title and a line per library.
    size_t libraryLines = 0;
    // A group takes one line for its title and one for each library: groups of three and four
    // libraries make 9 lines.
    for (const auto& group : PopupResultDetail::LIBRARY_CREDITS()) libraryLines += 1 + group.libraries.size();
    ASSERT_EQ(lines.size(), 1u + 2u * PopupResultDetail::CREDIT_ENTRIES().size() + libraryLines);
    EXPECT_EQ(lines[0], "[Credit]");
    // The page is joined into one string and searched for parts, so indentation does not matter.
    // The separator in the searched texts keeps "SDL2" from being satisfied by the line of
    // SDL2_mixer.
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    // Every library of the game and of the server, with its licence.
    for (const char* must :
         {"SDL2 | zlib License", "SDL2_mixer | zlib License", "SDL2_ttf | zlib License",
          "FreeType | FreeType License", "HarfBuzz | MIT License", "libogg, libvorbis | BSD-3-Clause",
          "libpng | libpng License", "zlib | zlib License", "libcurl | curl License", "OpenSSL | Apache-2.0",
          "SQLite | Public domain", "JSON for Modern C++ | MIT License", "cpp-httplib | MIT License",
          "libpq (PostgreSQL) | PostgreSQL License", "IPA P Gothic | IPA Font License 1.0"})
        EXPECT_NE(all.find(must), std::string::npos) << must << "\n" << all;
}

// No line of the credits runs into another, in either language: the
// letters as the renderer draws them, not the lines' boxes.
TEST_F(ResultScreens, NoCreditLineOverwritesAnother) {
    for (bool eng : {true, false}) {
        SCOPED_TRACE(eng ? "en" : "ja");
        g->SetEnglishFlg(eng);
        popups->OpenPopupCredit();
        popups->Update(PopupManager::OPEN_TIME + 0.01f); // fully open
        std::vector<std::pair<std::string, testutil::CanvasBox>> drawn;
        for (const auto* list : {&detail->LIST_TXT_LEFT, &detail->LIST_TXT_RIGHT})
            for (const engine::UiText* t : *list)
                if (t->GetObject()->IsActiveSelf() && !t->GetText().empty())
                    drawn.emplace_back(t->GetText(), testutil::DrawnBoxOf(t));
        // Without this an empty page would pass, as there would be no pair to compare.
        ASSERT_GT(drawn.size(), 20u);
        for (size_t i = 0; i < drawn.size(); ++i) {
            // A box without width could hide a collision, so each text must first have a drawn
            // extent.
            EXPECT_GT(drawn[i].second.right - drawn[i].second.left, 0.0f) << drawn[i].first;
            // Starting at i + 1 compares each pair once and no text with itself.
            for (size_t k = i + 1; k < drawn.size(); ++k)
                EXPECT_FALSE(drawn[i].second.Overlaps(drawn[k].second))
                    << "\"" << drawn[i].first << "\" " << drawn[i].second.Str() << " and \"" << drawn[k].first << "\" "
                    << drawn[k].second.Str();
        }
        CloseNow();
    }
}

TEST_F(ResultScreens, RewardCardDoublesPickupsAndOwnedCountsAndStaysHidden) {
    SetCleared({false, false, false});
    g->GetSystemSD().mTotalQuestNum = 10;
    AdMobManager::Instance().mInterstitialThroughCnt = 2;
    MaterialSaveData& mat = g->GetMaterialSD();
    mat.SetHasNum(MaterialId::WOOD, 10);
    // Read before the pickups are added, so the check at the end measures only what the card
    // gives.
    const int coins = mat.GetHasNum(MaterialId::COIN);
    // Three wood in the result become 6, and the 10 owned become 13: the save gains one more share
    // of the pickup and not the doubled amount. The 20 coins likewise become 40 in the result and
    // add 20 to the save.
    result->AddGetMaterial(MaterialId::WOOD, 3);
    result->AddGetMaterial(MaterialId::COIN, 20);
    popups->OpenPopupResult();
    HouseAdBoard* cards = FindInScene<HouseAdBoard>(scene);
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(RewardedVideo::IsReady(GameConst::REWARD_ADS_PLACEMENT_ID));

    const std::string file = "tklark_material.bytes";
    // Deleted first, so that finding the file later proves it was written after the card ended.
    engine::DataFolder::Delete(file);
    sound.played.clear();
    detail->BtnAdByQuestResult();
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    // The card counts down; nothing is doubled before it ends.
    ASSERT_TRUE(cards->IsShowingVideo());
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 3);
    // Half the time must not end the card. The second half, with 0.01 added against rounding, has
    // to.
    cards->Update(HouseAdBoard::VIDEO_TIME / 2);
    EXPECT_TRUE(cards->IsShowingVideo());
    EXPECT_FALSE(engine::DataFolder::Exists(file));
    cards->Update(HouseAdBoard::VIDEO_TIME / 2 + 0.01f);
    EXPECT_FALSE(cards->IsShowingVideo());
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 6);
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::COIN), 40);
    EXPECT_EQ(mat.GetHasNum(MaterialId::WOOD), 13);
    EXPECT_EQ(mat.GetHasNum(MaterialId::COIN), coins + 20);
    // Saved at once, not at the next save point.
    EXPECT_TRUE(engine::DataFolder::Exists(file));
    EXPECT_TRUE(Has("　" + MaterialParamMaster::GetParam(MaterialId::WOOD).GetName(true) + " | 6"));
    // The offer goes away once it is used, so the same pickups are not doubled again from the
    // page.
    EXPECT_FALSE(detail->BTN_AD->IsActiveSelf());
    EXPECT_EQ(sound.Count(SoundId::SE_REWARD), 1);
}

TEST_F(ResultScreens, SkippedRewardCardDoublesOnceAndCloses) {
    g->GetSystemSD().mTotalQuestNum = 10;
    result->AddGetMaterial(MaterialId::WOOD, 3);
    popups->OpenPopupResult();
    HouseAdBoard* cards = FindInScene<HouseAdBoard>(scene);
    detail->BtnAdByQuestResult();
    ASSERT_TRUE(cards->IsShowingVideo());
    // Skipping pays out at once and has to end the countdown as well. If that ran on, the full
    // VIDEO_TIME below would turn 6 into 12.
    cards->BtnSkipVideo();
    EXPECT_FALSE(cards->IsShowingVideo());
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 6);
    // The countdown that was left does not end it a second time.
    cards->Update(HouseAdBoard::VIDEO_TIME);
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 6);
}

TEST_F(ResultScreens, NoRewardOfferWithAdvertisingOff) {
    g->GetSystemSD().mTotalQuestNum = 10;
    AdMobManager::Instance().SetAdsEnabled(false);
    EXPECT_FALSE(RewardedVideo::IsReady(GameConst::REWARD_ADS_PLACEMENT_ID));
    // One opening without the button would not rule out an offer that appears only now and then,
    // so the page is opened repeatedly.
    for (int i = 0; i < 20; ++i) {
        popups->OpenPopupResult();
        EXPECT_FALSE(detail->BTN_AD->IsActiveSelf());
    }
    detail->BtnAdByQuestResult();
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 0);
    // The switch belongs to a singleton, so it is turned on again for the tests that follow.
    AdMobManager::Instance().SetAdsEnabled(true);
}

TEST_F(ResultScreens, VideoButtonOutsideAResultRefuses) {
    popups->OpenPopupCredit();
    sound.played.clear();
    // Called directly, since the button is hidden on the credit page. The handler has to refuse by
    // itself, with the error sound.
    detail->BtnAdByQuestResult();
    EXPECT_EQ(sound.Count(SoundId::SE_NG), 1);
    EXPECT_FALSE(detail->BTN_AD->IsActiveSelf());
}

TEST_F(ResultScreens, CountersRedrawEveryTenthOfASecondAndHideInTown) {
    Start(1, 1);
    EXPECT_TRUE(progress->GetObject()->IsActiveSelf());
    // Starting the quest leaves the counters blank; the first text comes from Update.
    EXPECT_EQ(progress->BF_KILL_NUM->GetString(), "");
    result->mTotalKillNum = 3;
    result->mTotalCoinNum = 25;
    // The first frame after the set-up draws at once.
    progress->Update(0.01f);
    EXPECT_EQ(progress->BF_KILL_NUM->GetString(), "ｵｶ 3");
    EXPECT_EQ(progress->BF_COIN_NUM->GetString(), "ｱｲ 25");
    // Only kills and coins were set, and a counter with nothing to count stays blank.
    EXPECT_EQ(progress->BF_MATERIAL_NUM->GetString(), "");
    result->mTotalKillNum = 4;
    // 0.05 s is under the tenth of a second, so the old number stays. The next 0.06 brings the sum
    // to 0.11 and the 4 appears.
    progress->Update(0.05f);
    EXPECT_EQ(progress->BF_KILL_NUM->GetString(), "ｵｶ 3");
    progress->Update(0.06f);
    EXPECT_EQ(progress->BF_KILL_NUM->GetString(), "ｵｶ 4");
    // Each prefix's two characters are icon glyphs the font has.
    for (const char* ch : {"ｵ", "ｶ", "ｱ", "ｲ", "ｳ", "ｴ"})
        EXPECT_NE(BitmapFont::GetSprite(BitmapFont::TYPE::FONT_8X9, ch),
                  BitmapFont::GetSprite(BitmapFont::TYPE::FONT_8X9, "?"))
            << ch;
    // Rank 0 with stage 1 is the town, where the counters are hidden.
    Start(0, 1);
    EXPECT_FALSE(progress->GetObject()->IsActiveSelf());
}

} // namespace

// The house strip at the bottom lies where the tips board and the cards
// stand: it makes way for each of them and comes back after.
TEST_F(ResultScreens, HouseBannerMakesWayForTheTipsBoardTheCardsAndPopups) {
    HouseAdBoard* cards = FindInScene<HouseAdBoard>(scene);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(cards->TIPS_BOARD, nullptr);
    cards->LoadBanner(true);
    // The strip's visibility is decided in Update, so every change in this test is followed by one
    // before the check.
    cards->Update(0.02f);
    ASSERT_TRUE(cards->BANNER->IsActiveSelf());
    struct Case {
        const char* name;
        // Each pair has to leave the screen as it found it, because the next case starts with the
        // strip visible.
        std::function<void()> cover, uncover;
    };
    const Case cases[] = {
        {"tips", [&] { cards->TIPS_BOARD->SetActive(true); }, [&] { cards->TIPS_BOARD->SetActive(false); }},
        {"interstitial",
         [&] {
             // The card is requested before it is shown. The callback is empty, as nothing has to
             // follow the card here.
             cards->RequestInterstitial();
             cards->ShowInterstitial([] {});
         },
         [&] { cards->BtnCloseHouseAd(); }},
        {"popup", [&] { popups->OpenPopupResult(); },
         [&] {
             // The closing animation is run to its end before the strip is expected back.
             popups->ClosePopup();
             popups->Update(PopupManager::CLOSE_TIME + 0.01f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.cover();
        cards->Update(0.02f);
        EXPECT_FALSE(cards->BANNER->IsActiveSelf());
        c.uncover();
        cards->Update(0.02f);
        EXPECT_TRUE(cards->BANNER->IsActiveSelf());
    }
}
