// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <string>

class BitmapFont;
class WorldManager;

// The running quest's counters on the quest display: kills, coins and
// materials, each an icon of the pixel font and a number, redrawn ten times
// a second when they change. Hidden in the town.
class ProgressLogInfo : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(ProgressLogInfo)
public:
    static constexpr float BF_UPDATE_INTERVAL = 0.1f;
    // The two half-width katakana of each prefix are the halves of an icon
    // glyph of the 8x9 font.
    static constexpr const char* KILL_PREFIX = "ｵｶ ";
    static constexpr const char* COIN_PREFIX = "ｱｲ ";
    static constexpr const char* MATERIAL_PREFIX = "ｳｴ ";

    WorldManager* WORLD_MANAGER = nullptr;
    BitmapFont* BF_KILL_NUM = nullptr;
    BitmapFont* BF_COIN_NUM = nullptr;
    BitmapFont* BF_MATERIAL_NUM = nullptr;

    ProgressLogInfo() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(BF_KILL_NUM));
        v(ENGINE_REF(BF_COIN_NUM));
        v(ENGINE_REF(BF_MATERIAL_NUM));
    }
    void Update(float deltaTime) override;

    void InitProgressLogInfo();

    float mBfUpdateWaitCount = 0.0f;
    int mCacheKillNum = 0;
    int mCacheCoinNum = 0;
    int mCacheMaterialNum = 0;

private:
    static void Draw(BitmapFont* font, const char* prefix, int num);
};
