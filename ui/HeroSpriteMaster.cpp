// SPDX-License-Identifier: MIT
#include "ui/HeroSpriteMaster.h"

#include "ids/EquipPartId.h"

// Keeps one sprite sheet per equipment part, plus icon and collabo sheets, and picks a sprite or a
// picture size by part id. Each holder is given its sheet's path here, and the getters go through
// the holders.
SpriteSheetHolder HeroSpriteMaster::msEquipIconSpriteArray("Sprites/Ui/equip_icon8x8");
SpriteSheetHolder HeroSpriteMaster::msWeaponSpriteArray("Sprites/Unit/weapon31x31");
SpriteSheetHolder HeroSpriteMaster::msArmorSpriteArray("Sprites/Unit/armor16x16");
SpriteSheetHolder HeroSpriteMaster::msHelmetSpriteArray("Sprites/Unit/helmet16x16");
SpriteSheetHolder HeroSpriteMaster::msShieldSpriteArray("Sprites/Unit/shield16x16");
SpriteSheetHolder HeroSpriteMaster::msBootsSpriteArray("Sprites/Unit/boots16x16");
SpriteSheetHolder HeroSpriteMaster::msRingSpriteArray("Sprites/Unit/ring15x15");
SpriteSheetHolder HeroSpriteMaster::msCollaboSpriteArray("Sprites/Unit/collabo16x16");

// The index counts within the part's own sheet, so the same number means a different piece for
// each part. Callers must expect null for an unlisted part.
const engine::Sprite* HeroSpriteMaster::GetEquipmentSprite(int part, int index) {
    switch (part) {
    case EquipPartId::HELMET: return GetHelmetSprite(index);
    case EquipPartId::ARMOR: return GetArmorSprite(index);
    case EquipPartId::WEAPON: return GetWeaponSprite(index);
    case EquipPartId::SHIELD: return GetShieldSprite(index);
    case EquipPartId::BOOTS: return GetBootsSprite(index);
    case EquipPartId::RING: return GetRingSprite(index);
    default: return nullptr;
    }
}

// These sizes match the cell sizes in the sheet paths above, such as 31 for weapon31x31, and must
// change together with them.
int HeroSpriteMaster::GetEquipmentPicSize(int part) {
    switch (part) {
    case EquipPartId::HELMET:
    case EquipPartId::ARMOR:
    case EquipPartId::SHIELD:
    case EquipPartId::BOOTS: return 16;
    case EquipPartId::WEAPON: return 31;
    case EquipPartId::RING: return 15;
    default: return 0;
    }
}
