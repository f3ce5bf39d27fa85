// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/EquipmentBoardText.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
}
class ConfirmBoard;
class NewEquipScreen;
class PopupGeneralButton;
class PopupRoutes;

// The board under an upgrade row: the owned piece after the upgrade (one
// level more, or evolved into another piece at the same level), its price
// and materials, and upgrading it alone or upgrading and wearing it.
class UpgradeDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(UpgradeDetailBoard)
public:
    static constexpr float BOARD_HEIGHT = 104.0f;

    ConfirmBoard* CONFIRM_BOARD = nullptr;
    NewEquipScreen* NEW_EQUIP_SCREEN = nullptr;
    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::SceneObject* UPGRADE_BUTTONS = nullptr;
    CraftBoardParts PARTS;

    // Parts by path from the board's object: those of CraftBoardParts,
    // "UpgradeButtons", "UpgradeButtons/BtnUpgradeProcess" (upgrade),
    // "UpgradeButtons/BtnUpgradeAndEquip".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(NEW_EQUIP_SCREEN));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(UPGRADE_BUTTONS), "UpgradeButtons");
        PARTS.References(v);
        v.Optional(ENGINE_REF(mTargetBtn)); // the row the board is open under, none while closed
    }

    void OpenCloseUpgradeDetailBoard(PopupGeneralButton* targetBtn, int equipmentIndex);
    PopupGeneralButton* GetTargetBtn() const { return mTargetBtn; }
    int GetUpgradePrice() const { return mUpgradePrice; }
    bool IsEnableUpgrade() const { return mEnableUpgradeFlg; }
    void BtnUpgrade() { BtnUpgradeProcess(false); }
    void BtnUpgradeAndEquip() { BtnUpgradeProcess(true); }
    void BtnUpgradeProcess(bool equipFlg);
    void UpgradeExpandAction();

private:
    PopupGeneralButton* mTargetBtn = nullptr;
    int mEquipmentIndex = -1;
    int mUpgradePrice = 0;
    bool mEnableUpgradeFlg = false;
};
