// SPDX-License-Identifier: MIT
#include "menus/GeneralButton.h"

#include "engine/SceneObject.h"
#include "ui/MenuSpriteMaster.h"

// Turns pointer events into the button's pressed or raised look. A press sets the held flag that
// enter and exit test, so plain hovering changes nothing, and a release clears it. Each handler
// runs the base class first, then SetPressedLook moves the label and swaps the frame.
void GeneralButton::OnPointerDown(const engine::PointerEvent& e) {
    UiButton::OnPointerDown(e);
    mOnFlg = true;
    SetPressedLook(true);
}

void GeneralButton::OnPointerUp(const engine::PointerEvent& e) {
    UiButton::OnPointerUp(e);
    mOnFlg = false;
    SetPressedLook(false);
}

void GeneralButton::OnPointerEnter(const engine::PointerEvent& e) {
    UiButton::OnPointerEnter(e);
    if (mOnFlg) SetPressedLook(true);
}

void GeneralButton::OnPointerExit(const engine::PointerEvent& e) {
    UiButton::OnPointerExit(e);
    if (mOnFlg) SetPressedLook(false);
}

void GeneralButton::SetPressedLook(bool down) {
    if (!mLabelGroupLooked) {
        mLabelGroup = GetObject()->FindChild("LabelGroup");
        // Set even when no child was found, so the search runs only once.
        mLabelGroupLooked = true;
    }
    if (mLabelGroup) {
        const engine::Vec3& p = mLabelGroup->GetLocalPosition();
        mLabelGroup->SetLocalPosition(p.x, down ? LABEL_DOWN_Y : 0.0f, p.z);
    }
    if (auto* img = GetObject()->GetComponent<engine::UiImage>())
        MenuSpriteMaster::ApplyFrame(img, down ? MenuSpriteMaster::FRAME_BUTTON_DOWN : MenuSpriteMaster::FRAME_BUTTON);
}
