// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"
#include "ui/SpriteSheetHolder.h"

class MonsterParamData;

// The monster sheets, one per size class, and the monster icons.
class MonsterSpriteMaster {
public:
    static SpriteSheetHolder msSize16SpriteArray;
    static SpriteSheetHolder msSize20SpriteArray;
    static SpriteSheetHolder msSize32SpriteArray;
    static SpriteSheetHolder msIconSpriteArray;

    // Picture number + pose on the sheet of the monster's size class;
    // nothing for a class without a sheet.
    static const engine::Sprite* GetSprite(const MonsterParamData& param, int pose);
    static const engine::Sprite* GetSize16Sprite(int index) { return msSize16SpriteArray.GetSprite(index); }
    static const engine::Sprite* GetSize20Sprite(int index) { return msSize20SpriteArray.GetSprite(index); }
    static const engine::Sprite* GetSize32Sprite(int index) { return msSize32SpriteArray.GetSprite(index); }
    static const engine::Sprite* GetIconSprite(int index) { return msIconSpriteArray.GetSprite(index); }

    static bool CheckSize16SpriteArray() { return msSize16SpriteArray.Check(); }
    static bool CheckSize20SpriteArray() { return msSize20SpriteArray.Check(); }
    static bool CheckSize32SpriteArray() { return msSize32SpriteArray.Check(); }
    static bool CheckIconSpriteArray() { return msIconSpriteArray.Check(); }
};
