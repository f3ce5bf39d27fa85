// SPDX-License-Identifier: MIT
#include "engine/EventSystem.h"

#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <algorithm>

namespace engine {
namespace {
bool TakesPointer(SceneObject* o) {
    for (const auto& c : o->GetComponents())
        if (c->HandlesPointer()) return true;
    return false;
}

// Whether every scroll view above the object, below its root, has the point
// in its window (the children of a scroll view catch the pointer only there).
bool InsideScrollWindows(const SceneObject* o, Vec2 p) {
    for (const SceneObject* a = o->GetParent(); a && a->GetParent(); a = a->GetParent())
        if (auto* scroll = a->GetComponent<UiScrollView>())
            if (!scroll->GetLocalRect().Contains(a->GetCanvasInverse().Apply(p))) return false;
    return true;
}

size_t Depth(const SceneObject* o) {
    size_t d = 0;
    for (; o->GetParent(); o = o->GetParent()) ++d;
    return d;
}

// Whether a is drawn before b, both below the same root: a parent is drawn
// before its children, and children in their order.
bool DrawnBefore(const SceneObject* a, const SceneObject* b) {
    size_t da = Depth(a), db = Depth(b);
    const SceneObject* x = a;
    const SceneObject* y = b;
    for (; da > db; --da) x = x->GetParent();
    for (; db > da; --db) y = y->GetParent();
    if (x == y) return a != b && x == a; // one lies above the other
    while (x->GetParent() != y->GetParent()) {
        x = x->GetParent();
        y = y->GetParent();
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}
} // namespace

SceneObject* EventSystem::HitTest(const std::vector<Scene*>& scenes, Vec2 p) {
    // Asked several times a frame: the list keeps its room between calls.
    thread_local std::vector<std::pair<int, SceneObject*>> canvases;
    canvases.clear();
    int seq = 0;
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* r = s->GetRoot(i);
            if (auto* cv = r->GetComponent<Canvas>(); cv && r->IsActiveSelf())
                canvases.push_back({cv->GetSortOrder() * 10000 + seq++, r});
        }
    std::sort(canvases.begin(), canvases.end());
    // The element hit is the last drawn one under the point that catches the
    // pointer: canvases in their order, each tree from its root's children
    // down. Only the list of elements is visited, not the trees.
    SceneObject* hit = nullptr;
    size_t hitCanvas = 0;
    for (UiElement* el : UiElement::RaycastTargets()) {
        SceneObject* o = el->GetObject();
        if (!o || !o->GetParent() || !o->IsActiveInHierarchy()) continue; // a root's own are not hit
        if (o == hit) continue;
        if (!el->GetLocalRect().Contains(o->GetCanvasInverse().Apply(p))) continue;
        const SceneObject* root = o->GetRoot();
        size_t canvas = 0;
        while (canvas < canvases.size() && canvases[canvas].second != root) ++canvas;
        if (canvas == canvases.size()) continue; // not on a canvas of these scenes
        if (hit && (canvas < hitCanvas || (canvas == hitCanvas && DrawnBefore(o, hit)))) continue;
        if (!InsideScrollWindows(o, p)) continue;
        hit = o;
        hitCanvas = canvas;
    }
    for (SceneObject* o = hit; o && !o->GetComponent<Canvas>(); o = o->GetParent())
        if (TakesPointer(o)) return o;
    return nullptr;
}

Vec2 EventSystem::DefaultWindowToCanvas(float x, float y) {
    float s = 540.0f / Canvas::REFERENCE_WIDTH;
    return {x / s - Canvas::REFERENCE_WIDTH * 0.5f, Canvas::REFERENCE_HEIGHT * 0.5f - y / s};
}

Vec2 PointerEvent::ToLocal(const SceneObject* object) const {
    if (!object) return canvasPosition;
    // Interface objects hang below a canvas root whose own transform is not used.
    Affine m = object->GetLocalMatrix();
    for (const SceneObject* p = object->GetParent(); p && p->GetParent(); p = p->GetParent())
        m = p->GetLocalMatrix() * m;
    return m.Inverse().Apply(canvasPosition);
}

void UiButton::AddOnClick(Handler h) {
    mOnClick.push_back({nullptr, [h = std::move(h)](Component*) { h(); }});
}

void UiButton::AddOnClick(Component* target, TargetHandler h) { mOnClick.push_back({target, std::move(h)}); }

void UiButton::Press() {
    if (!mInteractable) return;
    auto handlers = mOnClick; // a handler may change the list
    for (auto& b : handlers) b.call(b.target);
}
void UiButton::OnPointerDown(const PointerEvent&) { mPressed = true; }
void UiButton::OnPointerUp(const PointerEvent&) { mPressed = false; }
void UiButton::OnPointerClick(const PointerEvent&) { Press(); }
void UiButton::OnPointerEnter(const PointerEvent&) {
    for (auto& h : mOnEnter) h();
}
void UiButton::OnPointerExit(const PointerEvent&) {
    for (auto& h : mOnExit) h();
}

} // namespace engine
