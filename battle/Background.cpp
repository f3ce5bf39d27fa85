#include "battle/Background.h"

#include "engine/SceneObject.h"
#include "quests/StageParamData.h"

#include <cmath>

void Background::RemapReferences(const engine::CloneMap& map) {
    BASE_GROUP = map.Map(BASE_GROUP);
    WALL_LEFT = map.Map(WALL_LEFT);
    WALL_RIGHT = map.Map(WALL_RIGHT);
}

void Background::InitBackground(const StageParamData& param) {
    mSize = param.GetStageSize();
    mWidth = static_cast<float>(mSize) * DISPLAY_WIDTH;
    mCachePageIdx = -1;
    if (WALL_LEFT) WALL_LEFT->SetLocalPosition(0.0f, WALL_LEFT->GetLocalPosition().y);
    if (WALL_RIGHT) WALL_RIGHT->SetLocalPosition(mWidth, WALL_RIGHT->GetLocalPosition().y);
}

void Background::ScrollBackground(float heroPosX) {
    int p = static_cast<int>(std::trunc(heroPosX / LAND_CHIP_WIDTH + 0.5f));
    if (p == mCachePageIdx) return;
    mCachePageIdx = p;
    if (BASE_GROUP) BASE_GROUP->SetLocalPosition(static_cast<float>(p) * LAND_CHIP_WIDTH - 0.8f, 0.0f);
}
