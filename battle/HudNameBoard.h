// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UiImage;
class UiText;
} // namespace engine

// The hero's name board in the quest display: the icon of the equipped
// weapon's kind and the player's name.
class HudNameBoard : public engine::Component {
    ENGINE_COMPONENT(HudNameBoard)
public:
    engine::UiImage* IMG_ICON = nullptr;
    engine::UiText* TXT_NAME = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_ICON));
        v(ENGINE_REF(TXT_NAME));
    }

    void InitHudNameBoard(int weaponTypeId, const std::string& name);
    // The icon of a weapon kind (WeaponTypeId), from the equipment icon sheet.
    void ChangeWeaponType(int weaponTypeId);
    void ChangeName(const std::string& name);

    int GetWeaponTypeId() const { return mWeaponTypeId; }

private:
    int mWeaponTypeId = 0;
};
