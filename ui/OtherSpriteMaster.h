// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"
#include "ui/SpriteSheetHolder.h"

// The sheets of bullets, materials and the two bitmap fonts.
class OtherSpriteMaster {
public:
    // One holder per sheet, shared by the whole program. The order in which statics of different
    // source files are built is not fixed, so another static's initialiser must not rely on these.
    static SpriteSheetHolder msBulletSpriteArray;
    static SpriteSheetHolder msMaterialSpriteArray;
    static SpriteSheetHolder msFont8x9SpriteArray;
    static SpriteSheetHolder msFont10x12SpriteArray;

    // The index goes to the holder as it is, with no range check at this level.
    static const engine::Sprite* GetBulletSprite(int index) { return msBulletSpriteArray.GetSprite(index); }
    // Sprite 0 is the empty material frame.
    static const engine::Sprite* GetMaterialSprite(int index) { return msMaterialSpriteArray.GetSprite(index); }
    // The index is a position on the sheet, not a character code translated here.
    static const engine::Sprite* GetFont8x9Sprite(int index) { return msFont8x9SpriteArray.GetSprite(index); }
    static const engine::Sprite* GetFont10x12Sprite(int index) { return msFont10x12SpriteArray.GetSprite(index); }
    // Gives the whole sheet, read-only, where GetFont8x9Sprite gives a single sprite of it.
    static const engine::SpriteSheet* GetFont8x9SpriteArray() { return msFont8x9SpriteArray.GetSheet(); }
    static const engine::SpriteSheet* GetFont10x12SpriteArray() { return msFont10x12SpriteArray.GetSheet(); }

    // The checks return the holder's own answer, one sheet at a time.
    static bool CheckBulletSpriteArray() { return msBulletSpriteArray.Check(); }
    static bool CheckMaterialSpriteArray() { return msMaterialSpriteArray.Check(); }
    static bool CheckFont8x9SpriteArray() { return msFont8x9SpriteArray.Check(); }
    static bool CheckFont10x12SpriteArray() { return msFont10x12SpriteArray.Check(); }
};
