// SPDX-License-Identifier: MIT
#pragma once
// Where interface elements lie on the canvas, for tests of a layout: the
// box an element's rectangle covers once its object's transforms are applied.
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"
#include "engine/Ui.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testutil {

struct CanvasBox {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const CanvasBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    std::string Str() const {
        return "[" + std::to_string(left) + ", " + std::to_string(bottom) + " .. " + std::to_string(right) + ", " +
               std::to_string(top) + "]";
    }
};

// The canvas box of an element (its four corners through the canvas matrix).
inline CanvasBox BoxOf(const engine::UiElement* e) {
    engine::Rect r = e->GetLocalRect();
    const engine::Affine& m = e->GetObject()->GetCanvasMatrix();
    engine::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                         m.Apply({r.x + r.w, r.y + r.h})};
    CanvasBox b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const engine::Vec2& p : c) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

// The box a text's letters take as the renderer draws them: the measured
// block placed in the element's rectangle by its alignment, centred
// vertically. Empty (all zero) for an empty text or without a font.
inline CanvasBox DrawnBoxOf(const engine::UiText* t) {
    const engine::TextExtent e = engine::MeasureText(*t);
    if (t->GetText().empty() || !e.measured) return {};
    const engine::Rect r = t->GetLocalRect();
    float x0 = r.x;
    if (t->GetAlign() == engine::UiText::Align::Center) x0 = r.x + (r.w - e.width) * 0.5f;
    else if (t->GetAlign() == engine::UiText::Align::Right) x0 = r.x + r.w - e.width;
    const float y0 = r.y + (r.h - e.height) * 0.5f;
    const engine::Affine& m = t->GetObject()->GetCanvasMatrix();
    const engine::Vec2 a = m.Apply({x0, y0}), b = m.Apply({x0 + e.width, y0 + e.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Every shown image under an object that draws something (a picture or a
// visible colour) and has an area.
inline std::vector<const engine::UiImage*> ShownImages(const engine::SceneObject* o) {
    std::vector<const engine::UiImage*> out;
    if (!o->IsActiveInHierarchy()) return out;
    if (auto* img = o->GetComponent<engine::UiImage>())
        if (img->GetColor().a > 0.0f && img->GetSize().x > 0 && img->GetSize().y > 0) {
            CanvasBox b = BoxOf(img);
            if (b.right - b.left > 0.01f && b.top - b.bottom > 0.01f) out.push_back(img);
        }
    for (size_t i = 0; i < o->GetChildCount(); ++i) {
        auto more = ShownImages(o->GetChild(i));
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

} // namespace testutil
