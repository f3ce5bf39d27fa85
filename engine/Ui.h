// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The root of an interface tree. Its children are laid out in interface
// pixels on the reference canvas, origin at the centre, y up.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr int REFERENCE_WIDTH = 270;
    static constexpr int REFERENCE_HEIGHT = 480;
    void SetSortOrder(int order) { mSortOrder = order; }
    int GetSortOrder() const { return mSortOrder; }

private:
    int mSortOrder = 0;
};

// Common part of interface elements: a rectangle of a size around the
// object's origin (with a pivot), and whether it catches the pointer.
// Every element that catches the pointer and whose object is shown is in one
// list, so that a hit test visits those elements instead of walking every
// object of the interface. The list's order means nothing.
class UiElement : public Component {
public:
    ~UiElement() override;
    static const std::vector<UiElement*>& RaycastTargets();
    void OnShownChanged() override;

    void SetSize(float w, float h) { mSize = {w, h}; }
    Vec2 GetSize() const { return mSize; }
    void SetPivot(float px, float py) { mPivot = {px, py}; }
    Vec2 GetPivot() const { return mPivot; }
    void SetRaycastTarget(bool t);
    bool IsRaycastTarget() const { return mRaycastTarget; }
    // The element's rectangle in its own local space.
    Rect GetLocalRect() const { return {-mPivot.x * mSize.x, -mPivot.y * mSize.y, mSize.x, mSize.y}; }

protected:
    UiElement();
    UiElement(const UiElement& other);

private:
    Vec2 mSize{100, 100};
    Vec2 mPivot{0.5f, 0.5f};
    bool mRaycastTarget = true;
    size_t mListIndex = 0; // where it stands in RaycastTargets, while it does
    bool mListed = false;
    // Joins or leaves the list as its flag and its object's shown flag say.
    void UpdateListed();
};

// An interface picture: a sprite (or a plain box when it has none), a colour,
// and a fill amount that cuts it from one side.
class UiImage : public UiElement {
    ENGINE_COMPONENT(UiImage)
public:
    enum class FillMethod { None, Horizontal, Vertical };
    enum class FillOrigin { Left, Right, Bottom, Top };

    void SetSprite(const Sprite* sprite) { mSprite = sprite ? *sprite : Sprite{}; mHasSprite = sprite != nullptr; }
    const Sprite* GetSprite() const { return mHasSprite ? &mSprite : nullptr; }
    void SetColor(const Color& c) { mColor = c; }
    const Color& GetColor() const { return mColor; }
    void SetFillMethod(FillMethod m, FillOrigin o = FillOrigin::Left) { mFillMethod = m; mFillOrigin = o; }
    FillMethod GetFillMethod() const { return mFillMethod; }
    FillOrigin GetFillOrigin() const { return mFillOrigin; }
    void SetFillAmount(float f) { mFillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
    float GetFillAmount() const { return mFillAmount; }
    // Per-corner colours (lower-left, lower-right, upper-right, upper-left)
    // multiplied with the colour; used by gradients.
    void SetVertexColors(const std::vector<Color>& colors) { mVertexColors = colors; }
    const std::vector<Color>& GetVertexColors() const { return mVertexColors; }
    // Nine-slice drawing: the sprite's outer bands (in sprite pixels) keep
    // their size, scaled by borderScale interface pixels a sprite pixel, and
    // only the middle stretches, so one small frame picture serves boards and
    // buttons of any size. All zero: the picture stretches whole.
    void SetSliceBorder(int left, int right, int top, int bottom, float borderScale = 1.0f) {
        mSlice = {left, right, top, bottom};
        mSliceScale = borderScale;
    }
    bool IsSliced() const { return mSlice.left > 0 || mSlice.right > 0 || mSlice.top > 0 || mSlice.bottom > 0; }
    struct SliceBorder {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    const SliceBorder& GetSliceBorder() const { return mSlice; }
    float GetSliceScale() const { return mSliceScale; }

private:
    SliceBorder mSlice;
    float mSliceScale = 1.0f;
    Sprite mSprite;
    bool mHasSprite = false;
    Color mColor;
    FillMethod mFillMethod = FillMethod::None;
    FillOrigin mFillOrigin = FillOrigin::Left;
    float mFillAmount = 1.0f;
    std::vector<Color> mVertexColors;
};

// An interface text drawn with the game's font (Japanese and Latin glyphs).
class UiText : public UiElement {
    ENGINE_COMPONENT(UiText)
public:
    enum class Align { Left, Center, Right };
    UiText() { SetRaycastTarget(false); }

    void SetText(std::string text) { mText = std::move(text); }
    const std::string& GetText() const { return mText; }
    void SetColor(const Color& c) { mColor = c; }
    const Color& GetColor() const { return mColor; }
    // Font size in interface pixels.
    void SetFontSize(int size) { mFontSize = size; }
    int GetFontSize() const { return mFontSize; }
    void SetAlign(Align a) { mAlign = a; }
    Align GetAlign() const { return mAlign; }
    // Lines longer than the element's width wrap.
    void SetWrap(bool wrap) { mWrap = wrap; }
    bool GetWrap() const { return mWrap; }
    void SetOutline(bool outline) { mOutline = outline; }
    bool GetOutline() const { return mOutline; }
    // Per-corner colours of the text's block (lower-left, lower-right,
    // upper-right, upper-left) multiplied with the colour; used by gradients.
    void SetVertexColors(const std::vector<Color>& colors) { mVertexColors = colors; }
    const std::vector<Color>& GetVertexColors() const { return mVertexColors; }

private:
    std::vector<Color> mVertexColors;
    std::string mText;
    Color mColor;
    int mFontSize = 12;
    Align mAlign = Align::Center;
    bool mWrap = true;
    bool mOutline = false;
};

// A pointer position as the event system hands it out: in window pixels and
// on the reference canvas.
struct PointerEvent {
    Vec2 screenPosition;  // window pixels, origin top-left, y down
    Vec2 canvasPosition;  // interface pixels, origin centre, y up
    // The position in the local space of an object of the interface.
    Vec2 ToLocal(const class SceneObject* object) const;
};

// A button: press events (on release over the button), pointer enter and
// leave, and a pressed look.
class UiButton : public Component {
    ENGINE_COMPONENT(UiButton)
public:
    using Handler = std::function<void()>;
    using TargetHandler = std::function<void(Component*)>;
    // A press handler that needs nothing of the scene.
    void AddOnClick(Handler h);
    // A press handler that acts on a component: when the button is copied
    // with a template that holds the component, the copy's handler acts on
    // the copied component, not on the template's.
    void AddOnClick(Component* target, TargetHandler h);
    // The same with a member function of the component.
    template <class C> void AddOnClick(C* target, void (C::*method)()) {
        AddOnClick(static_cast<Component*>(target),
                   [method](Component* c) { (static_cast<C*>(c)->*method)(); });
    }
    void ClearOnClick() { mOnClick.clear(); }
    size_t GetOnClickCount() const { return mOnClick.size(); }
    // The component that press handler i acts on (none for a plain handler).
    Component* GetOnClickTarget(size_t i) const { return i < mOnClick.size() ? mOnClick[i].target : nullptr; }
    // The press handlers' targets: a copied button calls its copy's own
    // behaviours. A plain handler has no target.
    template <class V> void References(V& v) {
        for (auto& b : mOnClick) v.Optional(b.target, "onClick target");
    }
    void AddOnEnter(Handler h) { mOnEnter.push_back(std::move(h)); }
    void AddOnExit(Handler h) { mOnExit.push_back(std::move(h)); }
    void SetInteractable(bool i) { mInteractable = i; }
    bool IsInteractable() const { return mInteractable; }
    bool IsPressed() const { return mPressed; }
    // Runs the press handlers as a tap would.
    void Press();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return false; }

private:
    struct Binding {
        Component* target = nullptr;
        TargetHandler call;
    };
    std::vector<Binding> mOnClick;
    std::vector<Handler> mOnEnter, mOnExit;
    bool mInteractable = true;
    bool mPressed = false;
};

} // namespace engine
