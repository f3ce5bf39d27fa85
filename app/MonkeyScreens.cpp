// SPDX-License-Identifier: MIT
#include "app/MonkeyScreens.h"

#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "app/MainSceneManager.h"
#include "menus/BasePopup.h"
#include "menus/CreateDetailBoard.h"
#include "menus/EquipSetDetailBoard.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/MenuBoard.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "menus/PopupRankingList.h"
#include "menus/StageSelectDetailBoard.h"
#include "menus/TitleScreen.h"
#include "menus/UpgradeDetailBoard.h"
#include "ui/ScreenBinder.h"

#include <typeinfo>

namespace {
// Reads the live scene to tell which screens are up and whether a quest is being played. Both
// questions start from FindMain, which gives null when the scene has no main manager, as in the
// boot scene; the set is then empty and the quest answer false. Nothing is stored between calls,
// so the answers hold for the moment of asking.
MainSceneManager* FindMain(engine::App& app) {
    engine::Scene* scene = app.GetScene();
    engine::SceneObject* o = scene ? scene->Find("MainSceneManager") : nullptr;
    return o ? o->GetComponent<MainSceneManager>() : nullptr;
}

// Asks for activity in the hierarchy, so a board left on under a hidden parent does not count as
// shown. Null counts as not shown.
template <class Board>
bool Shown(const Board* b) {
    return b && b->GetObject()->IsActiveInHierarchy();
}
} // namespace

std::set<std::string> CurrentScreens(engine::App& app) {
    std::set<std::string> out;
    MainSceneManager* main = FindMain(app);
    if (!main) return out;
    if (main->TITLE_SCREEN->IsOpen()) out.insert("title");
    if (const MenuBoard* menu = main->MENU_BOARD; menu && menu->IsOpenMenuBoard())
        out.insert(menu->IsBeginner() ? "menu-beginner" : menu->IsTownPageEx() ? "menu-town-page2" : "menu-town");
    // Outside the town exactly one of the two names is added, so a finished quest is no longer
    // listed as "quest".
    if (const WorldManager* w = main->WORLD_MANAGER; w && w->mStageType != WorldManager::TOWN)
        out.insert(w->IsFinished() ? "result" : "quest");
    if (const PopupManager* popups = main->POPUP_MANAGER) {
        if (const BasePopup* popup = popups->GetCurrentPopup()) {
            // The ranking list has a name of its own. For the others typeid looks at the object
            // behind the pointer, so the name is that of the actual class, not of BasePopup.
            if (dynamic_cast<const PopupRankingList*>(popup)) out.insert("ranking");
            else out.insert("popup:" + ScreenBinder::TypeName(typeid(*popup)));
        }
        // Tested apart from the popup above, so a board adds its name to the popup's instead of
        // replacing it.
        if (const PopupGeneralButtonList* list = popups->POPUP_GENERAL_BTN_LIST) {
            if (Shown(list->EQUIP_SET_DETAIL_BOARD)) out.insert("equipment-board:set");
            if (Shown(list->EQUIPMENT_DETAIL_BOARD)) out.insert("equipment-board:piece");
            if (Shown(list->CREATE_DETAIL_BOARD)) out.insert("equipment-board:create");
            if (Shown(list->UPGRADE_DETAIL_BOARD)) out.insert("equipment-board:upgrade");
            if (Shown(list->STAGE_SELECT_DETAIL_BOARD)) out.insert("stage-board");
        }
    }
    return out;
}

bool IsQuestInPlay(engine::App& app) {
    MainSceneManager* main = FindMain(app);
    const WorldManager* w = main ? main->WORLD_MANAGER : nullptr;
    // A missing manager or world answers false before the stage is looked at.
    return w && w->mStageType != WorldManager::TOWN && !w->IsFinished() && !w->IsPause();
}
