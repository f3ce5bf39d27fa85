#include "engine/Ui.h"

namespace engine {
namespace {
std::vector<UiElement*>& Elements() {
    static std::vector<UiElement*> elements;
    return elements;
}
} // namespace

UiElement::UiElement() : mListIndex(Elements().size()) { Elements().push_back(this); }

UiElement::UiElement(const UiElement& other)
    : Component(other), mSize(other.mSize), mPivot(other.mPivot), mRaycastTarget(other.mRaycastTarget),
      mListIndex(Elements().size()) {
    Elements().push_back(this);
}

UiElement::~UiElement() {
    // The last element takes this one's place: a scene's thousands of
    // elements go without a search each. The list's order means nothing.
    auto& elements = Elements();
    UiElement* last = elements.back();
    elements[mListIndex] = last;
    last->mListIndex = mListIndex;
    elements.pop_back();
}

const std::vector<UiElement*>& UiElement::AllElements() { return Elements(); }

} // namespace engine
