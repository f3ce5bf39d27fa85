// SPDX-License-Identifier: MIT
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace engine {
namespace {
// Never destroyed: an element that outlives the function statics (an
// application kept in a static) still takes itself off the list.
std::vector<UiElement*>& Targets() {
    static auto* targets = new std::vector<UiElement*>();
    return *targets;
}
} // namespace

// Listed once attached to a shown object (OnShownChanged).
UiElement::UiElement() = default;

UiElement::UiElement(const UiElement& other)
    : Component(other), mSize(other.mSize), mPivot(other.mPivot), mRaycastTarget(other.mRaycastTarget) {}

UiElement::~UiElement() {
    mRaycastTarget = false;
    UpdateListed();
}

void UiElement::SetRaycastTarget(bool t) {
    if (t == mRaycastTarget) return;
    mRaycastTarget = t;
    UpdateListed();
}

void UiElement::OnShownChanged() { UpdateListed(); }

void UiElement::UpdateListed() {
    const bool listed = mRaycastTarget && GetObject() && GetObject()->IsActiveInHierarchy();
    if (listed == mListed) return;
    mListed = listed;
    auto& targets = Targets();
    if (listed) {
        mListIndex = targets.size();
        targets.push_back(this);
    } else {
        // The last element takes this one's place: a scene's hundreds of
        // elements go without a search each.
        UiElement* last = targets.back();
        targets[mListIndex] = last;
        last->mListIndex = mListIndex;
        targets.pop_back();
    }
}

const std::vector<UiElement*>& UiElement::RaycastTargets() { return Targets(); }

} // namespace engine
