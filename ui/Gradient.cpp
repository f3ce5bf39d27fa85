// SPDX-License-Identifier: MIT
#include "ui/Gradient.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <algorithm>

// Colours the corners of an image or text by a gradient laid across its rectangle. Apply builds
// the four corners, ModifyVertices turns each one's place along the chosen axis into a gradient
// position, Evaluate finds the colour there and BlendColor joins it to the corner's own. Evaluate
// takes the keys as sorted by time.
engine::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color(1, 1, 1, 1);
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        // With keys at 0.2 and 0.6, t = 0.3 gives u = 0.25, a quarter of the way from a to b.
        float u = span > 0.0f ? (t - a.time) / span : 1.0f;
        return engine::Color(a.color.r + (b.color.r - a.color.r) * u, a.color.g + (b.color.g - a.color.g) * u,
                             a.color.b + (b.color.b - a.color.b) * u, a.color.a + (b.color.a - a.color.a) * u);
    }
    return keys.back().color;
}

engine::Color Gradient::BlendColor(const engine::Color& a, const engine::Color& b) const {
    switch (_blendMode) {
    case Blend::Override: return b;
    // Sums are not clamped here and can pass 1.
    case Blend::Add: return engine::Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a);
    case Blend::Multiply:
    default: return engine::Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
    }
}

void Gradient::ModifyVertices(std::vector<Vertex>& vertices) const {
    if (vertices.empty()) return;
    auto coord = [&](const Vertex& v) { return _gradientType == Type::Horizontal ? v.position.x : v.position.y; };
    float lo = coord(vertices.front()), hi = lo;
    for (const Vertex& v : vertices) {
        lo = std::min(lo, coord(v));
        hi = std::max(hi, coord(v));
    }
    const float span = hi - lo;
    for (Vertex& v : vertices) {
        // The offset is in fractions of the span: 0.25 moves the two ends to -0.25 and 0.75, and
        // Evaluate holds the first key's colour below its time. A zero span puts every corner at
        // the low end.
        float t = (span > 0.0f ? (coord(v) - lo) / span : 0.0f) - _offset;
        v.color = BlendColor(v.color, _effectGradient.Evaluate(t));
    }
}

void Gradient::Apply() {
    // Settings changed while the object is hidden are stored but reach the corners only at the
    // next Apply while it is shown.
    if (!GetObject() || !GetObject()->IsActiveInHierarchy()) return;
    engine::Rect r{};
    auto* img = GetObject()->GetComponent<engine::UiImage>();
    // An image takes precedence; the text is looked for only without one.
    auto* txt = img ? nullptr : GetObject()->GetComponent<engine::UiText>();
    if (img) r = img->GetLocalRect();
    else if (txt) r = txt->GetLocalRect();
    else return;
    // Lower-left, lower-right, upper-right, upper-left; each starts white,
    // the colour of the element itself multiplies in when drawn.
    std::vector<Vertex> v = {{{r.x, r.y}, engine::Color(1, 1, 1, 1)},
                             {{r.x + r.w, r.y}, engine::Color(1, 1, 1, 1)},
                             {{r.x + r.w, r.y + r.h}, engine::Color(1, 1, 1, 1)},
                             {{r.x, r.y + r.h}, engine::Color(1, 1, 1, 1)}};
    ModifyVertices(v);
    std::vector<engine::Color> colors;
    for (const Vertex& x : v) colors.push_back(x.color);
    if (img) img->SetVertexColors(colors);
    else txt->SetVertexColors(colors);
}
