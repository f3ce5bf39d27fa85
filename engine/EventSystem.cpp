#include "engine/EventSystem.h"

#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <algorithm>

namespace engine {
namespace {
void HitNode(SceneObject* o, const Affine& parent, Vec2 p, SceneObject*& hit) {
    if (!o->IsActiveSelf()) return;
    Affine m = parent * o->GetLocalMatrix();
    for (const auto& c : o->GetComponents()) {
        auto* el = ComponentCast<UiElement>(c.get());
        if (!el || !el->IsRaycastTarget()) continue;
        Vec2 local = m.Inverse().Apply(p);
        if (el->GetLocalRect().Contains(local)) hit = o; // later draws on top
    }
    // Children of a scroll view catch the pointer only inside its window.
    if (auto* scroll = o->GetComponent<UiScrollView>())
        if (!scroll->GetLocalRect().Contains(m.Inverse().Apply(p))) return;
    for (size_t i = 0; i < o->GetChildCount(); ++i) HitNode(o->GetChild(i), m, p, hit);
}

bool TakesPointer(SceneObject* o) {
    for (const auto& c : o->GetComponents())
        if (c->HandlesPointer()) return true;
    return false;
}
} // namespace

SceneObject* EventSystem::HitTest(const std::vector<Scene*>& scenes, Vec2 p) {
    std::vector<std::pair<int, SceneObject*>> canvases;
    int seq = 0;
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* r = s->GetRoot(i);
            if (auto* cv = r->GetComponent<Canvas>(); cv && r->IsActiveSelf())
                canvases.push_back({cv->GetSortOrder() * 10000 + seq++, r});
        }
    std::sort(canvases.begin(), canvases.end());
    SceneObject* hit = nullptr;
    for (auto& [order, root] : canvases)
        for (size_t i = 0; i < root->GetChildCount(); ++i) HitNode(root->GetChild(i), Affine{}, p, hit);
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

void UiButton::RemapReferences(const CloneMap& map) {
    for (auto& b : mOnClick) b.target = map.Map(b.target);
}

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
