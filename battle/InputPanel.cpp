// SPDX-License-Identifier: MIT
#include "battle/InputPanel.h"

#include "battle/PowerRing.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "ui/SwitchCurtain.h"

#include <algorithm>

engine::Vec2 InputPanel::ToPanel(engine::Vec2 canvasPos) const {
    engine::PointerEvent e;
    e.canvasPosition = canvasPos;
    return e.ToLocal(GetObject());
}

bool InputPanel::IsOnPanel(engine::Vec2 canvasPos) const {
    engine::App* app = engine::App::Current();
    if (!app) return true;
    std::vector<engine::Scene*> scenes;
    if (app->GetScene()) scenes.push_back(app->GetScene());
    if (app->GetPersistentScene()) scenes.push_back(app->GetPersistentScene());
    return engine::EventSystem::HitTest(scenes, canvasPos) == GetObject();
}

void InputPanel::Update(float deltaTime) {
    if (mReplaying) {
        mReplayHold -= deltaTime;
        if (mReplayHold <= 0.0f) {
            mReplaying = false;
            Release();
        }
        return;
    }
    SwitchCurtain* curtain = WORLD_MANAGER->GetSwitchCurtain();
    SwitchCurtain::KeptPress kept;
    if (!curtain || !curtain->TakeKeptPress(kept)) return;
    // A finger down now plays for itself; a press that was made where a
    // button now lies is not the play area's.
    if (engine::Input::IsPointerDown() || !IsOnPanel(kept.down)) return;
    POWER_RING->InputStart(ToPanel(kept.down));
    POWER_RING->InputMove(ToPanel(kept.last));
    mReplaying = true;
    // Held longer than the ring charges, it would only come later.
    mReplayHold = std::min(kept.held, PowerRing::MAX_CHARGE_TIME);
}

void InputPanel::OnPointerDown(const engine::PointerEvent& e) {
    // A new press comes after the kept one: that is let go first.
    if (mReplaying) {
        mReplaying = false;
        Release();
    }
    POWER_RING->InputStart(e.ToLocal(GetObject()));
}

void InputPanel::OnDrag(const engine::PointerEvent& e) {
    POWER_RING->InputMove(e.ToLocal(GetObject()));
}

void InputPanel::OnPointerUp(const engine::PointerEvent&) { Release(); }

void InputPanel::Release() {
    WORLD_MANAGER->InputSlingPower(POWER_RING->GetInputPower(), POWER_RING->GetInputDeg(),
                                   POWER_RING->GetChargeRatio());
    POWER_RING->InputEnd();
}
