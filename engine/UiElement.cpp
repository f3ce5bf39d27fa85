#include "engine/Ui.h"

namespace engine {
namespace {
std::vector<UiElement*>& Targets() {
    static std::vector<UiElement*> targets;
    return targets;
}
} // namespace

UiElement::UiElement() { Enlist(); }

UiElement::UiElement(const UiElement& other)
    : Component(other), mSize(other.mSize), mPivot(other.mPivot), mRaycastTarget(other.mRaycastTarget) {
    if (mRaycastTarget) Enlist();
}

UiElement::~UiElement() {
    if (mRaycastTarget) Unlist();
}

void UiElement::SetRaycastTarget(bool t) {
    if (t == mRaycastTarget) return;
    mRaycastTarget = t;
    t ? Enlist() : Unlist();
}

void UiElement::Enlist() {
    mListIndex = Targets().size();
    Targets().push_back(this);
}

void UiElement::Unlist() {
    // The last element takes this one's place: a scene's hundreds of
    // elements go without a search each. The list's order means nothing.
    auto& targets = Targets();
    UiElement* last = targets.back();
    targets[mListIndex] = last;
    last->mListIndex = mListIndex;
    targets.pop_back();
}

const std::vector<UiElement*>& UiElement::RaycastTargets() { return Targets(); }

} // namespace engine
