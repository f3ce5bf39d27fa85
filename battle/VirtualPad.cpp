// SPDX-License-Identifier: MIT
#include "battle/VirtualPad.h"

#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/Input.h"
#include "engine/Ui.h"

// Turns touches and arrow keys into an aim and a charge for the hero. Each half stores its
// direction and combines it with the other half's last one into an angle, Update raises the charge
// while a direction is held, and Release hands both to the WorldManager.
void VirtualPad::SetOpacity(engine::UiImage* img, float a) {
    if (!img) return;
    engine::Color c = img->GetColor();
    c.a = a;
    img->SetColor(c);
}

void VirtualPad::Start() {
    SetOpacity(IMG_BTN_LEFT, BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_RIGHT, BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_UP, BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_DOWN, BTN_OFF_OPACITY);
}

float VirtualPad::CalcDegByX(int x, int y) {
    if (x > 0) return y > 0 ? 45.0f : (y < 0 ? -45.0f : 0.0f);
    if (x < 0) return y > 0 ? 135.0f : (y < 0 ? -135.0f : 180.0f);
    return y > 0 ? 90.0f : (y < 0 ? -90.0f : 0.0f);
}

float VirtualPad::CalcDegByY(int y, int x, bool lastLeft) {
    // Straight up or down leans 0.1 degrees to the side last pressed, so the angle still tells
    // left from right.
    if (y > 0) return x > 0 ? 45.0f : (x < 0 ? 135.0f : (lastLeft ? 90.1f : 89.9f));
    if (y < 0) return x > 0 ? -45.0f : (x < 0 ? -135.0f : (lastLeft ? -90.1f : -89.9f));
    return x < 0 ? 180.0f : 0.0f;
}

void VirtualPad::Sling() {
    WORLD_MANAGER->UNIT_HERO->DoSling(mChargeRatio, mChargeDeg);
}

void VirtualPad::LeftHalfInput(float x) {
    mInputX = x < 0.0f ? -1 : 1;
    mLastLeftFlg = mInputX < 0;
    // Kept for the other half, so a later vertical press can form a diagonal. It is cleared by
    // this half's own release.
    mLastInputX = mInputX;
    mChargeDeg = CalcDegByX(mInputX, mLastInputY);
    SetOpacity(IMG_BTN_LEFT, mInputX < 0 ? BTN_ON_OPACITY : BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_RIGHT, mInputX > 0 ? BTN_ON_OPACITY : BTN_OFF_OPACITY);
    Sling();
}

void VirtualPad::RightHalfInput(float y) {
    mInputY = y < 0.0f ? -1 : 1;
    mLastInputY = mInputY;
    mChargeDeg = CalcDegByY(mInputY, mLastInputX, mLastLeftFlg);
    SetOpacity(IMG_BTN_DOWN, mInputY < 0 ? BTN_ON_OPACITY : BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_UP, mInputY > 0 ? BTN_ON_OPACITY : BTN_OFF_OPACITY);
    Sling();
}

void VirtualPad::Release() {
    // Only a nearly full charge counts, which takes 0.09 seconds at CHARGE_SPEED 10; anything
    // shorter drops to 0.1.
    if (mChargeRatio < 0.9f) mChargeRatio = 0.1f;
    WORLD_MANAGER->InputSlingPower(mChargeRatio, mChargeDeg, 1.0f);
    mChargeRatio = 0.0f;
    // Clearing both axes keeps the other half's release from launching again unless it gets new
    // input first.
    mInputX = 0;
    mInputY = 0;
}

void VirtualPad::LeftHalfRelease() {
    if (mInputX == 0) return;
    Release();
    mLastInputX = 0;
    SetOpacity(IMG_BTN_LEFT, BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_RIGHT, BTN_OFF_OPACITY);
}

void VirtualPad::RightHalfRelease() {
    if (mInputY == 0) return;
    Release();
    mLastInputY = 0;
    SetOpacity(IMG_BTN_UP, BTN_OFF_OPACITY);
    SetOpacity(IMG_BTN_DOWN, BTN_OFF_OPACITY);
}

void VirtualPad::UpdateEditorKeyInput() {
    using engine::Input;
    using engine::Key;
    bool l = Input::GetKey(Key::Left), r = Input::GetKey(Key::Right);
    bool u = Input::GetKey(Key::Up), d = Input::GetKey(Key::Down);
    // Acts on changes since the last poll, so a held key does not repeat its press. The release
    // waits until both keys of the axis are up, which lets the player switch sides without
    // launching.
    if (l && !mKeyLeft) LeftHalfInput(-1.0f);
    if (r && !mKeyRight) LeftHalfInput(1.0f);
    if (!l && !r && (mKeyLeft || mKeyRight)) LeftHalfRelease();
    if (u && !mKeyUp) RightHalfInput(1.0f);
    if (d && !mKeyDown) RightHalfInput(-1.0f);
    if (!u && !d && (mKeyUp || mKeyDown)) RightHalfRelease();
    mKeyLeft = l;
    mKeyRight = r;
    mKeyUp = u;
    mKeyDown = d;
}

void VirtualPad::Update(float deltaTime) {
    UpdateEditorKeyInput();
    if (mInputX != 0 || mInputY != 0) {
        mChargeRatio += deltaTime * CHARGE_SPEED;
        if (mChargeRatio > 1.0f) mChargeRatio = 1.0f;
        // Sent on every frame of the hold, so the hero's aim follows the growing charge.
        Sling();
    }
}

void VirtualPadHalf::Input(const engine::PointerEvent& e) {
    // Only the sign of the local position matters, so dragging across the centre reverses the
    // direction without a release.
    engine::Vec2 p = e.ToLocal(GetObject());
    if (LEFT_HALF) PAD->LeftHalfInput(p.x);
    else PAD->RightHalfInput(p.y);
}

void VirtualPadHalf::OnPointerUp(const engine::PointerEvent& e) {
    if (LEFT_HALF) PAD->LeftHalfRelease();
    else PAD->RightHalfRelease();
}
