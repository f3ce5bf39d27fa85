// SPDX-License-Identifier: MIT
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "menus/MenuBoard.h"
#include "menus/MenuLink.h"
#include "menus/MenusScene.h"
#include "menus/PopupManager.h"
#include "menus/PopupRecords.h"
#include "save/Global.h"
#include "ui/KinsokuText.h"

namespace {
// The popups' records are the game's: read at every call, since a new game
// replaces the records while the scene stays.
class GlobalPopupRecords final : public PopupRecords {
public:
    bool IsEnglish() const override { return Global::Instance().IsEnglish(); }
    bool IsDebug() const override { return Global::Instance().IsDebug(); }
    StarSaveData& Stars() override { return Global::Instance().GetStarSD(); }
    PlayerSaveData& Player() override { return Global::Instance().GetPlayerSD(); }
    EquipmentSaveData* EquipmentBox(EquipPartId::ID part) override { return Global::Instance().GetEquipmentSD(part); }
    RecordSaveData& Record() override { return Global::Instance().GetRecordSD(); }
    ExtensionSaveData& Extensions() override { return Global::Instance().GetExtensionSD(); }
    SystemSaveData& System() override { return Global::Instance().GetSystemSD(); }
    ShareData& Share() override { return Global::Instance().GetShareData(); }
    int EquipmentDataValueBySet(int setIndex, EquipPartId::ID part) override {
        return Global::Instance().GetEquipmentDataValueBySet(setIndex, part);
    }
    void SaveAll() override { Global::Instance().SaveAllSD(); }
};
GlobalPopupRecords gPopupRecords;
} // namespace

void BuildMenusScene(MenusScene& s) {
    BuildPopupScreens(s);
    s.popups->RECORDS = &gPopupRecords;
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
    // Japanese lines break where Japanese may break.
    if (!Global::Instance().IsEnglish()) KinsokuText::AttachToWrappedTexts(s.canvas);
}
