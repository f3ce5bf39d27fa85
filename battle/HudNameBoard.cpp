// SPDX-License-Identifier: MIT
#include "battle/HudNameBoard.h"

#include "engine/Ui.h"
#include "ids/WeaponTypeId.h"
#include "ui/HeroSpriteMaster.h"

// Fills the name board by passing the weapon kind and the name to the same methods that change
// them later.
void HudNameBoard::InitHudNameBoard(int weaponTypeId, const std::string& name) {
    ChangeWeaponType(weaponTypeId);
    ChangeName(name);
}

void HudNameBoard::ChangeWeaponType(int weaponTypeId) {
    mWeaponTypeId = weaponTypeId;
    // The kind is first mapped to a picture number.
    IMG_ICON->SetSprite(HeroSpriteMaster::GetEquipIconSprite(WeaponTypeId::GetIconPicNo(weaponTypeId)));
}

void HudNameBoard::ChangeName(const std::string& name) {
    TXT_NAME->SetText(name);
}
