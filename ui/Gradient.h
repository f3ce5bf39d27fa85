// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

// A colour gradient with keys at positions 0 .. 1, evaluated linearly
// between them and held beyond the first and the last key.
struct ColorGradient {
    struct Key {
        float time;
        engine::Color color;
    };
    std::vector<Key> keys;
    engine::Color Evaluate(float t) const;
};

// A colour gradient laid over the corners of the text or image on the same
// object. The corners are coloured whenever the settings change and when the
// object starts, while the component's object is shown.
class Gradient : public engine::Component {
    ENGINE_COMPONENT(Gradient)
public:
    enum class Type { Horizontal = 0, Vertical = 1 };
    enum class Blend { Override = 0, Add = 1, Multiply = 2 };

    // One corner of the drawn rectangle.
    struct Vertex {
        engine::Vec2 position;
        engine::Color color;
    };

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0.0f;
    ColorGradient _effectGradient{{{0.0f, engine::Color(0, 0, 0, 1)}, {1.0f, engine::Color(1, 1, 1, 1)}}};

    Blend GetBlendMode() const { return _blendMode; }
    void SetBlendMode(Blend b) { _blendMode = b; Apply(); }
    const ColorGradient& GetEffectGradient() const { return _effectGradient; }
    void SetEffectGradient(const ColorGradient& g) { _effectGradient = g; Apply(); }
    Type GetGradientType() const { return _gradientType; }
    void SetGradientType(Type t) { _gradientType = t; Apply(); }
    float GetOffset() const { return _offset; }
    void SetOffset(float o) { _offset = o; Apply(); }

    void Start() override { Apply(); }
    // Recolours the corners of the object's UiImage or UiText.
    void Apply();
    // Recolours a set of vertices by the gradient (nothing for none).
    void ModifyVertices(std::vector<Vertex>& vertices) const;
    engine::Color BlendColor(const engine::Color& a, const engine::Color& b) const;
};
