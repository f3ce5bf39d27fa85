// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
class UiElement;
class UiScrollView;
} // namespace engine
class PopupRoutes;

// The base of the popup bodies: content built at every opening, a hook when
// the closing animation ends, and the back action, over a scrolling view.
class BasePopup : public engine::Component {
public:
    static constexpr float CONTENT_BOTTOM_AREA_HEIGHT = 100.0f;

    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::SceneObject* SCROLL_CONTENT = nullptr;
    engine::UiScrollView* SCROLL_VIEW = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_MANAGER));
        // A popup that does not scroll (the options) has neither.
        v.Optional(ENGINE_REF(SCROLL_CONTENT));
        v.Optional(ENGINE_REF(SCROLL_VIEW));
    }

    void InitProcess();
    void FinishProcess() { SubFinishProcess(); }
    void BtnBack() { SubBtnBackAction(); }
    // The scrolled content's height (plus the empty area below it).
    void SetContentHeight(float height);
    // 1 shows the top, 0 the bottom.
    void SetScrollPosition(float ratio);

protected:
    BasePopup() = default;
    BasePopup(const BasePopup&) = default;
    virtual void SubInitProcess() {}
    virtual void SubFinishProcess() {}
    virtual void SubBtnBackAction();
};
