// SPDX-License-Identifier: MIT
#include "engine/TriggerArea.h"

#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Tracks the living trigger areas and reports which of them overlap. An area enters the full list
// when constructed and joins or leaves the shown list through OnShownChanged. Physics::Step reads
// just the shown list, takes world boxes from GetWorldRect, sorts them by left edge and tells the
// components of both objects when their layers may meet. The lists, the sequence counter and the
// layer matrix are shared by all scenes.
Rect TriggerArea::GetWorldRect() const {
    Affine m = GetObject()->GetWorldMatrix();
    Vec2 c = m.Apply(mOffset);
    // Half extents of the turned box, projected on the axes.
    float hx = 0.5f * mSize.x, hy = 0.5f * mSize.y;
    // A 2 x 1 box turned by 90 degrees has a = d = 0 and |b| = |c| = 1, so ex is 0.5 and ey is 1:
    // a box 1 wide and 2 high.
    float ex = std::fabs(m.a) * hx + std::fabs(m.c) * hy;
    float ey = std::fabs(m.b) * hx + std::fabs(m.d) * hy;
    return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

namespace {
uint32_t gLayerMatrix[TriggerArea::MAX_LAYERS] = {};

// Never destroyed, so that areas going after the function statics (an
// application kept in a static) still leave the lists.
std::vector<TriggerArea*>& Areas() {
    static auto* areas = new std::vector<TriggerArea*>();
    return *areas;
}
std::vector<TriggerArea*>& Shown() {
    static auto* shown = new std::vector<TriggerArea*>();
    return *shown;
}
unsigned long long gAreaSeq = 0;

// Where an area of that order stands (or would stand) in the shown list.
std::vector<TriggerArea*>::iterator ShownPlace(unsigned long long seq) {
    // The search needs the shown list sorted by Seq; as no two areas share a number, it lands
    // exactly on a listed area.
    auto& shown = Shown();
    return std::lower_bound(shown.begin(), shown.end(), seq,
                            [](const TriggerArea* t, unsigned long long s) { return t->Seq() < s; });
}
} // namespace

TriggerArea::TriggerArea() : mSeq(++gAreaSeq) { Areas().push_back(this); }
TriggerArea::TriggerArea(const TriggerArea& other) : Component(other), mOffset(other.mOffset), mSize(other.mSize),
    mLayer(other.mLayer), mEnabled(other.mEnabled), mSeq(++gAreaSeq) {
    Areas().push_back(this);
}
TriggerArea::~TriggerArea() {
    auto& areas = Areas();
    auto it = std::find(areas.begin(), areas.end(), this);
    if (it != areas.end()) areas.erase(it); // keeps the others in the order they came
    if (mShown) Shown().erase(ShownPlace(mSeq));
}
const std::vector<TriggerArea*>& TriggerArea::AllAreas() { return Areas(); }
const std::vector<TriggerArea*>& TriggerArea::ShownAreas() { return Shown(); }

void TriggerArea::OnShownChanged() {
    const bool shown = GetObject() && GetObject()->IsActiveInHierarchy();
    // A repeated notice must stop here: a second insert would duplicate the area, and a second
    // erase would remove a neighbour.
    if (shown == mShown) return;
    mShown = shown;
    if (shown) Shown().insert(ShownPlace(mSeq), this);
    else Shown().erase(ShownPlace(mSeq));
}

namespace {

struct Entry {
    TriggerArea* area;
    Rect rect;
};


void Tell(TriggerArea* mine, TriggerArea* other) {
    for (const auto& c : mine->GetObject()->GetComponents()) c->OnTriggerStay(mine, other);
}
} // namespace

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= TriggerArea::MAX_LAYERS || b >= TriggerArea::MAX_LAYERS) return;
    if (collide) {
        // Both rows are written so that the order of the layers does not matter: 1 and 3 set bit 3
        // of row 1 and bit 1 of row 3.
        gLayerMatrix[a] |= 1u << b;
        gLayerMatrix[b] |= 1u << a;
    } else {
        gLayerMatrix[a] &= ~(1u << b);
        gLayerMatrix[b] &= ~(1u << a);
    }
}

bool Physics::GetLayerCollision(int a, int b) {
    if (a < 0 || b < 0 || a >= TriggerArea::MAX_LAYERS || b >= TriggerArea::MAX_LAYERS) return false;
    return (gLayerMatrix[a] >> b) & 1u;
}

void Physics::ResetLayerCollisions() {
    for (auto& row : gLayerMatrix) row = 0;
}

int Physics::Step(const std::vector<SceneObject*>& roots) {
    // Kept between steps to reuse its memory, so a trigger handler must not call Step: that would
    // clear the entries being walked.
    static std::vector<Entry> entries;
    entries.clear();
    for (TriggerArea* t : Shown()) {
        SceneObject* o = t->GetObject();
        if (!t->IsEnabled() || !o || !o->IsActiveInHierarchy()) continue;
        SceneObject* root = o;
        while (root->GetParent()) root = root->GetParent();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) continue;
        entries.push_back({t, t->GetWorldRect()});
    }
    // Sweep along x: only boxes whose x ranges meet are compared.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& p, const Entry& q) { return p.rect.x < q.rect.x; });
    int pairs = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        float right = e.rect.x + e.rect.w;
        // With left edges sorted, the first box starting past right ends the search. For a right
        // edge of 2, a box at 2 is still compared and one at 3 stops the loop.
        for (size_t j = i + 1; j < entries.size() && entries[j].rect.x <= right; ++j) {
            const Entry& f = entries[j];
            if (!GetLayerCollision(e.area->GetLayer(), f.area->GetLayer())) continue;
            if (f.rect.y > e.rect.y + e.rect.h || e.rect.y > f.rect.y + f.rect.h) continue;
            if (e.area->GetObject() == f.area->GetObject()) continue;
            Tell(e.area, f.area);
            Tell(f.area, e.area);
            ++pairs;
        }
    }
    return pairs;
}

} // namespace engine
