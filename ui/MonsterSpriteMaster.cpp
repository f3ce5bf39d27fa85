// SPDX-License-Identifier: MIT
#include "ui/MonsterSpriteMaster.h"

#include "bestiary/MonsterParamData.h"

// Binds the monster sheets to their resource paths and picks a monster's sprite from the sheet of
// its size class.
SpriteSheetHolder MonsterSpriteMaster::msSize16SpriteArray("Sprites/Unit/monster16x16");
SpriteSheetHolder MonsterSpriteMaster::msSize20SpriteArray("Sprites/Unit/monster20x20");
SpriteSheetHolder MonsterSpriteMaster::msSize32SpriteArray("Sprites/Unit/monster32x32");
SpriteSheetHolder MonsterSpriteMaster::msIconSpriteArray("Sprites/Unit/monster_icon20x20");

const engine::Sprite* MonsterSpriteMaster::GetSprite(const MonsterParamData& param, int pose) {
    // The poses of a monster follow its first picture on the sheet: picture 12 with pose 2 is
    // sprite 14.
    const int index = param.GetPicNo() + pose;
    switch (param.GetSize()) {
    case MonsterSizeId::SIZE_16: return GetSize16Sprite(index);
    case MonsterSizeId::SIZE_20: return GetSize20Sprite(index);
    case MonsterSizeId::SIZE_32: return GetSize32Sprite(index);
    default: return nullptr;
    }
}
