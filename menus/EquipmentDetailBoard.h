// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class ConfirmBoard;
class PopupGeneralButton;
class PopupRoutes;
class ScreenBinder;

// The board under an owned piece's row: its status and skill points, and
// wearing it, upgrading it or selling it (after a question).
class EquipmentDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(EquipmentDetailBoard)
public:
    static constexpr float BOARD_HEIGHT = 63.0f;

    ConfirmBoard* CONFIRM_BOARD = nullptr;
    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::UiImage* IMG_WEAPON_TYPE_ICON = nullptr;
    engine::UiText* TXT_STATUS = nullptr;
    engine::UiText* TXT_SKILL_PT = nullptr;
    engine::SceneObject* BTN_SELL = nullptr;
    engine::SceneObject* BTN_UPGRADE = nullptr;
    engine::SceneObject* BTN_EQUIP = nullptr;

    // Parts by path from the board's object: "ImgWeaponTypeIcon",
    // "TxtStatus", "TxtSkillPt", "BtnSell", "BtnUpgrade", "BtnEquip".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(IMG_WEAPON_TYPE_ICON), "ImgWeaponTypeIcon");
        v(ENGINE_REF(TXT_STATUS), "TxtStatus");
        v(ENGINE_REF(TXT_SKILL_PT), "TxtSkillPt");
        v(ENGINE_REF(BTN_SELL), "BtnSell");
        v(ENGINE_REF(BTN_UPGRADE), "BtnUpgrade");
        v(ENGINE_REF(BTN_EQUIP), "BtnEquip");
        v.Optional(ENGINE_REF(mTargetBtn)); // the row the board is open under, none while closed
    }

    void OpenCloseEquipmentDetailBoard(PopupGeneralButton* targetBtn);
    PopupGeneralButton* GetTargetBtn() const { return mTargetBtn; }
    void BtnSell();
    void SellAction();
    void BtnUpgrade();
    void BtnEquip();

private:
    PopupGeneralButton* mTargetBtn = nullptr;
};
