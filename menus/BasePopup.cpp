// SPDX-License-Identifier: MIT
#include "menus/BasePopup.h"

#include "engine/SceneObject.h"
#include "engine/UiControls.h"
#include "menus/PopupRoutes.h"

// Builds the popup's content through its hook, then scrolls to the top. The scrolling calls do
// nothing without a view, and the default back action closes the popup.
void BasePopup::InitProcess() {
    SubInitProcess();
    SetScrollPosition(1.0f);
}

void BasePopup::SetContentHeight(float height) {
    if (SCROLL_VIEW) SCROLL_VIEW->SetContentHeight(height + CONTENT_BOTTOM_AREA_HEIGHT);
}

void BasePopup::SetScrollPosition(float ratio) {
    if (SCROLL_VIEW) SCROLL_VIEW->SetVerticalNormalizedPosition(ratio);
}

void BasePopup::SubBtnBackAction() {
    POPUP_MANAGER->ClosePopup();
}
