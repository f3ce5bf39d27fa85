// SPDX-License-Identifier: MIT
// The share button of the credits, pressed as a player presses it, on the
// main scene as the game builds it: while a share runs, a second press is
// refused with the refusal sound and starts nothing; once the share has
// ended the button shares again.
#include "menus/PopupFixture.h"

#include "ids/GameConst.h"
#include "app/MainSceneManager.h"
#include "menus/CreditHeaderBoard.h"
#include "menus/PopupHeader.h"

namespace {

using namespace popuptest;

// A platform that counts what the share routine asks of it; its screenshot
// never appears, so a share runs its whole wait.
struct CountingSheet : ShareSheet {
    int shared = 0;
    bool Share(const std::string&, const std::string&, const std::string&) override {
        ++shared;
        return true;
    }
};

struct ShareButton : Popups {
    CountingSheet sheet;
    int screenshots = 0;
    MainSceneManager* mgr = nullptr;
    void SetUp() override {
        Popups::SetUp();
        engine::SceneObject* m = scene->Find("MainSceneManager");
        ASSERT_NE(m, nullptr);
        mgr = m->GetComponent<MainSceneManager>();
        ASSERT_NE(mgr, nullptr);
        ShareRoutine::Platform p;
        p.requestScreenshot = [this](const std::string&) { ++screenshots; };
        p.fileExists = [](const std::string&) { return false; };
        p.deleteFile = [](const std::string&) {};
        p.fullPath = [](const std::string& n) { return "/nowhere/" + n; };
        p.sheet = &sheet;
        p.openUrl = [](const std::string&) { return true; };
        mgr->SetSharePlatform(std::move(p));
        popups->OpenPopupCredit();
        for (int i = 0; i < 30; ++i) app->RunFrame();
    }
    void PressShare() { Tap(header->CREDIT_HEADER_BOARD->GetObject(), "BtnTweet"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame();
    }
};

TEST_F(ShareButton, RefusesAPressWhileAShareRunsAndSharesAgainOnceItEnded) {
    sound.played.clear();
    PressShare();
    EXPECT_TRUE(mgr->IsSharing());
    EXPECT_EQ(screenshots, 1);
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    // Past the button's own second of rest, the share still waiting for its
    // picture: the press is refused because a share runs.
    Frames(90);
    ASSERT_TRUE(mgr->IsSharing());
    PressShare();
    EXPECT_EQ(screenshots, 1) << "a second share started while one ran";
    EXPECT_EQ(sound.Count(SoundId::SE_NG), 1);
    EXPECT_EQ(sheet.shared, 0);
    // The share ends (shared by the picture's path) and the button works again.
    Frames(GameConst::SS_WAIT_COUNT);
    EXPECT_FALSE(mgr->IsSharing());
    EXPECT_EQ(sheet.shared, 1);
    PressShare();
    EXPECT_TRUE(mgr->IsSharing());
    EXPECT_EQ(screenshots, 2);
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 2);
}

} // namespace
