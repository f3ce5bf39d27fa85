// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Ui.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A horizontal slider over its element's width: dragging sets a value between
// a minimum and a maximum (whole numbers when asked), moves the handle and
// fills the fill image.
class UiSlider : public UiElement {
    ENGINE_COMPONENT(UiSlider)
public:
    using Handler = std::function<void(float)>;
    SceneObject* HANDLE = nullptr;
    UiImage* FILL = nullptr;

    // A slider may have neither a handle nor a fill.
    template <class V> void References(V& v) {
        v.Optional(ENGINE_REF(HANDLE));
        v.Optional(ENGINE_REF(FILL));
    }
    void SetRange(float min, float max, bool wholeNumbers) { mMin = min; mMax = max; mWhole = wholeNumbers; SetValue(mValue, false); }
    // Sets the value (clamped, rounded for whole numbers); tells the handlers
    // when it changed and notify is set.
    void SetValue(float value, bool notify = true);
    float GetValue() const { return mValue; }
    float GetNormalizedValue() const { return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0.0f; }
    void AddOnValueChanged(Handler h) { mOnChanged.push_back(std::move(h)); }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { FollowPointer(e); }
    void OnDrag(const PointerEvent& e) override { FollowPointer(e); }

private:
    void FollowPointer(const PointerEvent& e);
    void Apply();
    float mMin = 0, mMax = 1, mValue = 0;
    bool mWhole = false;
    std::vector<Handler> mOnChanged;
};

// A one-line text input: a tap gives it the keyboard; typed text is added up
// to a character limit, backspace removes the last character, Enter (or a tap
// elsewhere) ends the edit. The shown text is a UiText on the same object.
class UiTextInput : public UiElement {
    ENGINE_COMPONENT(UiTextInput)
public:
    using Handler = std::function<void(const std::string&)>;
    // A focused input that goes away takes the keyboard with it.
    ~UiTextInput() override;
    void SetText(const std::string& text);
    const std::string& GetText() const { return mText; }
    // Characters (not bytes) allowed; 0 = no limit.
    void SetCharacterLimit(int limit) { mLimit = limit; }
    void AddOnEndEdit(Handler h) { mOnEndEdit.push_back(std::move(h)); }
    // Told the new text after every typed text or backspace.
    void AddOnValueChanged(Handler h) { mOnChanged.push_back(std::move(h)); }
    bool IsFocused() const { return mFocused; }
    void Focus();
    void EndEdit();
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent& e) override { Focus(); }

    // From the input devices: text typed (UTF-8), and the editing keys.
    // Typed text ends a composition (it is the composition's result).
    void TypeText(const std::string& utf8);
    void Backspace();
    // What an input method is composing (UTF-8; "" when nothing is): shown
    // after the text, underlined, until it is typed or given up. The keys
    // act on the composition then, not on the text.
    void SetComposition(const std::string& utf8);
    const std::string& GetComposition() const { return mComposition; }
    // The underline under the composition (null before the first one).
    SceneObject* GetCompositionLine() const { return mLine; }
    // The composition line is made when a composition first shows.
    template <class V> void References(V& v) { v.Optional(mLine, "mLine"); }
    // The input that has the keyboard now, if any.
    static UiTextInput* Focused();

private:
    void Show();
    void PlaceLine();
    std::string mText;
    std::string mComposition;
    SceneObject* mLine = nullptr;
    int mLimit = 0;
    bool mFocused = false;
    std::vector<Handler> mOnEndEdit;
    std::vector<Handler> mOnChanged;
};

// A vertical scroll view: its element is the visible window; CONTENT is the
// child moved up and down; the content's height is set by the owner. Dragging
// scrolls; what lies outside the window is not drawn. Position 1 shows the
// top of the content, 0 the bottom.
class UiScrollView : public UiElement {
    ENGINE_COMPONENT(UiScrollView)
public:
    SceneObject* CONTENT = nullptr;
    // A view with nothing to scroll yet has no content.
    template <class V> void References(V& v) { v.Optional(ENGINE_REF(CONTENT)); }
    void SetContentHeight(float h);
    float GetContentHeight() const { return mContentHeight; }
    void SetVerticalNormalizedPosition(float pos);
    float GetVerticalNormalizedPosition() const { return mPosition; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { mLastY = e.canvasPosition.y; }
    void OnDrag(const PointerEvent& e) override;
    // Moves the content up by dy interface pixels (down when negative), as a
    // drag or the mouse wheel does.
    void ScrollBy(float dy);

private:
    void Apply();
    float mContentHeight = 0.0f;
    float mPosition = 1.0f;
    float mLastY = 0.0f;
};

} // namespace engine
