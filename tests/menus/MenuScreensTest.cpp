// SPDX-License-Identifier: MIT
// The title, the main menu board with its town and pause sets, the tips and
// the review board, driven through the buttons' own entry points in the
// main scene built headless.
#include "battle/FinishCurtain.h"
#include "battle/PowerRing.h"
#include "battle/TestWorld.h"
#include "engine/Ui.h"
#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "app/SaveLink.h"
#include "menus/CollectionTextMaster.h"
#include "menus/MenuBoard.h"
#include "menus/RankingAccess.h"
#include "menus/ReviewBoard.h"
#include "menus/TipsBoard.h"
#include "menus/TitleScreen.h"
#include "save/Global.h"
#include "save/SystemSaveData.h"
#include "ui/BitmapFont.h"

#include <gtest/gtest.h>

namespace {
// Fixture for the menu tests: it builds the main scene through World::SetUp and looks the boards
// up by their place in the canvas. Time moves only when a test moves it: Tick runs the title and
// the menu board, Tap moves the engine clock, and Step runs the world. A test that needs two of
// these to advance has to call both.
struct Menus : testworld::World {
    engine::SceneObject* canvas = nullptr;
    MenuBoard* board = nullptr;
    TitleScreen* title = nullptr;
    TipsBoard* tips = nullptr;
    ReviewBoard* review = nullptr;

    void SetUp() override {
        // Each test starts from an empty save.
        Global::ResetInstance();
        // The tips text is held outside Global, so resetting Global alone would leave the lines an
        // earlier test loaded.
        CollectionTextMaster::Reset();
        World::SetUp();
        canvas = scene.Find("Canvas");
        board = canvas->FindChild("BottomGroup/MenuBoard")->GetComponent<MenuBoard>();
        title = canvas->FindChild("TitleScreen")->GetComponent<TitleScreen>();
        tips = canvas->FindChild("TipsBoard")->GetComponent<TipsBoard>();
        review = canvas->FindChild("ReviewBoard")->GetComponent<ReviewBoard>();
        // Past the title, which the scene opens over the town.
        title->CloseTitleScreen(true);
        // The quick close takes 0.25 seconds, so one update of 0.3 ends the fade and the tests
        // start with the title gone.
        title->Update(0.3f);
    }
    // The star record counts stages from 0, so index 1 of rank 1 is stage two, the stage that
    // decides between the beginner set and the town set.
    void SetStageTwoStars(int stars) { Global::Instance().GetStarSD().UpdateStarNum(1, 1, stars); }
    // Stars go in before SetPauseFlg, after which the tests find the matching button set shown.
    // For a beginner nothing is written, so this relies on the empty save made in SetUp.
    void Town(bool beginner) {
        if (!beginner) SetStageTwoStars(1);
        board->SetPauseFlg(false);
    }
    // Presses a button of the menu board as a tap would; a moment passes
    // first so that the same sound twice is heard twice.
    void Tap(const std::string& path) {
        engine::Time::Advance(1.0f);
        canvas->FindChild("BottomGroup/MenuBoard/" + path)->GetComponent<engine::UiButton>()->Press();
    }
    // Moves the title and then the board by the same step. A single large dt lands at a chosen
    // point of an animation, which is how the tests below read half-way positions.
    void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            title->Update(dt);
            board->Update(dt);
        }
    }
    // Slide position of the whole board: 0 when open, negative when hidden (-105 for the town and
    // quest sets, -160 for the beginner's).
    float BoardX() const { return board->MENU_BOARD_MOVE_GROUP->GetLocalPosition().x; }
    // Offset of the second town page: 0 when tucked in, 65 when fully out.
    float Page2X() const { return board->TOWN_PAGE_2->GetLocalPosition().x; }
    // Pulls the sling straight down by the given multiple of the ring's scaled radius and does not
    // let go. The pull stays held after the call, so later ticks still see it until another input
    // replaces it.
    void Charge(float ratio) {
        PowerRing* ring = world->POWER_RING;
        ring->InputStart({0, 0});
        ring->InputMove({0, -ring->GetRadius() * ring->GetRadiusRatio() * ratio});
    }
    int Hp() const { return world->GetHeroStatus()->mNowHp; }
};

// ---- Title ----

// The quest display (name, life, clock) lies hidden while the title shows,
// and comes back once the title has faded.
TEST_F(Menus, TheQuestDisplayIsHiddenWhileTheTitleShows) {
    engine::SceneObject* hud = canvas->FindChild("TopGroup");
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsActiveSelf()) << "past the title";
    title->OpenTitleScreen();
    EXPECT_FALSE(hud->IsActiveSelf());
    title->CloseTitleScreen(false);
    // Half of the one second fade is over here; the 0.6 that follows brings the total to 1.1 and
    // ends it.
    Tick(0.5f);
    EXPECT_FALSE(hud->IsActiveSelf()) << "still fading";
    Tick(0.6f);
    EXPECT_FALSE(title->IsOpen());
    EXPECT_TRUE(hud->IsActiveSelf());
}

TEST_F(Menus, ChargedSlingFadesTheTitleOverOneSecondThenOpensTheMenu) {
    Town(false);
    // The board has to be shut first, because the end of this test shows that the finished fade is
    // what opens it.
    board->CloseMenuBoard(true);
    title->OpenTitleScreen();
    Charge(0.6f);
    Tick(0.1f);
    EXPECT_FALSE(title->IsFading()) << "a light pull keeps the title";
    Charge(1.6f);
    ASSERT_GT(world->POWER_RING->GetInputPower(), 0.5f);
    Tick(0.1f);
    ASSERT_TRUE(title->IsFading());
    EXPECT_FLOAT_EQ(title->GetCloseTimeMax(), 1.0f);
    // The tick that noticed the pull only started the fade and used up none of it. These 0.5
    // seconds therefore leave exactly half of the second, and the logo stands at an alpha of 0.5.
    Tick(0.5f);
    EXPECT_NEAR(title->TXT_LOGO->GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(title->IMG_SWIPE_BAR->GetColor().a, 0.25f, 1e-4f);
    EXPECT_FALSE(board->IsOpenMenuBoard());
    Tick(0.6f);
    EXPECT_FALSE(title->IsOpen());
    EXPECT_FALSE(title->GetObject()->IsActiveSelf());
    EXPECT_TRUE(board->IsOpenMenuBoard());
}

TEST_F(Menus, OpenMenuFadesTheTitleQuicklyAndAFadeIsNeverRestarted) {
    Town(false);
    board->CloseMenuBoard(true);
    title->OpenTitleScreen();
    Tap("BtnOpenCloseMenuBoard");
    Tick(0.01f);
    ASSERT_TRUE(title->IsFading());
    EXPECT_FLOAT_EQ(title->GetCloseTimeMax(), 0.25f);
    // The remaining time is kept so that the next step can prove the fade ran on. A strong pull
    // and a plain close would both ask for the one second fade, yet the maximum stays 0.25 and the
    // time left keeps falling.
    float left = title->GetCloseTimeNow();
    Charge(2.0f);
    title->CloseTitleScreen(false);
    Tick(0.01f);
    EXPECT_FLOAT_EQ(title->GetCloseTimeMax(), 0.25f);
    EXPECT_LT(title->GetCloseTimeNow(), left);

    // A slow fade already running is not cut short by the opened menu.
    title->OpenTitleScreen();
    // The pull of Charge(2.0f) is still held. With the board shut, one tick is enough to start the
    // slow fade without a new pull.
    board->CloseMenuBoard(true);
    Tick(0.01f);
    ASSERT_FLOAT_EQ(title->GetCloseTimeMax(), 1.0f);
    board->OpenMenuBoard(true);
    // Longer than the quick fade of 0.25 seconds, so a title that is still open shows that the
    // slow fade was kept.
    Tick(0.3f);
    EXPECT_FLOAT_EQ(title->GetCloseTimeMax(), 1.0f);
    EXPECT_TRUE(title->IsOpen());
}

// The phase counts down from 5 and the expected places fit 64 * sin(2 * pi * phase / 5). Phase
// 3.75 is three quarters of a turn and gives -64; phase 1.25 is one quarter and gives +64. The
// last step goes from 1.25 to -0.25, and the count restarts at the full 5 without carrying the
// remainder over.
TEST_F(Menus, FingerHintSwingsWithTheFiveSecondPhase) {
    Town(false);
    board->CloseMenuBoard(true);
    title->OpenTitleScreen();
    engine::SceneObject* finger = title->IMG_FINGER->GetObject();
    Tick(1.25f); // phase 3.75: a quarter turn before the end
    EXPECT_NEAR(finger->GetLocalPosition().x, -64.0f, 1e-3f);
    Tick(2.5f); // phase 1.25
    EXPECT_NEAR(finger->GetLocalPosition().x, 64.0f, 1e-3f);
    Tick(1.5f); // below 0: starts over at 5
    EXPECT_FLOAT_EQ(title->GetActionCount(), TitleScreen::ACTION_INTERVAL);
}

// The counterpart of the charged sling test: there the end of the fade opens the town menu, here a
// quest is running with the pause set chosen, and an opened board would stop the quest as soon as
// it began.
TEST_F(Menus, TitleFadingIntoAQuestDoesNotPauseIt) {
    Start(1, 1);
    board->SetPauseFlg(true);
    board->CloseMenuBoard(true);
    title->OpenTitleScreen();
    title->CloseTitleScreen(true);
    Tick(0.3f);
    EXPECT_FALSE(title->IsOpen());
    EXPECT_FALSE(board->IsOpenMenuBoard());
}

// ---- Layout ----

struct LayoutCase {
    int stars;
    bool beginner;
    // The x at which the closed board rests; it depends on which button set is showing.
    float hide;
};

TEST_F(Menus, BeginnerUntilStageTwoHasAStarThenTheTownSet) {
    for (LayoutCase c : {LayoutCase{0, true, -160.0f}, LayoutCase{2, false, -105.0f}}) {
        SCOPED_TRACE(c.stars);
        SetStageTwoStars(c.stars);
        // Called again after the stars change, so the checks below see the button set chosen from
        // the new record.
        board->SetPauseFlg(false);
        EXPECT_EQ(board->IsBeginner(), c.beginner);
        EXPECT_EQ(board->BEGINNER_BTN_GROUP->IsActiveSelf(), c.beginner);
        EXPECT_EQ(board->TOWN_BTN_GROUP->IsActiveSelf(), !c.beginner);
        EXPECT_FALSE(board->QUEST_BTN_GROUP->IsActiveSelf());
        // With true the board jumps to its end position, so the x can be read without a tick.
        board->CloseMenuBoard(true);
        EXPECT_FLOAT_EQ(BoardX(), c.hide);
        board->OpenMenuBoard(true);
        EXPECT_FLOAT_EQ(BoardX(), 0.0f);
    }
    // The quest set replaces the town groups whatever the stars say; stage two still has its two
    // stars here.
    board->SetPauseFlg(true);
    EXPECT_TRUE(board->QUEST_BTN_GROUP->IsActiveSelf());
    EXPECT_FALSE(board->TOWN_BTN_GROUP->IsActiveSelf());
    EXPECT_FALSE(board->BEGINNER_BTN_GROUP->IsActiveSelf());
}

TEST_F(Menus, OpeningSlidesTheDisplayFirstThenTheButtons) {
    Start(1, 1);
    SetStageTwoStars(1);
    board->SetPauseFlg(true);
    board->CloseMenuBoard(true);
    // The display's resting height is measured while the board is closed, and the later checks are
    // offsets from it.
    const float hudY = board->HUD_INFO_MOVE_GROUP->GetLocalPosition().y;
    Tap("BtnOpenCloseMenuBoard");
    ASSERT_TRUE(board->IsScreenAction());
    EXPECT_TRUE(board->IMG_MENU_BACK_SCREEN->GetObject()->IsActiveSelf());
    // The slide lasts 0.3 seconds and r runs from 1 to 0. While r falls from 1 to 0.5 only the
    // display moves, by 70 in all. At 0.75 it is half way, at 35, and the buttons have not left
    // -105.
    Tick(0.075f); // r = 0.75
    EXPECT_FLOAT_EQ(BoardX(), -105.0f);
    EXPECT_NEAR(board->IMG_MENU_BACK_SCREEN->GetColor().a, 0.39f, 1e-4f);
    EXPECT_NEAR(board->HUD_INFO_MOVE_GROUP->GetLocalPosition().y - hudY, 35.0f, 1e-3f);
    // Now 0.225 seconds in. The second half of the slide belongs to the buttons: r = 0.25 is the
    // middle of it, so they stand at -52.5, half of -105. The game already counts as paused
    // although the slide is not over.
    Tick(0.15f); // r = 0.25
    EXPECT_NEAR(BoardX(), -52.5f, 1e-3f);
    EXPECT_NEAR(board->BF_PAUSE->GetObject()->GetLocalScale().y, 0.5f, 1e-4f);
    EXPECT_TRUE(board->IsPausing());
    Tick(0.1f);
    EXPECT_FLOAT_EQ(BoardX(), 0.0f);
    EXPECT_NEAR(board->HUD_INFO_MOVE_GROUP->GetLocalPosition().y - hudY, 70.0f, 1e-3f);

    board->CloseMenuBoard(false);
    Tick(0.4f);
    EXPECT_FLOAT_EQ(BoardX(), -105.0f);
    EXPECT_NEAR(board->HUD_INFO_MOVE_GROUP->GetLocalPosition().y, hudY, 1e-3f);
    EXPECT_FALSE(board->IMG_MENU_BACK_SCREEN->GetObject()->IsActiveSelf());
    EXPECT_FALSE(board->IsPausing());
}

// ---- Buttons ----

TEST_F(Menus, WhileSlidingOnlyToggleCreditAndPageAct) {
    Town(false);
    board->CloseMenuBoard(true);
    // Starts the slide and leaves it there: Tap moves the engine clock but does not update the
    // board, so all the presses in the loop fall inside the same slide.
    board->OpenMenuBoard(false);
    for (const char* b : {"MoveGroup/TownGroup/TownPage1/BtnQuestSelect", "MoveGroup/TownGroup/TownPage1/BtnEquip",
                          "MoveGroup/TownGroup/TownPage1/BtnShop", "MoveGroup/TownGroup/TownPage1/BtnData",
                          "MoveGroup/TownGroup/TownPage2/BtnCollection", "MoveGroup/TownGroup/TownPage2/BtnRanking",
                          "MoveGroup/TownGroup/TownPage2/BtnOption"}) {
        Tap(b);
        // Silence is the sign that the press was refused, since these buttons play a sound when
        // they act.
        EXPECT_EQ(sound.played.size(), 0u) << b;
    }
    Tap("MoveGroup/TownGroup/TownPage2/BtnCredit");
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    Tap("MoveGroup/TownGroup/TownPage1/BtnTownPage");
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 2);
    EXPECT_TRUE(board->IsTownPageEx());
    // The toggle is heard but the opening goes on.
    board->BTN_OPEN_CLOSE->SetActive(true);
    Tap("BtnOpenCloseMenuBoard");
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);
    // Just over the 0.3 seconds of the slide. Had the toggle turned the board round, it would be
    // closed or closing by now.
    Tick(0.35f);
    EXPECT_TRUE(board->IsOpenMenuBoard());
    EXPECT_FLOAT_EQ(BoardX(), 0.0f);

    // At rest every button answers.
    sound.played.clear();
    Tap("MoveGroup/TownGroup/TownPage1/BtnEquip");
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
}

TEST_F(Menus, PageTwoSlidesOutAndBackWithItsIcon) {
    Town(false);
    board->OpenMenuBoard(true);
    Tap("MoveGroup/TownGroup/TownPage1/BtnTownPage");
    // Half of the page's 0.25 second slide, so it stands at 32.5 of its 65.
    Tick(0.125f);
    EXPECT_NEAR(Page2X(), 32.5f, 1e-3f);
    Tap("MoveGroup/TownGroup/TownPage1/BtnTownPage"); // ignored mid-slide
    EXPECT_TRUE(board->IsTownPageEx());
    Tick(0.2f);
    EXPECT_FLOAT_EQ(Page2X(), 65.0f);
    EXPECT_EQ(board->IMG_TOWN_PAGE_EX_BTN_ICON->GetText(), board->PIC_PAGE_EX_CLOSE);
    // Closing the board pulls page 2 back in.
    board->CloseMenuBoard(true);
    // The board itself shut at once, but the page gets ticks enough for its own way back from 65
    // to 0.
    Tick(0.3f);
    EXPECT_FALSE(board->IsTownPageEx());
    EXPECT_FLOAT_EQ(Page2X(), 0.0f);
    EXPECT_EQ(board->IMG_TOWN_PAGE_EX_BTN_ICON->GetText(), board->PIC_PAGE_EX_OPEN);
}

// ---- Retire and the end of a quest ----

TEST_F(Menus, RetireEndsTheQuestAtOnceWithLifeZero) {
    Start(1, 1);
    board->SetPauseFlg(true);
    board->CloseMenuBoard(true);
    Tap("BtnOpenCloseMenuBoard");
    Tick(0.4f);
    ASSERT_TRUE(board->IsOpenMenuBoard());
    Tap("MoveGroup/QuestGroup/BtnRetire");
    // One sound came from the tap that opened the menu and one from the retire button.
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 2);
    EXPECT_FALSE(board->IsOpenMenuBoard());
    EXPECT_FALSE(board->IsScreenAction());
    // Retiring leaves -1 as a mark in the life value. The next world step turns it into 0 and
    // finishes the quest, so code that reads the life between the two can meet a negative number.
    EXPECT_EQ(Hp(), -1);
    Step(1.0f / 60.0f);
    EXPECT_EQ(Hp(), 0);
    EXPECT_TRUE(world->IsFinished());
    EXPECT_FLOAT_EQ(world->mDeathSlowCount, 0.0f) << "no dying slow-down";
}

TEST_F(Menus, NoPauseMenuOnceTheQuestHasEnded) {
    struct Case {
        const char* name;
        // Puts the world into one of the states that count as ended. It writes the fields
        // directly, so the quest need not be played to that point.
        std::function<void(Menus&)> end;
    };
    const Case cases[] = {
        {"clock at zero", [](Menus& m) { m.world->mQuestTimer = 0.0f; }},
        {"finish curtain up", [](Menus& m) { m.world->FINISH_CURTAIN->OpenCurtain(); }},
        {"hero falling", [](Menus& m) { m.world->mDeathSlowCount = 2.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, 1);
        board->SetPauseFlg(true);
        board->CloseMenuBoard(true);
        int hp = Hp();
        c.end(*this);
        // The refusal is checked at three entries: the button, which answers with the NG sound,
        // then OpenMenuBoard and RetireProcess called directly, past any check the button makes.
        Tap("BtnOpenCloseMenuBoard");
        EXPECT_EQ(sound.Count(SoundId::SE_NG), 1);
        board->OpenMenuBoard(true);
        EXPECT_FALSE(board->IsOpenMenuBoard());
        EXPECT_FALSE(board->IsPausing());
        board->RetireProcess();
        EXPECT_EQ(Hp(), hp) << "a won quest is never retired";
        // The cases share one scene, so the curtain and the recorded sounds are cleared by hand
        // before the next Start.
        world->FINISH_CURTAIN->GetObject()->SetActive(false);
        sound.played.clear();
    }
}

// ---- Ranking ----

TEST(RankingAccessTest, UploadsWhenTheIntervalHasPassed) {
    struct Case {
        const char* name;
        int last, now, sent, score;
        bool debug, upload, useCache;
    };
    // Both limits are strict. With the last access at 100, a clock of 100 + s is exactly the
    // interval and too soon, while 101 + s is one past it and uploads. A changed score needs the
    // short interval and an unchanged one the long; debug uploads with no time passed. The cache
    // is used only for a changed score that must wait.
    const int s = GameConst::NCMB_ACCESS_INTERVAL_SHORT, l = GameConst::NCMB_ACCESS_INTERVAL_LONG;
    const Case cases[] = {
        {"never sent", 0, 50, 0, 10, false, true, false},
        {"changed, short interval passed", 100, 101 + s, 5, 10, false, true, false},
        {"changed, too soon", 100, 100 + s, 5, 10, false, false, true},
        {"same, short interval is not enough", 100, 101 + s, 10, 10, false, false, false},
        {"same, long interval passed", 100, 101 + l, 10, 10, false, true, false},
        {"debug", 100, 100, 10, 10, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemSaveData ssd;
        ssd.mLastNcmbAccessTime = c.last;
        // The clock compared with the last access is the total play time, so the intervals do not
        // run while the game is closed.
        ssd.mTotalPlayTime = c.now;
        ssd.mSentScore = c.sent;
        RankingAccess a = RankingAccess::Decide(ssd, c.score, c.debug);
        EXPECT_EQ(a.upload, c.upload);
        EXPECT_EQ(a.useCache, c.useCache);
    }
}

// Records the scores it is given in place of sending them, so the test can count uploads without a
// network.
struct CountingUploader : RankingUploader {
    std::vector<int> sent;
    void UploadMyRankData(int score) override { sent.push_back(score); }
};

TEST_F(Menus, RankingButtonSendsAtMostOncePerInterval) {
    Town(false);
    board->OpenMenuBoard(true);
    CountingUploader uploader;
    // The board keeps a plain pointer to this local object, so no ranking press may come after the
    // test body ends.
    board->RANKING_UPLOADER = &uploader;
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    ssd.mTotalPlayTime = 5000;
    Tap("MoveGroup/TownGroup/TownPage2/BtnRanking");
    ASSERT_EQ(uploader.sent.size(), 1u);
    EXPECT_EQ(uploader.sent[0], Global::Instance().CreateRankingScore());
    EXPECT_EQ(ssd.mLastNcmbAccessTime, 5000);
    // Ten later with the score unchanged: the press is still heard, but nothing is sent and the
    // access time stays at 5000, so a refused press does not push the next upload back.
    ssd.mTotalPlayTime = 5010;
    Tap("MoveGroup/TownGroup/TownPage2/BtnRanking");
    EXPECT_EQ(uploader.sent.size(), 1u);
    EXPECT_EQ(ssd.mLastNcmbAccessTime, 5000);
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 2);
}

// ---- Tips ----

TEST_F(Menus, TipsComeInOrderThenAtRandomWithTheNextButton) {
    const bool eng = Global::Instance().IsEnglish();
    const std::string head = std::string(eng ? "[Tips]" : "【ヒント】") + "\r\n";
    Global::Instance().GetSystemSD().mTipsIndex = 0;
    // The number of tips is found by asking until an empty text comes back, so the test follows
    // the text file as it grows. The minimum of 12 makes a file that failed to load fail here.
    int count = 0;
    while (!CollectionTextMaster::GetTipsText(count, eng).empty()) ++count;
    ASSERT_GE(count, 12);
    for (int i = 0; i < count; ++i) {
        // An index of -1 asks for the next tip in order and moves the saved count on by one; the
        // next button stays hidden until all have been seen.
        tips->OpenTipsBoard(-1);
        EXPECT_EQ(tips->TXT_INFO->GetText(), head + CollectionTextMaster::GetTipsText(i, eng));
        EXPECT_FALSE(tips->BTN_NEXT->IsActiveSelf());
    }
    EXPECT_EQ(Global::Instance().GetSystemSD().mTipsIndex, count);
    tips->OpenTipsBoard(-1);
    EXPECT_TRUE(tips->BTN_NEXT->IsActiveSelf());
    EXPECT_GE(tips->GetTipsIndex(), 0);
    EXPECT_LT(tips->GetTipsIndex(), count);
    EXPECT_EQ(Global::Instance().GetSystemSD().mTipsIndex, count) << "the random tips leave the count alone";

    // An index of 0 or more opens that very tip, which puts the board on the last one to try the
    // wrap.
    tips->OpenTipsBoard(count - 1);
    canvas->FindChild("TipsBoard/Board/BtnNext")->GetComponent<engine::UiButton>()->Press();
    EXPECT_EQ(tips->GetTipsIndex(), 0) << "after the last comes the first";
    EXPECT_EQ(tips->TXT_INFO->GetText(), head + CollectionTextMaster::GetTipsText(0, eng));
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    tips->CloseTipsBoard();
    EXPECT_FALSE(tips->GetObject()->IsActiveSelf());
}

TEST(CollectionTextTest, LinesSplitAtLineEndsKeepingEmptyOnes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CollectionTextMaster::SplitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    // A line end at the close of the text adds no empty line, unlike a blank line in the middle,
    // which is kept so that the line numbers hold.
    EXPECT_EQ(CollectionTextMaster::SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(CollectionTextMaster::SplitLines(""), V{});
}

TEST(CollectionTextTest, BothLanguagesHaveTheSameTipsAndSwitchingReloads) {
    CollectionTextMaster::Reset();
    // This test has no world fixture to set up the assets, so it points the loader at them itself.
    testworld::UseTestAssets();
    std::string en = CollectionTextMaster::GetTipsText(0, true);
    std::string ja = CollectionTextMaster::GetTipsText(0, false);
    EXPECT_FALSE(en.empty());
    EXPECT_NE(en, ja);
    int jaCount = CollectionTextMaster::GetLineCount();
    CollectionTextMaster::LoadText(CollectionTextMaster::KIND::TIPS, true);
    EXPECT_EQ(CollectionTextMaster::GetLineCount(), jaCount);
    // An index outside the lines gives an empty text and not a failure; the counting loop of the
    // tips test ends on this.
    EXPECT_EQ(CollectionTextMaster::GetText(-1), "");
    EXPECT_EQ(CollectionTextMaster::GetText(jaCount), "");
}

// ---- Review ----

TEST_F(Menus, ReviewAnswersAreRememberedButLaterIsNot) {
    std::vector<std::string> opened;
    // Replaces the call that would open a browser and keeps the address for the checks.
    review->OPEN_URL = [&](const std::string& url) { opened.push_back(url); };
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    auto press = [&](const char* b) {
        engine::Time::Advance(1.0f);
        canvas->FindChild(std::string("ReviewBoard/Board/") + b)->GetComponent<engine::UiButton>()->Press();
    };
    review->OpenReviewBoard();
    press("BtnReviewCancel");
    EXPECT_FALSE(review->IsOpen());
    EXPECT_FALSE(ssd.mReviewRequestFlg);
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);

    review->OpenReviewBoard();
    press("BtnReviewNo");
    EXPECT_FALSE(review->IsOpen());
    EXPECT_TRUE(ssd.mReviewRequestFlg);
    EXPECT_TRUE(opened.empty());

    // The answer No has set the flag, so it is cleared to show that Yes sets it as well.
    ssd.mReviewRequestFlg = false;
    review->OpenReviewBoard();
    press("BtnReviewYes");
    EXPECT_TRUE(ssd.mReviewRequestFlg);
    EXPECT_EQ(opened, std::vector<std::string>{GameConst::APP_URL});
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
}

// ---- Closing the game ----

TEST_F(Menus, ClosingTheGameWritesTheRecords) {
    Global::Instance().GetSystemSD().mTipsIndex = 7;
    SaveLink::OnApplicationQuit();
    // Drops the records held in memory, so the 7 read back can only have come from what the quit
    // wrote.
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetSystemSD().mTipsIndex, 7);
}
} // namespace
