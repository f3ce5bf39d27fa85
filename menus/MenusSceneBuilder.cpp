// SPDX-License-Identifier: MIT
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "menus/MenuBoard.h"
#include "menus/MenuLink.h"
#include "menus/MenusScene.h"
#include "menus/PopupManager.h"
#include "menus/ScreenContext.h"
#include "ui/KinsokuText.h"

void BuildMenusScene(MenusScene& s) {
    BuildPopupScreens(s);
    BuildResultScreens(s);
    BuildEquipmentScreens(s);
    BuildCollectionScreens(s);
    BuildOptionScreens(s);
    BuildRankingScreens(s);
    BindPopupHeader(s);
    BuildMenuScreens(s);
    // The popups lie over the title, the menu board and its boards; the
    // confirmation board over everything.
    s.popups->GetObject()->SetAsLastSibling();
    BuildConfirmBoard(s);
    s.menu->CONFIRM_BOARD = s.confirm;
    WireEquipmentScreens(s);
    WireCollectionScreens(s);
    WireOptionScreens(s);
    // The world reaches the screens through one link.
    s.link = s.canvas->CreateChild("MenuLink")->AddComponent<MenuLink>();
    s.link->MENU_BOARD = s.menu;
    s.link->POPUP_MANAGER = s.popups;
    s.link->PROGRESS_LOG_INFO = s.progress;
    s.link->TIPS_BOARD = s.tips;
    s.link->REVIEW_BOARD = s.review;
    s.world->MENUS = s.link;
    // Every screen gets the language and the records it reads.
    HandScreenContext(s.canvas, s.context);
    // Japanese lines break where Japanese may break.
    if (!s.context->Eng()) KinsokuText::AttachToWrappedTexts(s.canvas);
}
