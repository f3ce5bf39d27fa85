// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"
#include "ui/SpriteSheetHolder.h"

// The sheets of the hero's equipment pieces and of the small part and weapon
// kind icons.
class HeroSpriteMaster {
public:
    // These are declarations only; the holders are constructed with their sheet paths in the
    // source file, and a new sheet needs a line in both places.
    static SpriteSheetHolder msEquipIconSpriteArray;
    static SpriteSheetHolder msWeaponSpriteArray;
    static SpriteSheetHolder msArmorSpriteArray;
    static SpriteSheetHolder msHelmetSpriteArray;
    static SpriteSheetHolder msShieldSpriteArray;
    static SpriteSheetHolder msBootsSpriteArray;
    static SpriteSheetHolder msRingSpriteArray;
    // This sheet is not reachable through GetEquipmentSprite; it has to be asked for by its own
    // getter.
    static SpriteSheetHolder msCollaboSpriteArray;

    // The getters do no range check of their own; what an index outside the sheet yields is up to
    // the holder.
    static const engine::Sprite* GetWeaponSprite(int index) { return msWeaponSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetArmorSprite(int index) { return msArmorSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetHelmetSprite(int index) { return msHelmetSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetShieldSprite(int index) { return msShieldSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetBootsSprite(int index) { return msBootsSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetRingSprite(int index) { return msRingSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetCollaboSprite(int index) { return msCollaboSpriteArray.GetSprite(index); }
    static const engine::Sprite* GetEquipIconSprite(int index) { return msEquipIconSpriteArray.GetSprite(index); }
    // The sprite of a piece on the sheet of its part; nothing for other parts.
    static const engine::Sprite* GetEquipmentSprite(int part, int index);
    // Cell size of a part's pictures in pixels; 0 for other parts.
    static int GetEquipmentPicSize(int part);

    // One check for each sheet, so that a caller can test just the sheets it is about to use.
    static bool CheckEquipIconSpriteArray() { return msEquipIconSpriteArray.Check(); }
    static bool CheckWeaponSpriteArray() { return msWeaponSpriteArray.Check(); }
    static bool CheckArmorSpriteArray() { return msArmorSpriteArray.Check(); }
    static bool CheckHelmetSpriteArray() { return msHelmetSpriteArray.Check(); }
    static bool CheckShieldSpriteArray() { return msShieldSpriteArray.Check(); }
    static bool CheckBootsSpriteArray() { return msBootsSpriteArray.Check(); }
    static bool CheckRingSpriteArray() { return msRingSpriteArray.Check(); }
    static bool CheckCollaboSpriteArray() { return msCollaboSpriteArray.Check(); }
};
