// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class UiText;
}
class PopupRoutes;
class ScreenBinder;

// The back/close button at the foot of the lists.
class PopupGeneralBackButton : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(PopupGeneralBackButton)
public:
    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::UiText* TXT_LABEL = nullptr;

    // Parts by path from the button's own object: "LabelGroup/TxtLabel", and
    // the button itself bound to BtnBack.
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(TXT_LABEL), "LabelGroup/TxtLabel");
    }
    void BindScreen(const ScreenBinder& b);
    void Awake() override { InitButton(true); }

    // "Close" when closeFlg, else "Back"; shows the button.
    void InitButton(bool closeFlg);
    void CloseButton();
    void BtnBack();
    bool IsCloseLabel() const { return mCloseFlg; }

private:
    bool mCloseFlg = true;
};
