// SPDX-License-Identifier: MIT
#include "app/MainSceneManager.h"

#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/Browser.h"
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/ShareSheet.h"
#include "ids/GameConst.h"
#include "app/SaveLink.h"
#include "save/Global.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"
#include "ui/BackKeyCard.h"
#include "menus/ConfirmBoard.h"
#include "menus/MenuBoard.h"
#include "menus/PopupManager.h"
#include "ui/SwitchCurtain.h"
#include "menus/TitleScreen.h"

// Runs the main scene from its start to its share button, and holds the long-phone layout as a
// free function that the test scene's manager uses too. SubStart lays out the groups, brings up
// the town and opens the title; from then on SubUpdate drives both the world and the share
// routine. Sharing rests on one counter and one routine: BtnTweet sets them going, SubUpdate steps
// them, and either one blocks a new press. The boards and the world are used without null tests,
// so they must be wired before SubStart.
void ApplyLongPhoneAspect(engine::SceneObject* top, engine::SceneObject* bottom) {
    // The shape of the whole display: a long phone's page has bars above and
    // below the game's screen.
    float ratio =
        static_cast<float>(engine::Screen::DeviceHeight()) / static_cast<float>(engine::Screen::DeviceWidth());
    // A display of 2400 by 1080 gives 2.22 and counts as long, 1920 by 1080 gives 1.78 and does
    // not. Exactly 2.0 counts as long.
    bool longPhone = ratio >= 2.0f;
    // Changes y alone: x and z are read back and kept. A null group is passed over.
    auto place = [](engine::SceneObject* o, float y) {
        if (!o) return;
        const auto& p = o->GetLocalPosition();
        o->SetLocalPosition(p.x, y, p.z);
    };
    // The offset is set outright, not added to the present y, so calling this again does not move
    // the groups further, and a display that is no longer long goes back to 0.
    place(top, longPhone ? GameConst::LONG_PHONE_TOP : 0.0f);
    place(bottom, longPhone ? GameConst::LONG_PHONE_BOTTOM : 0.0f);
}

void MainSceneManager::CheckAspect() { ApplyLongPhoneAspect(TOP_GROUP, BOTTOM_GROUP); }

void MainSceneManager::SubStart() {
    CheckAspect();
    // The field starts as the town, before the curtain, the menu board and the title are dealt
    // with.
    WORLD_MANAGER->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, false);
    if (SwitchCurtain* curtain = WORLD_MANAGER->GetSwitchCurtain()) curtain->DoAction(0.0f, 0.5f, 1.0f);
    SaveLink::InitPowerRing(WORLD_MANAGER);
    MENU_BOARD->CloseMenuBoard(true);
    TITLE_SCREEN->OpenTitleScreen();
    // One answer drives both the access time and the notice. SetActive is called for false as
    // well, so the notice is hidden when no reset took place.
    bool reset = SaveLink::CheckScoreResetValue();
    if (reset) SaveLink::ResetLastNcmbAccessTime();
    RESET_MSG_BOARD->SetActive(reset);
}

void MainSceneManager::SubUpdate(float deltaTime) {
    WORLD_MANAGER->UpdateWorldManager(deltaTime);
    // The cool-down runs on engine::Time::DeltaTime(), while the world above gets the deltaTime
    // passed in.
    if (mTweetWaitCount > 0.0f) {
        mTweetWaitCount -= engine::Time::DeltaTime();
        // The last step usually overshoots: 0.01 left less a frame of 0.016 gives -0.006, which is
        // put back to 0.
        if (mTweetWaitCount < 0.0f) mTweetWaitCount = 0.0f;
    }
    // IsSharing also covers the time before the first share, when there is no routine to step. A
    // true result from Step drops what is left of the cool-down.
    if (IsSharing() && mShareRoutine->Step()) mTweetWaitCount = 0.0f;
}

void MainSceneManager::SubUpdateBySec() {
    WORLD_MANAGER->UpdateWorldManagerBySec();
}

void MainSceneManager::SubBackKeyAction() { RouteBackKey(); }

void MainSceneManager::RouteBackKey() {
    // A card over the screens answers first (the confirmation board, drawn
    // over everything, among them), as its close button would.
    if (BackKeyCard* card = BackKeyCard::FindTopmost(CARD_ROOT)) {
        card->CloseCardByBackKey();
    } else if (CONFIRM_BOARD->IsOpen()) {
        // Reached only when no card was found under CARD_ROOT. The key then counts as a refusal,
        // not as a yes.
        CONFIRM_BOARD->BtnCancel();
    } else if (POPUP_MANAGER->IsOpenPopup()) {
        POPUP_MANAGER->BtnBack();
    } else {
        MENU_BOARD->BtnOpenCloseMenuBoard();
    }
}

void MainSceneManager::SubOnPauseAction() { SaveLink::OnApplicationPause(); }

// Plays one of two sounds by a random draw: 0.3 gives SE_OK, while 0.5 and above give SE_NG.
void MainSceneManager::BtnAction() {
    AudioManager::Instance().PlayOneShotSe(RandomManager::Instance().GetRand() < 0.5f ? SoundId::SE_OK
                                                                                       : SoundId::SE_NG);
}

// Replaces the whole routine, so the state of a running share is dropped with the old one. A
// routine set before the first press of the share button is kept, as BtnTweet builds one only when
// there is none.
void MainSceneManager::SetSharePlatform(ShareRoutine::Platform platform) {
    mShareRoutine = std::make_shared<ShareRoutine>(std::move(platform));
}

void MainSceneManager::BtnTweet() {
    AudioManager& audio = AudioManager::Instance();
    if (mTweetWaitCount > 0.0f || IsSharing()) {
        audio.PlayOneShotSe(SoundId::SE_NG);
        return;
    }
    if (!mShareRoutine) {
        // The platform's share sheet (the desktop's pictures folder and
        // clipboard, or the browser's), the web share page when that fails.
        std::shared_ptr<ShareSheet> sheet = engine::MakePlatformShareSheet();
        // The platform below gets a bare pointer to the sheet, so this member is what keeps the
        // sheet alive once the local pointer is gone.
        mShareSheet = sheet;
        ShareRoutine::Platform p;
        // The name is relative to the data folder, and the other file callbacks resolve it there
        // too, so they reach the file written here. A failure is only logged, since the callback
        // returns nothing; fileExists is where it can show.
        p.requestScreenshot = [](const std::string& name) {
            if (engine::App* app = engine::App::Current())
                if (!app->SaveScreenshot(engine::DataFolder::FullPath(name)))
                    engine::DebugLog::Write("share: the screenshot could not be written");
        };
        p.fileExists = [](const std::string& name) { return engine::DataFolder::Exists(name); };
        p.deleteFile = [](const std::string& name) { engine::DataFolder::Delete(name); };
        p.fullPath = [](const std::string& name) { return engine::DataFolder::FullPath(name); };
        p.sheet = sheet.get();
        p.openUrl = [](const std::string& url) { return engine::Browser::OpenUrl(url); };
        SetSharePlatform(std::move(p));
    }
    // Set before the routine starts, so a quick second press is refused even if the routine ends
    // at once, unless Step has cleared the counter.
    mTweetWaitCount = TWEET_WAIT_TIME;
    audio.PlayOneShotSe(SoundId::SE_OK);
    Global& g = Global::Instance();
    // Language and play time are read anew for each share, though the routine itself is reused.
    mShareRoutine->Start(g.IsEnglish(), g.GetSystemSD().mTotalPlayTime);
}
