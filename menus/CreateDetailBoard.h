// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/EquipPartId.h"
#include "menus/EquipmentBoardText.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
}
class ConfirmBoard;
class NewEquipScreen;
class PopupGeneralButton;
class PopupRoutes;

// The board under a creation row: the piece that would be made, what it
// costs against what the player holds (short amounts in red), and creating
// it alone or creating and wearing it at once.
class CreateDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(CreateDetailBoard)
public:
    static constexpr float BOARD_HEIGHT = 104.0f;

    ConfirmBoard* CONFIRM_BOARD = nullptr;
    NewEquipScreen* NEW_EQUIP_SCREEN = nullptr;
    PopupRoutes* POPUP_MANAGER = nullptr;
    CraftBoardParts PARTS;

    // Parts by path from the board's object: those of CraftBoardParts and
    // "BtnCreateProcess" (create), "BtnCreateAndEquip".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(NEW_EQUIP_SCREEN));
        v(ENGINE_REF(POPUP_MANAGER));
        PARTS.References(v);
        v.Optional(ENGINE_REF(mTargetBtn)); // the row the board is open under, none while closed
    }

    void OpenCloseCreateDetailBoard(PopupGeneralButton* targetBtn);
    PopupGeneralButton* GetTargetBtn() const { return mTargetBtn; }
    bool IsEnableCreate() const { return mEnableCreateFlg; }
    void BtnCreate() { BtnCreateProcess(false); }
    void BtnCreateAndEquip() { BtnCreateProcess(true); }
    void BtnCreateProcess(bool equipFlg);
    void BoxExpandAction();

private:
    PopupGeneralButton* mTargetBtn = nullptr;
    EquipPartId::ID mPartId = EquipPartId::ZERO;
    bool mEnableCreateFlg = false;
};
