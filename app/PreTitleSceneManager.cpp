// SPDX-License-Identifier: MIT
#include "app/PreTitleSceneManager.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "ids/GameConst.h"
#include "services/AdMobManager.h"

// Sets touch input, frame rate and advertising up at boot, then asks for the main scene last, so
// the set-up comes before it. Without a current App no scene is loaded.
void PreTitleSceneManager::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Time::SetTargetFrameRate(60);
    AdMobManager::Instance().LoadBanner(true);
    RewardedVideo::Initialize(GameConst::REWARD_ADS_GAME_ID, false);
    if (engine::App* app = engine::App::Current()) app->LoadScene("MainScene");
}
