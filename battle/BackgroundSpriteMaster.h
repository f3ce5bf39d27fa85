// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"

// The field's background pictures by index, each kind keeping the last
// picture it loaded and loading again only when the index changes.
class BackgroundSpriteMaster {
public:
    static const engine::Sprite* GetLandASprite(int index);
    static const engine::Sprite* GetLandBSprite(int index);
    static const engine::Sprite* GetWallSprite(int index);
    static const engine::Sprite* GetViewSprite(int index);
    static const engine::Sprite* GetDecoSprite(int index);
    // The back wall's opacity by wall index.
    static float GetWallOpacity(int index);

    static int msCacheLandAIndex;
    static const engine::Sprite* msCacheLandASprite;
    static int msCacheLandBIndex;
    static const engine::Sprite* msCacheLandBSprite;
    static int msCacheWallIndex;
    static const engine::Sprite* msCacheWallSprite;
    static int msCacheViewIndex;
    static const engine::Sprite* msCacheViewSprite;
    static int msCacheDecoIndex;
    static const engine::Sprite* msCacheDecoSprite;
};
