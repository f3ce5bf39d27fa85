// SPDX-License-Identifier: MIT
#pragma once
#include "app/BaseSceneManager.h"
#include "services/ShareRoutine.h"

#include <memory>

namespace engine {
class SceneObject;
}
class ConfirmBoard;
class MenuBoard;
class PopupManager;
class TitleScreen;
class WorldManager;

// The main scene's controller: forwards the frame and the once-a-second tick
// to the quest world, routes the back key (to the card on top, else the open
// popup, else the menu board) and saves on going to the background.
class MainSceneManager : public BaseSceneManager {
    ENGINE_COMPONENT(MainSceneManager)
public:
    static constexpr float TWEET_WAIT_TIME = 1.0f;

    TitleScreen* TITLE_SCREEN = nullptr;
    MenuBoard* MENU_BOARD = nullptr;
    PopupManager* POPUP_MANAGER = nullptr;
    ConfirmBoard* CONFIRM_BOARD = nullptr;
    engine::SceneObject* TOP_GROUP = nullptr;
    engine::SceneObject* BOTTOM_GROUP = nullptr;
    WorldManager* WORLD_MANAGER = nullptr;
    engine::SceneObject* RESET_MSG_BOARD = nullptr;
    // Where the cards that take the back key first are looked for (the canvas).
    engine::SceneObject* CARD_ROOT = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(TITLE_SCREEN));
        v(ENGINE_REF(MENU_BOARD));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(TOP_GROUP));
        v(ENGINE_REF(BOTTOM_GROUP));
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(RESET_MSG_BOARD));
        v(ENGINE_REF(CARD_ROOT));
    }
    void CheckAspect();
    // What the back key does: the card on top closes, else the open popup
    // goes back, else the menu board opens or closes.
    void RouteBackKey();
    void BtnAction();
    // The share button: refused (SE_NG) during the cool-down and while a
    // share routine runs.
    void BtnTweet();
    bool IsSharing() const { return mShareRoutine && mShareRoutine->IsRunning(); }
    // Where the routine takes its screenshot and shares it (tests give
    // their own).
    void SetSharePlatform(ShareRoutine::Platform platform);
    float mTweetWaitCount = 0.0f;

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;
    void SubUpdateBySec() override;
    void SubBackKeyAction() override;
    void SubOnPauseAction() override;

private:
    std::shared_ptr<ShareRoutine> mShareRoutine;
    std::shared_ptr<ShareSheet> mShareSheet;
};

// Sets the top and bottom groups for a long phone (height / width of 2 or
// more) or back to 0.
void ApplyLongPhoneAspect(engine::SceneObject* top, engine::SceneObject* bottom);
