// SPDX-License-Identifier: MIT
#include "battle/BackgroundSpriteMaster.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"

#include <cstdio>

// Finds background pictures by a numbered path and remembers the last one of each kind. Every
// picture getter hands its own index and sprite pair by reference to Cached, which goes to Load
// only when the index differs. The pairs are static and so shared by the whole process; -1 marks a
// pair that has loaded nothing yet. The wall opacity comes from a constant table and touches none
// of this.
int BackgroundSpriteMaster::msCacheLandAIndex = -1;
const engine::Sprite* BackgroundSpriteMaster::msCacheLandASprite = nullptr;
int BackgroundSpriteMaster::msCacheLandBIndex = -1;
const engine::Sprite* BackgroundSpriteMaster::msCacheLandBSprite = nullptr;
int BackgroundSpriteMaster::msCacheWallIndex = -1;
const engine::Sprite* BackgroundSpriteMaster::msCacheWallSprite = nullptr;
int BackgroundSpriteMaster::msCacheViewIndex = -1;
const engine::Sprite* BackgroundSpriteMaster::msCacheViewSprite = nullptr;
int BackgroundSpriteMaster::msCacheDecoIndex = -1;
const engine::Sprite* BackgroundSpriteMaster::msCacheDecoSprite = nullptr;

namespace {
// A one-picture sheet: its sprite 0.
const engine::Sprite* Load(const char* pattern, int index) {
    char path[96];
    std::snprintf(path, sizeof path, pattern, index);
    const engine::SpriteSheet* sheet = engine::Resources::LoadSheet(path);
    if (!sheet || sheet->sprites.empty()) {
        engine::DebugLog::Write(std::string("background: no picture ") + path);
        return nullptr;
    }
    // Points into the sheet's own list, so it is good only while that sheet stays loaded.
    return &sheet->sprites.front();
}

const engine::Sprite* Cached(int& cacheIndex, const engine::Sprite*& cacheSprite, const char* pattern, int index) {
    if (index != cacheIndex) {
        // Stored before the load, so a missing picture is remembered as null and is not looked up
        // or logged again until another index is asked for.
        cacheIndex = index;
        cacheSprite = Load(pattern, index);
    }
    return cacheSprite;
}
} // namespace

const engine::Sprite* BackgroundSpriteMaster::GetLandASprite(int index) {
    return Cached(msCacheLandAIndex, msCacheLandASprite, "Sprites/Background/Land/land%02da", index);
}
const engine::Sprite* BackgroundSpriteMaster::GetLandBSprite(int index) {
    return Cached(msCacheLandBIndex, msCacheLandBSprite, "Sprites/Background/Land/land%02db", index);
}
const engine::Sprite* BackgroundSpriteMaster::GetWallSprite(int index) {
    return Cached(msCacheWallIndex, msCacheWallSprite, "Sprites/Background/Wall/wall%02d", index);
}
const engine::Sprite* BackgroundSpriteMaster::GetViewSprite(int index) {
    return Cached(msCacheViewIndex, msCacheViewSprite, "Sprites/Background/View/view%02d", index);
}
const engine::Sprite* BackgroundSpriteMaster::GetDecoSprite(int index) {
    return Cached(msCacheDecoIndex, msCacheDecoSprite, "Sprites/Background/Deco/deco%02d", index);
}

float BackgroundSpriteMaster::GetWallOpacity(int index) {
    static constexpr float OPACITY[] = {0.6f, 0.8f, 1.0f, 0.4f, 0.1f, 0.05f, 0.05f,
                                        0.2f, 0.9f, 0.7f, 0.1f, 0.8f, 0.8f,  0.8f};
    // The table's 14 entries stand for walls 4 to 17: wall 4 gets 0.6, wall 17 gets 0.8, and an
    // index outside is fully opaque.
    if (index < 4 || index > 17) return 1.0f;
    return OPACITY[index - 4];
}
