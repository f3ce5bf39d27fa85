// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

// A floating number in the field, drawn with the 8 x 9 bitmap font: it hops,
// stays, fades and hides.
class DamageLabel : public engine::Component {
    ENGINE_COMPONENT(DamageLabel)
public:
    static constexpr float FONT_WIDTH = 0.04f;
    static constexpr float ACTION_TIME = 1.8f;

    engine::SceneObject* GROUP = nullptr;
    std::vector<engine::SpriteRenderer*> LIST_SPRITE;

    template <class V> void References(V& v) {
        v(ENGINE_REF(GROUP));
        v.Each(ENGINE_REF(LIST_SPRITE));
    }

    void InitDamageLabel(const std::string& str, const engine::Color& color);
    void DoAction(float x, float y);
    void UpdateDamageLabel(float deltaTime);
    bool IsAction() const { return mActionCount > 0.0f; }
    const std::string& GetText() const { return mText; }
    float GetBasePosY() const { return mBasePosY; }

private:
    void SetOpacity(float a);

    float mActionCount = 0.0f;
    float mBasePosY = 0.0f;
    std::string mText;
    engine::Color mColor;
};
