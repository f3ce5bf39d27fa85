// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "ids/FieldId.h"

#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine
class BackView;
class LandChip;
class StageParamData;

// The field's backdrop: a sky in the field's two colours, a far view, one
// piece of scenery per screen, and a strip of ground and wall tiles that
// follows the hero in whole tiles.
class Background : public engine::Component {
    ENGINE_COMPONENT(Background)
public:
    static constexpr float DISPLAY_WIDTH = 1.4f;
    static constexpr float DISPLAY_WIDTH_HALF = 0.7f;
    static constexpr float LAND_CHIP_WIDTH = 0.16f;
    static constexpr int LAND_CHIP_NUM = 22;
    // The scenery pictures all stand on the ground at this centre height.
    static constexpr float DECO_POS_Y = 0.8f;
    // The scenery picture placed exactly on its screen's left edge.
    static constexpr int DECO_INDEX_FIXED = 8;

    // The sky: a sprite over the whole view that carries the vertical
    // gradient from the top colour to the bottom colour.
    engine::SpriteRenderer* BACKGROUND_COLOR_MATERIAL = nullptr;
    engine::SceneObject* BASE_GROUP = nullptr;
    // The earth picture stretched once under the whole strip, so that no
    // hairline between the tiles ever shows the sky.
    engine::SpriteRenderer* LAND_BACK = nullptr;
    std::vector<LandChip*> LIST_LAND_CHIP;
    BackView* BACK_VIEW = nullptr;
    std::vector<engine::SpriteRenderer*> LIST_DECO;

    template <class V> void References(V& v) {
        v(ENGINE_REF(BACKGROUND_COLOR_MATERIAL));
        v(ENGINE_REF(BASE_GROUP));
        v(ENGINE_REF(LAND_BACK));
        v.Each(ENGINE_REF(LIST_LAND_CHIP));
        v(ENGINE_REF(BACK_VIEW));
        v.Each(ENGINE_REF(LIST_DECO));
    }
    void InitBackground(const StageParamData& param);
    void ScrollBackground(float heroPosX);
    float GetFieldWidth() const { return mWidth; }
    float GetScrollEdgeLeft() const { return DISPLAY_WIDTH_HALF; }
    float GetScrollEdgeRight() const { return mWidth - DISPLAY_WIDTH_HALF; }

    // The field drawn (the colosseum's drawn field, not its stand-in id).
    FieldId::ID GetFieldId() const { return mFieldId; }
    const engine::Color& GetTopColor() const { return mTopColor; }
    const engine::Color& GetBottomColor() const { return mBottomColor; }
    int GetCachePageIdx() const { return mCachePageIdx; }

private:
    void SetSkyColors(const engine::Color& top, const engine::Color& bottom);
    void InitLandChips(int landIndex, int wallIndex);
    void InitBackView(int viewIndex);
    void InitDeco(const class FieldParamData& field);

    int mSize = 1;
    float mWidth = 1.0f;
    int mCachePageIdx = -1;
    FieldId::ID mFieldId = FieldId::ZERO;
    engine::Color mTopColor{1, 1, 1, 1};
    engine::Color mBottomColor{1, 1, 1, 1};
};
