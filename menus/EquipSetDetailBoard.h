// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/EquipPartId.h"
#include "menus/ScreenContext.h"

#include <array>
#include <string>

namespace engine {
class UiText;
}
class PopupGeneralButton;
class PopupRoutes;
class ScreenBinder;

// The board under an equipment set's row: the set's six pieces, one button
// per part; a button opens the owned pieces of that part.
class EquipSetDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(EquipSetDetailBoard)
public:
    static constexpr float BOARD_HEIGHT = 60.0f;

    PopupRoutes* POPUP_MANAGER = nullptr;
    // Weapon, shield, helmet, armor, boots, ring.
    std::array<engine::UiText*, 6> TXT_PART_NAME{};

    // Parts by path from the board's object: "BtnWeapon", "BtnShield",
    // "BtnHelmet", "BtnArmor", "BtnBoots", "BtnRing", each with its name at
    // "<Btn>/LabelGroup/TxtName".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_MANAGER));
        v.Each(ENGINE_REF(TXT_PART_NAME));
        v.Optional(ENGINE_REF(mTargetBtn)); // the row the board is open under, none while closed
    }

    // None hides the board.
    void OpenCloseEquipSetDetailBoard(PopupGeneralButton* targetBtn);
    PopupGeneralButton* GetTargetBtn() const { return mTargetBtn; }
    void BtnSelectEquipPart(EquipPartId::ID part);
    void BtnWeapon() { BtnSelectEquipPart(EquipPartId::WEAPON); }
    void BtnShield() { BtnSelectEquipPart(EquipPartId::SHIELD); }
    void BtnHelmet() { BtnSelectEquipPart(EquipPartId::HELMET); }
    void BtnArmor() { BtnSelectEquipPart(EquipPartId::ARMOR); }
    void BtnBoots() { BtnSelectEquipPart(EquipPartId::BOOTS); }
    void BtnRing() { BtnSelectEquipPart(EquipPartId::RING); }
    // The first 12 characters in English, 8 in Japanese.
    static std::string CreateLabelStr(const std::string& name, bool eng);

private:
    PopupGeneralButton* mTargetBtn = nullptr;
};
