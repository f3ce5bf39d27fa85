// SPDX-License-Identifier: MIT
// The option popup, the name rules, the developer board's absence, the
// interstitial cadence through the screens' link, the share routine and the
// review request.

#include "battle/TestWorld.h"
#include "battle/WorldManager.h"
#include "common/RecordingMenus.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "ids/GameConst.h"
#include "battle/HudNameBoard.h"
#include "equipment/HeroStatusData.h"
#include "battle/UnitHero.h"
#include "engine/SpriteRenderer.h"
#include "ids/CollaboId.h"
#include "menus/ScreenContext.h"
#include "save/PlayerRecords.h"
#include "menus/DebugBoard.h"
#include "ui/HeroSpriteMaster.h"
#include "menus/HouseAdBoard.h"
#include "menus/MenuLink.h"
#include "menus/OptionHeaderBoard.h"
#include "menus/PopupManager.h"
#include "menus/PopupOption.h"
#include "menus/ScreenshotBanner.h"
#include "save/DebugStartOption.h"
#include "save/Global.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"
#include "services/AdMobManager.h"
#include "services/ShareRoutine.h"
#include "ui/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Returns the first T found under the scene's roots, taken in order, or null when there is none.
// The developer board test relies on that null to show that the board is absent.
template <class T> T* FindInScene(engine::Scene& scene) {
    for (size_t i = 0; i < scene.GetRootCount(); ++i)
        if (T* t = scene.GetRoot(i)->GetComponentInChildren<T>()) return t;
    return nullptr;
}

// Fixture for the option popup: it finds the popup manager, the popup and its header in the built
// scene and drives them through Open, Settle and Close. Much of what is tested happens only on
// closing, such as writing the file, filling in a default name and changing the headgear, so a
// check has to stand on the right side of Close.
struct Options : testworld::World {
    PopupManager* popups = nullptr;
    PopupOption* option = nullptr;
    OptionHeaderBoard* header = nullptr;
    Global* g = nullptr;

    void SetUp() override {
        testworld::World::SetUp();
        popups = FindInScene<PopupManager>(scene);
        option = FindInScene<PopupOption>(scene);
        header = FindInScene<OptionHeaderBoard>(scene);
        ASSERT_TRUE(popups && option && header);
        g = &Global::Instance();
        // The tests compare English words and the English default name, so the language is fixed
        // here and not left to the save.
        g->SetEnglishFlg(true);
    }
    // Runs 30 steps of 0.02, or 0.6 seconds, for the popup manager alone; the world does not move
    // while a popup opens or closes.
    void Settle() {
        for (int i = 0; i < 30; ++i) popups->Update(0.02f);
    }
    void Open() {
        popups->OpenPopupOption();
        Settle();
    }
    void Close() {
        popups->ClosePopup();
        Settle();
    }
};

TEST_F(Options, OpeningIsSilentAndShowsTheSavedValues) {
    SystemSaveData& sd = g->GetSystemSD();
    // The values go into the record before Open, because the popup takes them over as it opens.
    sd.mBgmVolume = 30;
    sd.mSeVolume = 70;
    sd.mPullLength = 120;
    sd.mPullReverseFlg = true;
    sound.played.clear();
    Open();
    // Filling in the sliders changes their values, and a change by hand may tick; opening must
    // not.
    EXPECT_EQ(sound.Count(SoundId::SE_KATI), 0);
    EXPECT_EQ(option->SLIDER_VOLUME_BGM->GetValue(), 30.0f);
    EXPECT_EQ(option->VOLUME_SE_VALUE->GetText(), "70%");
    EXPECT_EQ(option->PULL_LENGTH_VALUE->GetText(), "120%");
    // The reverse flag set to true is the one shown as Forward, with the forward button lit.
    EXPECT_EQ(option->TXT_PULL_DIR_VALUE->GetText(), "Forward");
    EXPECT_FLOAT_EQ(option->IMG_BTN_DIR_FORWARD->GetColor().a, PopupOption::BTN_ON_OPACITY);
    EXPECT_FLOAT_EQ(option->IMG_BTN_DIR_BACKWARD->GetColor().a, PopupOption::BTN_OFF_OPACITY);
    // The effect volume is back at the saved one after the silent set-up.
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.7f);
}

// The note at the foot of the popup lies on the board's own dark fill (38, 44,
// 74 in the picture), not on a light panel: it must read there as plainly as
// a caption does (a contrast of 4.5 or more).
TEST_F(Options, TheFootNoteReadsOnTheDarkBoard) {
    Open();
    engine::SceneObject* hintObj = option->GetObject()->FindChild("TxtHint");
    ASSERT_NE(hintObj, nullptr);
    engine::UiText* hint = hintObj->GetComponent<engine::UiText>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->GetText().empty());
    // Relative luminance as the web contrast guidelines define it: each channel is turned from
    // sRGB to linear light and then weighted. The alpha plays no part, so the result holds for
    // text drawn opaque.
    auto luminance = [](const engine::Color& c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float text = luminance(hint->GetColor());
    const float board = luminance(engine::Color::FromBytes(38, 44, 74));
    // The lighter of the two goes on top, so the ratio is at least 1. The board's fill has a
    // luminance of about 0.027, so the text needs about 0.30 to reach 4.5; pure white would give
    // about 13.6.
    const float contrast = (std::max(text, board) + 0.05f) / (std::min(text, board) + 0.05f);
    EXPECT_GE(contrast, 4.5f);
}

TEST_F(Options, VolumesApplyAtOnceAndEverythingIsSavedOnClose) {
    Open();
    const std::string file = "tklark_system.bytes";
    // Any file from an earlier save is removed first, so finding one later proves that closing
    // wrote it.
    engine::DataFolder::Delete(file);
    option->SLIDER_VOLUME_BGM->SetValue(80);
    // The sliders and the record count from 0 to 100, the audio manager from 0 to 1, so 80 becomes
    // 0.8.
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetBgmVolume(), 0.8f);
    option->SLIDER_VOLUME_SE->SetValue(10);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.1f);
    option->SLIDER_PULL_LENGTH->SetValue(150);
    option->BtnPullDir(true);
    EXPECT_EQ(g->GetSystemSD().mBgmVolume, 80);
    EXPECT_EQ(g->GetSystemSD().mSeVolume, 10);
    // Nothing written while open.
    EXPECT_FALSE(engine::DataFolder::Exists(file));
    Close();
    EXPECT_TRUE(engine::DataFolder::Exists(file));
    EXPECT_EQ(g->GetSystemSD().mPullLength, 150);
    EXPECT_TRUE(g->GetSystemSD().mPullReverseFlg);
}

struct NameCase {
    // What is typed into the field, and what the record holds straight afterwards.
    const char* typed;
    const char* kept;
};

TEST_F(Options, NameRulesOnEveryChangeAndTheDefaultOnClose) {
    // The limit is 16 characters, not bytes. Twenty letters lose their last four, seventeen kana
    // lose only the last although the first sixteen already take 48 bytes, and the tab, the line
    // feed and the 0x7f are dropped without counting as letters.
    const NameCase cases[] = {
        {"Kai", "Kai"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        // Sixteen characters of three bytes each: cut after the 16th, never
        // inside one.
        {"あいうえおかきくけこさしすせそたち", "あいうえおかきくけこさしすせそた"},
        {"A\tB\nC\x7f", "ABC"},
    };
    Open();
    for (const NameCase& c : cases) {
        header->OnValueChangedPlayerName(c.typed);
        EXPECT_EQ(g->GetSystemSD().mPlayerName, c.kept) << c.typed;
    }
    // An empty name is allowed while the popup is open, so that a player can clear the field and
    // type anew. The default comes in only at Close, in the language set at that moment.
    header->OnValueChangedPlayerName("");
    EXPECT_EQ(g->GetSystemSD().mPlayerName, "");
    Close();
    EXPECT_EQ(g->GetSystemSD().mPlayerName, GameConst::DEFAULT_PLAYER_NAME_ENG);
    g->SetEnglishFlg(false);
    Open();
    header->OnValueChangedPlayerName("");
    Close();
    EXPECT_EQ(g->GetSystemSD().mPlayerName, GameConst::DEFAULT_PLAYER_NAME_JPN);
}

// A collaboration word typed into the name changes the hero's headgear when
// the options close (the first equipment set is worn), and the name board
// shows the new name; another name gives the helmet back.
TEST_F(Options, ACollaborationNameChangesTheHeadgearWhenTheOptionsClose) {
    Start(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO);
    ASSERT_EQ(world->GetHeroStatus()->mEquipSetIndex, 0);
    // Returns a copy of the sprite, not a reference, so the helmet kept below stays as it was when
    // the slot changes.
    auto headgear = [&] { return *hero->LIST_EQUIP_OBJECT[UnitHero::SLOT_HELMET]->GetSprite(); };
    const engine::Sprite helmet = headgear();
    const engine::Sprite* collabo = HeroSpriteMaster::GetCollaboSprite(CollaboId::VELDRA * 2 + 1);
    ASSERT_NE(collabo, nullptr);
    Open();
    // The collaboration word is only part of the name; the rest of it does not hinder the match,
    // and the full name is what the board shows.
    header->OnValueChangedPlayerName("Stormdrake Kai");
    EXPECT_EQ(headgear().y, helmet.y) << "nothing changes while the options are open";
    Close();
    EXPECT_EQ(g->GetShareData().mCollaboId, CollaboId::VELDRA);
    EXPECT_EQ(headgear().x, collabo->x);
    EXPECT_EQ(headgear().y, collabo->y);
    EXPECT_EQ(headgear().texture, collabo->texture);
    EXPECT_EQ(world->HUD_NAME_BOARD->TXT_NAME->GetText(), "Stormdrake Kai");
    // The second round ends with a name without the word, which has to clear the collaboration id
    // as well as the sprite.
    Open();
    header->OnValueChangedPlayerName("Kai");
    Close();
    EXPECT_EQ(g->GetShareData().mCollaboId, CollaboId::ZERO);
    EXPECT_EQ(headgear().texture, helmet.texture);
    EXPECT_EQ(headgear().x, helmet.x);
    EXPECT_EQ(headgear().y, helmet.y);
}

TEST_F(Options, TypingIntoTheFieldReachesTheRecord) {
    Open();
    engine::UiTextInput* field = header->INPUT_FIELD;
    field->Focus();
    // Empties the field of the saved name, since typed text is added to what is there. Mi and ka
    // make Mika, and the backspace leaves Mik.
    field->SetText("");
    field->TypeText("Mi");
    field->TypeText("ka");
    field->Backspace();
    // Read before EndEdit, so the record follows the keys and does not wait for the end of the
    // editing.
    EXPECT_EQ(g->GetSystemSD().mPlayerName, "Mik");
    field->EndEdit();
}

TEST_F(Options, DeveloperBoardOnlyWhereAllowed) {
    DebugBoard* board = FindInScene<DebugBoard>(scene);
    if (DebugStartOption::IsDeveloperMenuAllowed()) {
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(option->DEBUG_BOARD, board);
    } else {
        // A release build without --debug has no board and no way to it.
        EXPECT_EQ(board, nullptr);
        EXPECT_EQ(option->DEBUG_BOARD, nullptr);
        EXPECT_EQ(scene.Find("BtnOpenDebugBoard"), nullptr);
        // Where the menu is not allowed, asking for debug has no effect: the flag still reads
        // false afterwards.
        g->SetDebugFlg(true);
        EXPECT_FALSE(g->IsDebug());
    }
#ifdef NDEBUG
    EXPECT_FALSE(DebugStartOption::IsDebugBuild());
#endif
}

TEST(ScreenshotBannerCaptions, FourCaptionsThenAnEmptyOneAndOver) {
    engine::Scene scene{"Banner"};
    engine::SceneObject* o = scene.CreateRoot("Banner");
    auto* banner = o->AddComponent<ScreenshotBanner>();
    // No scene builder runs in this test, so the text the banner writes to is made and attached by
    // hand.
    banner->TXT_MSG = o->CreateChild("TxtMsg")->AddComponent<engine::UiText>();
    std::vector<std::string> shown;
    // The captions go round in a cycle of five, four texts and a blank, so the sixth tap shows the
    // first again.
    for (int i = 0; i < 6; ++i) {
        banner->TapAction();
        shown.push_back(banner->TXT_MSG->GetText());
    }
    EXPECT_EQ(shown[0], "ひっぱり操作のアクションゲーム");
    EXPECT_EQ(shown[3], "様々なクエストをこなして暇潰し");
    EXPECT_EQ(shown[4], "");
    EXPECT_EQ(shown[5], shown[0]);
}

// ---- advertising ----

// An advertising network that always has an interstitial once asked for.
struct FakeAds : AdProvider {
    bool loaded = false;
    int requests = 0, shown = 0;
    void LoadBanner(bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool HasBanner() const override { return false; }
    // The advertisement is ready as soon as it is asked for, so the tests depend only on the
    // manager's counting and not on loading time.
    void RequestInterstitial() override {
        ++requests;
        loaded = true;
    }
    bool IsLoadedInterstitial() const override { return loaded; }
    // Uses up the loaded interstitial and reports it closed before returning, so the caller has
    // seen the whole showing by the time the call ends.
    void ShowInterstitial(std::function<void()> onClosed) override {
        ++shown;
        loaded = false;
        onClosed();
    }
    bool IsRewardedReady(const std::string&) const override { return true; }
    bool ShowRewarded(const std::string&, std::function<void(int)> f) override {
        f(1);
        return true;
    }
};

TEST(AdCadence, AfterALoadThreeReturnsPassAndTheFourthShows) {
    FakeAds fake;
    AdMobManager& ads = AdMobManager::Instance();
    // The manager is shared by the whole program and keeps a pointer to the provider. The earlier
    // one is put back at the end, before the fake on this stack goes away.
    AdProvider* before = ads.GetProvider();
    ads.SetProvider(&fake);
    ads.SetInterstitialThroughCount(1);
    engine::Scene scene{"Link"};
    MenuLink* link = scene.CreateRoot("MenuLink")->AddComponent<MenuLink>();
    // One return as the world makes it: show, else request.
    auto visit = [&] {
        // A failed show is followed by a request on the same visit. That happens eight times in
        // the ten visits, yet the provider sees only two requests: the link asks for nothing new
        // while an interstitial is loaded and waiting.
        const bool shown = link->ShowInterstitial();
        if (!shown) link->RequestInterstitial(GameConst::AD_INTERSTITIAL_INTERVAL);
        return shown;
    };
    std::vector<bool> seen;
    for (int i = 0; i < 10; ++i) seen.push_back(visit());
    // 1: nothing loaded, a load; 2-4 pass; 5 shows; 6 loads again; 7-9
    // pass; 10 shows.
    const std::vector<bool> want = {false, false, false, false, true, false, false, false, false, true};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(fake.shown, 2);
    EXPECT_EQ(fake.requests, 2);
    EXPECT_TRUE(ads.mInterstitialCloseFlg);
    ads.SetProvider(before);
}

TEST(AdCadence, ALoadedInterstitialAtOneShowsOnTheSecondVisit) {
    FakeAds fake;
    fake.loaded = true;
    AdMobManager& ads = AdMobManager::Instance();
    AdProvider* before = ads.GetProvider();
    ads.SetProvider(&fake);
    // With a count of 1 the first visit only lowers it to 0, even though an interstitial is ready;
    // the visit that finds 0 shows it.
    ads.SetInterstitialThroughCount(1);
    EXPECT_FALSE(ads.ShowInterstitial());
    EXPECT_EQ(ads.GetInterstitialThroughCount(), 0);
    EXPECT_TRUE(ads.ShowInterstitial());
    EXPECT_EQ(fake.shown, 1);
    ads.SetProvider(before);
}

// ---- share ----

struct ShareFake : ShareSheet {
    // What the sheet answers; false stands for a device that could not share and sends the routine
    // to the web page.
    bool ok = true;
    int calls = 0;
    std::string text, url, path;
    bool Share(const std::string& t, const std::string& u, const std::string& p) override {
        ++calls;
        text = t;
        url = u;
        path = p;
        return ok;
    }
};

// A platform held in memory: the set of names takes the place of the disk, and the counters and
// lists record what the routine asked for. The functions from Make hold the address of this
// object, so it must stay in place for as long as the routine is used, and a field changed after
// Make still takes effect.
struct SharePlatform {
    std::set<std::string> files;
    std::vector<std::string> opened;
    int requests = 0;
    ShareFake sheet;
    // Decides whether a requested screenshot appears at once or never, which gives the shortest
    // and the longest wait.
    bool writeOnRequest = false;
    ShareRoutine::Platform Make() {
        ShareRoutine::Platform p;
        p.requestScreenshot = [this](const std::string& n) {
            ++requests;
            if (writeOnRequest) files.insert(n);
        };
        p.fileExists = [this](const std::string& n) { return files.count(n) > 0; };
        p.deleteFile = [this](const std::string& n) { files.erase(n); };
        p.fullPath = [](const std::string& n) { return "/data/" + n; };
        p.sheet = &sheet;
        p.openUrl = [this](const std::string& u) {
            opened.push_back(u);
            return true;
        };
        return p;
    }
};

TEST(ShareRoutineSteps, NoSoonerThanTheFifthFrameEvenWithTheFileThere) {
    SharePlatform pf;
    pf.writeOnRequest = true;
    ShareRoutine r(pf.Make());
    ASSERT_TRUE(r.Start(true, 0));
    int frames = 0;
    while (!r.Step()) ++frames;
    // The file exists from the first frame, so only the minimum wait can have held the routine
    // back.
    EXPECT_EQ(r.GetFrameCount(), ShareRoutine::MIN_WAIT_FRAMES);
    EXPECT_EQ(pf.sheet.calls, 1);
    EXPECT_EQ(pf.sheet.text, "#Tocklark [DL]");
    EXPECT_EQ(pf.sheet.url, GameConst::APP_URL_REDIRECT_SHORT);
    EXPECT_EQ(pf.sheet.path, "/data/tocklark_ss.png");
    EXPECT_FALSE(r.IsRunning());
}

TEST(ShareRoutineSteps, AStalePictureIsDeletedAndAMissingOneSharedAtFrame120) {
    SharePlatform pf;
    pf.files.insert(ShareRoutine::SCREENSHOT_NAME); // from the last share
    ShareRoutine r(pf.Make());
    r.Start(false, 0);
    // Start removes the old picture itself. Left in place, it would count as the new one and be
    // shared in its stead.
    EXPECT_EQ(pf.files.count(ShareRoutine::SCREENSHOT_NAME), 0u);
    while (!r.Step()) {
    }
    // The picture never comes here, so the routine runs to its frame limit and then shares all the
    // same; it does not wait for ever.
    EXPECT_EQ(r.GetFrameCount(), GameConst::SS_WAIT_COUNT);
    EXPECT_EQ(pf.sheet.text, "#Tocklark #トクラーク [DL]");
}

TEST(ShareRoutineSteps, AFailedSheetOpensTheEncodedWebPage) {
    SharePlatform pf;
    pf.writeOnRequest = true;
    pf.sheet.ok = false;
    ShareRoutine r(pf.Make());
    r.Start(false, 3725);
    while (!r.Step()) {
    }
    ASSERT_EQ(pf.opened.size(), 1u);
    const std::string& u = pf.opened[0];
    // rfind with a start of 0 looks at the beginning of the string only, so this checks that the
    // address starts with the share page.
    EXPECT_EQ(u.rfind(std::string(ShareRoutine::WEB_SHARE_URL) + "?text=", 0), 0u);
    EXPECT_NE(u.find("&url=https%3A%2F%2F"), std::string::npos);
    EXPECT_NE(u.find("&hashtags=" + ShareRoutine::PercentEncode("トクラーク")), std::string::npos);
    // No raw spaces, brackets or multi-byte characters reach the address.
    for (unsigned char c : u) EXPECT_TRUE(c > 0x20 && c < 0x7f && c != '[' && c != ']') << u;
    // Encoding works byte by byte on UTF-8, so one Japanese character becomes three groups. A
    // space becomes %20, and the ampersand becomes %26, since a raw one would begin a new
    // parameter and cut the text short.
    EXPECT_EQ(ShareRoutine::PercentEncode("[暇時間] a&b"), "%5B%E6%9A%87%E6%99%82%E9%96%93%5D%20a%26b");
}

TEST(ShareRoutineSteps, ASecondStartWhileRunningIsRefused) {
    SharePlatform pf;
    ShareRoutine r(pf.Make());
    EXPECT_TRUE(r.Start(true, 0));
    // No step has been taken, so the first share is still running. The refused start must not ask
    // for a second screenshot either, which the count of 1 shows.
    EXPECT_FALSE(r.Start(true, 0));
    EXPECT_EQ(pf.requests, 1);
}

// ---- review ----

TEST_F(Options, ReviewIsAskedEvery17QuestsUntilAnswered) {
    RecordingMenus menus;
    // The world keeps a plain pointer to this local recorder, so it is taken back at the end of
    // the test, before the recorder goes away.
    world->MENUS = &menus;
    SystemSaveData& sd = g->GetSystemSD();
    sd.mReviewRequestFlg = false;
    sd.mTipsIndex = 5;
    auto backToTown = [&](int quests) {
        sd.mTotalQuestNum = quests;
        menus.reviewOpenCount = 0;
        // Enters the town anew with the given number of quests. 17 and 34 are multiples of 17 and
        // ask, 16 does not, and 51 is a multiple too but stays silent because the review has been
        // answered.
        world->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, true);
        return menus.reviewOpenCount;
    };
    EXPECT_EQ(backToTown(16), 0);
    EXPECT_EQ(backToTown(17), 1);
    EXPECT_EQ(backToTown(34), 1);
    sd.mReviewRequestFlg = true;
    EXPECT_EQ(backToTown(51), 0);
    world->MENUS = nullptr;
}

} // namespace

// The developer board's star buttons star the stages they name, and no other.
TEST(DeveloperBoardStars, EachButtonStarsTheStagesItNames) {
    struct Range {
        // Stages are counted from 1 here and both ends belong to the range, so {1, 3, 9} means
        // stages 3 to 9 of rank 1.
        int rank, from, to;
    };
    struct Case {
        const char* name;
        void (DebugBoard::*press)();
        std::vector<Range> starred;
        int exact; // stars each starred stage gets (0: any of 1 to 3)
    };
    const Case cases[] = {
        {"picture", &DebugBoard::BtnPreparePicture, {{1, 3, 9}}, 0},
        {"movie", &DebugBoard::BtnPrepareMovie, {{2, 2, 2}}, 2},
        {"test", &DebugBoard::BtnTest, {{1, 1, 20}, {2, 1, 26}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stars from the case before would count as stray ones, so each button starts from an
        // empty record.
        Global::ResetInstance();
        PlayerRecords records;
        const ScreenContext context(records);
        DebugBoard board;
        // The board is made without a scene; the context is what its buttons get handed here, and
        // the stars are then read back through Global.
        board.CONTEXT = &context;
        (board.*c.press)();
        const StarSaveData& stars = Global::Instance().GetStarSD();
        for (int rank = 0; rank <= 3; ++rank) {
            int sum = 0;
            // Looks at more ranks and stages than any button names, so that a star put one stage
            // too far or into the wrong rank is found.
            for (int no = 1; no <= 30; ++no) {
                bool named = false;
                for (const Range& r : c.starred) named = named || (r.rank == rank && no >= r.from && no <= r.to);
                const int n = stars.GetStarNum(rank, no - 1);
                sum += n;
                if (!named) EXPECT_EQ(n, 0) << "rank " << rank << " stage " << no;
                else if (c.exact) EXPECT_EQ(n, c.exact) << "rank " << rank << " stage " << no;
                else EXPECT_TRUE(n >= 1 && n <= 3) << "rank " << rank << " stage " << no << ": " << n;
            }
            // The sum is kept for the whole rank, so it would also show a star beyond the 30
            // stages looked at.
            EXPECT_EQ(stars.GetStarSum(rank), sum) << "rank " << rank;
        }
    }
    // The movie's stage is the one that opens the colosseum.
    EXPECT_EQ(GameConst::UNLOCK_COLOSSEUM_RANK, 2);
    EXPECT_EQ(GameConst::UNLOCK_COLOSSEUM_STAGE_NO, 2);
    // Leaves no stars behind for tests that run later in the same program.
    Global::ResetInstance();
}
