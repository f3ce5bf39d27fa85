// SPDX-License-Identifier: MIT
#include "menus/PopupGeneralBackButton.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/PopupRoutes.h"
#include "save/PlayerRecords.h"
#include "ui/ScreenBinder.h"

// Labels the foot button, shows or hides it, and passes a press on to the popup manager, which
// decides where back leads.
void PopupGeneralBackButton::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("", this, &PopupGeneralBackButton::BtnBack);
}

// Awake calls this too, so CONTEXT and the label must be in place by then.
void PopupGeneralBackButton::InitButton(bool closeFlg) {
    mCloseFlg = closeFlg;
    const bool eng = CONTEXT->Eng();
    TXT_LABEL->SetText(closeFlg ? (eng ? "Close" : "閉じる") : (eng ? "Back" : "戻る"));
    GetObject()->SetActive(true);
}

void PopupGeneralBackButton::CloseButton() { GetObject()->SetActive(false); }

void PopupGeneralBackButton::BtnBack() {
    POPUP_MANAGER->BtnBack();
}
