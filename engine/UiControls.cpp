// SPDX-License-Identifier: MIT
#include "engine/UiControls.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns pointer and keyboard input into the state of a slider, a text input and a scroll view, and
// shows that state on other scene objects. The slider and the scroll view clamp a value and place
// their parts in Apply; the text input passes its text and composition through Show, which also
// places the underline. The inputs share gFocused, the one that has the keyboard, and editing
// calls on an unfocused input do nothing.
void UiSlider::SetValue(float value, bool notify) {
    // Ordering the bounds first keeps std::clamp valid when the range was given backwards.
    float v = std::clamp(value, std::min(mMin, mMax), std::max(mMin, mMax));
    if (mWhole) v = std::round(v);
    bool changed = v != mValue;
    mValue = v;
    // Runs even for an unchanged value, since SetRange may have moved its place on the track, and
    // before the handlers, so they see the handle in place.
    Apply();
    if (changed && notify)
        for (auto& h : mOnChanged) h(mValue);
}

void UiSlider::FollowPointer(const PointerEvent& e) {
    Rect r = GetLocalRect();
    Vec2 p = e.ToLocal(GetObject());
    // On a 100 wide slider with r.x = -50, a pointer at 25 gives 0.75; a slider without width
    // gives the minimum.
    float t = r.w > 0 ? std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    SetValue(mMin + t * (mMax - mMin));
}

void UiSlider::Apply() {
    float t = GetNormalizedValue();
    Rect r = GetLocalRect();
    if (HANDLE) {
        const Vec3& p = HANDLE->GetLocalPosition();
        HANDLE->SetLocalPosition(r.x + t * r.w, p.y, p.z);
    }
    if (FILL) FILL->SetFillAmount(t);
}

namespace {
UiTextInput* gFocused = nullptr;

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

UiTextInput::~UiTextInput() {
    if (gFocused == this) gFocused = nullptr;
}

UiTextInput* UiTextInput::Focused() {
    if (gFocused && !gFocused->GetObject()->IsActiveInHierarchy()) gFocused = nullptr;
    return gFocused;
}

void UiTextInput::SetText(const std::string& text) {
    mText.clear();
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the character's length: 0xE3 >> 4 is 14, so 3 bytes. A stray byte
        // counts as 1, so the loop still advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (mLimit > 0 && static_cast<int>(Utf8Length(mText)) >= mLimit) break;
        mText += text.substr(i, len);
        i += len;
    }
    Show();
}

void UiTextInput::Focus() {
    // The previous input's end-edit handlers run before this one takes the keyboard.
    if (gFocused && gFocused != this) gFocused->EndEdit();
    gFocused = this;
    mFocused = true;
}

void UiTextInput::EndEdit() {
    if (!mFocused) return;
    mFocused = false;
    if (!mComposition.empty()) {
        mComposition.clear();
        Show();
    }
    // Released before the handlers run, so one of them may focus another input without losing that
    // focus here.
    if (gFocused == this) gFocused = nullptr;
    for (auto& h : mOnEndEdit) h(mText);
}

void UiTextInput::TypeText(const std::string& utf8) {
    if (!mFocused) return;
    mComposition.clear();
    // Going through SetText applies the character limit to the joined text; the handlers are told
    // even when nothing fitted.
    SetText(mText + utf8);
    for (auto& h : mOnChanged) h(mText);
}

void UiTextInput::Backspace() {
    if (!mFocused || !mComposition.empty() || mText.empty()) return;
    size_t i = mText.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(mText[i]) & 0xC0) == 0x80) --i;
    mText.erase(i);
    Show();
    for (auto& h : mOnChanged) h(mText);
}

void UiTextInput::SetComposition(const std::string& utf8) {
    if (!mFocused || utf8 == mComposition) return;
    mComposition = utf8;
    Show();
}


void UiTextInput::Show() {
    if (auto* t = GetObject() ? GetObject()->GetComponent<UiText>() : nullptr) t->SetText(mText + mComposition);
    PlaceLine();
}

void UiTextInput::PlaceLine() {
    UiText* t = GetObject() ? GetObject()->GetComponent<UiText>() : nullptr;
    if (mComposition.empty() || !t) {
        if (mLine) mLine->SetActive(false);
        return;
    }
    if (!mLine) {
        mLine = GetObject()->CreateChild("Composition");
        auto* img = mLine->AddComponent<UiImage>();
        img->SetSprite(Resources::WhiteSprite());
        // A tap on the line must reach the input beneath; hitting another object would end the
        // edit.
        img->SetRaycastTarget(false);
    }
    // Under the composed part of the text as the renderer places it: the
    // block aligned in the text's rectangle, centred upright.
    const TextExtent all = MeasureText(mText + mComposition, t->GetFontSize(), 0.0f, false);
    const TextExtent before = MeasureText(mText, t->GetFontSize(), 0.0f, false);
    const Rect r = t->GetLocalRect();
    float x0 = r.x;
    if (t->GetAlign() == UiText::Align::Center) x0 = r.x + (r.w - all.width) * 0.5f;
    else if (t->GetAlign() == UiText::Align::Right) x0 = r.x + r.w - all.width;
    const float width = std::max(1.0f, all.width - (mText.empty() ? 0.0f : before.width));
    const float y = r.y + (r.h - all.height) * 0.5f + 1.0f;
    auto* img = mLine->GetComponent<UiImage>();
    img->SetColor(t->GetColor());
    img->SetSize(width, 1.0f);
    // The position is the line's centre, as its pivot is. Centred in a 100 wide field from -50, a
    // text 60 wide starts at -30; with 45 before the composition, the 15 wide line is centred at
    // 22.5.
    mLine->SetLocalPosition(x0 + (mText.empty() ? 0.0f : before.width) + width * 0.5f, y);
    mLine->SetActive(true);
}


void UiScrollView::SetContentHeight(float h) {
    mContentHeight = std::max(0.0f, h);
    Apply();
}

void UiScrollView::SetVerticalNormalizedPosition(float pos) {
    mPosition = std::clamp(pos, 0.0f, 1.0f);
    Apply();
}

void UiScrollView::OnDrag(const PointerEvent& e) {
    float dy = e.canvasPosition.y - mLastY;
    mLastY = e.canvasPosition.y;
    ScrollBy(dy);
}

void UiScrollView::ScrollBy(float dy) {
    float range = mContentHeight - GetSize().y;
    // Content that fits has nowhere to go, and the division below needs a range above zero.
    if (range <= 0) return;
    // Moving the content up shows what lies further down.
    SetVerticalNormalizedPosition(mPosition - dy / range);
}

void UiScrollView::Apply() {
    if (!CONTENT) return;
    // The content hangs from the window's top edge; its top is at y = 0.
    Rect r = GetLocalRect();
    float range = std::max(0.0f, mContentHeight - r.h);
    const Vec3& p = CONTENT->GetLocalPosition();
    // With content 300 high in a window of 100, position 0.75 lifts the content's top 50 above the
    // window's top edge.
    CONTENT->SetLocalPosition(p.x, r.y + r.h + (1.0f - mPosition) * range, p.z);
}

} // namespace engine
