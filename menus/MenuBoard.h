// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class BitmapFont;
class ConfirmBoard;
class HudNameBoard;
class PopupManager;
class RankingUploader;
class ScreenBinder;
class WorldManager;

// The main menu on the left of the screen. In the town it holds the buttons
// that open the popups (a few big ones for a beginner, else two pages);
// during a quest it is the pause menu with the retire button, over a dimmer.
// Opening first slides the quest display up and darkens the screen, then
// slides the buttons in from the left; closing does the reverse.
class MenuBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(MenuBoard)
public:
    MenuBoard() { SetTicked(true); }
    static constexpr float BACK_SCREEN_OPACITY = 0.78f;
    static constexpr float SCREEN_ACTION_TIME = 0.3f;
    static constexpr float HUD_INFO_HIDE_DISTANCE = 70.0f;
    static constexpr float BEGINNER_BOARD_HIDE_DISTANCE = 160.0f;
    static constexpr float MENU_BOARD_HIDE_DISTANCE = 105.0f;
    static constexpr float TOWN_PAGE_2_HIDE_DISTANCE = 65.0f;
    static constexpr float PAGE_CHANGE_TIME = 0.25f;

    WorldManager* WORLD_MANAGER = nullptr;
    PopupManager* POPUP_MANAGER = nullptr;
    ConfirmBoard* CONFIRM_BOARD = nullptr;
    HudNameBoard* HUD_NAME_BOARD = nullptr;
    RankingUploader* RANKING_UPLOADER = nullptr;
    engine::SceneObject* HUD_INFO_MOVE_GROUP = nullptr;
    engine::SceneObject* MENU_BOARD_MOVE_GROUP = nullptr;
    engine::UiImage* IMG_MENU_BACK_SCREEN = nullptr;
    BitmapFont* BF_PAUSE = nullptr;
    engine::SceneObject* BEGINNER_BTN_GROUP = nullptr;
    engine::SceneObject* TOWN_BTN_GROUP = nullptr;
    engine::SceneObject* QUEST_BTN_GROUP = nullptr;
    engine::SceneObject* TOWN_PAGE_1 = nullptr;
    engine::SceneObject* TOWN_PAGE_2 = nullptr;
    engine::UiText* IMG_TOWN_PAGE_EX_BTN_ICON = nullptr;
    // The toggle's icon while page 2 is in and while it is out.
    const char* PIC_PAGE_EX_OPEN = "▶";
    const char* PIC_PAGE_EX_CLOSE = "◀";
    // The menu toggle: a pause button in a quest, a menu button in the town.
    engine::SceneObject* BTN_OPEN_CLOSE = nullptr;
    engine::UiText* TXT_OPEN_CLOSE = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(RANKING_UPLOADER));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(HUD_NAME_BOARD));
        v(ENGINE_REF(HUD_INFO_MOVE_GROUP));
        v(ENGINE_REF(MENU_BOARD_MOVE_GROUP), "MoveGroup");
        v(ENGINE_REF(IMG_MENU_BACK_SCREEN), "BackScreen");
        v(ENGINE_REF(BF_PAUSE), "BackScreen/PauseLabel");
        v(ENGINE_REF(BEGINNER_BTN_GROUP), "MoveGroup/BeginnerGroup");
        v(ENGINE_REF(TOWN_BTN_GROUP), "MoveGroup/TownGroup");
        v(ENGINE_REF(QUEST_BTN_GROUP), "MoveGroup/QuestGroup");
        v(ENGINE_REF(TOWN_PAGE_1), "MoveGroup/TownGroup/TownPage1");
        v(ENGINE_REF(TOWN_PAGE_2), "MoveGroup/TownGroup/TownPage2");
        v(ENGINE_REF(IMG_TOWN_PAGE_EX_BTN_ICON), "MoveGroup/TownGroup/TownPage1/BtnTownPage/Icon");
        v(ENGINE_REF(BTN_OPEN_CLOSE), "BtnOpenCloseMenuBoard");
        v(ENGINE_REF(TXT_OPEN_CLOSE), "BtnOpenCloseMenuBoard/Label");
    }
    void BindScreen(const ScreenBinder& b);
    void Update(float deltaTime) override;

    void OpenMenuBoard(bool instant);
    void CloseMenuBoard(bool instant);
    bool IsOpenMenuBoard() const { return mOpenFlg; }
    void SetPauseFlg(bool flg);
    // During a quest: the board is open or still animating.
    bool IsPausing() const { return mPauseFlg && (mOpenFlg || IsScreenAction()); }
    bool IsQuestMode() const { return mPauseFlg; }
    bool IsBeginner() const { return mBeginnerFlg; }
    bool IsTownPageEx() const { return mTownPageExFlg; }
    bool IsScreenAction() const { return mScreenActionCount > 0.0f; }
    bool IsPageChange() const { return mPageChangeCount > 0.0f; }
    // The hidden position of the buttons, left of the screen.
    float GetHideDistance() const;
    void UpdateScreenActionState(float ratio);
    ConfirmBoard* GetConfirmBoard() const { return CONFIRM_BOARD; }
    // Whether the quest under the pause menu has already ended (clock at 0,
    // the hero down, the finish curtain up or the result made).
    bool IsQuestOver() const;

    void BtnOpenCloseMenuBoard();
    void BtnData();
    void BtnEquip();
    void BtnQuestSelect();
    void BtnShop();
    void BtnOption();
    void BtnCredit();
    void BtnCollection();
    void BtnRanking();
    void BtnRetire();
    void BtnClose();
    void BtnTownPage();
    void RetireProcess();

private:
    void ApplyPagePosition();
    void RefreshToggle();

    bool mOpenFlg = false;
    bool mPauseFlg = false;
    float mScreenActionCount = 0.0f;
    float mPageChangeCount = 0.0f;
    bool mBeginnerFlg = false;
    bool mTownPageExFlg = false;
    // The part of the quest display's height that this board has added.
    float mHudOffsetY = 0.0f;
};
