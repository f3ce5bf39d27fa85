#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class StageParamData;

// The field's backdrop.
//
// This first form has a strip of ground that follows the hero in whole tiles
// and the two walls at the field's edges; the battle display replaces it with
// the sky, far view and scenery of each field.
class Background : public engine::Component {
    ENGINE_COMPONENT(Background)
public:
    static constexpr float DISPLAY_WIDTH = 1.4f;
    static constexpr float DISPLAY_WIDTH_HALF = 0.7f;
    static constexpr float LAND_CHIP_WIDTH = 0.16f;

    engine::SceneObject* BASE_GROUP = nullptr;
    engine::SceneObject* WALL_LEFT = nullptr;
    engine::SceneObject* WALL_RIGHT = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    void InitBackground(const StageParamData& param);
    void ScrollBackground(float heroPosX);
    float GetFieldWidth() const { return mWidth; }
    float GetScrollEdgeLeft() const { return DISPLAY_WIDTH_HALF; }
    float GetScrollEdgeRight() const { return mWidth - DISPLAY_WIDTH_HALF; }

private:
    int mSize = 1;
    float mWidth = 1.0f;
    int mCachePageIdx = -1;
};
