/*
 * Turns pointer events, converted to the panel's local space, into calls on the charge ring: press
 * starts it, drag moves it, release passes its power, angle and charge to the world. Without a
 * ring, input is ignored.
 */
#include "battle/InputPanel.h"

#include "battle/PowerRing.h"
#include "battle/WorldManager.h"
#include "engine/Ui.h"

void InputPanel::RemapReferences(const engine::CloneMap& map) {
    WORLD_MANAGER = map.Map(WORLD_MANAGER);
    POWER_RING = map.Map(POWER_RING);
}

void InputPanel::OnPointerDown(const engine::PointerEvent& e) {
    if (POWER_RING) POWER_RING->InputStart(e.ToLocal(GetObject()));
}

void InputPanel::OnDrag(const engine::PointerEvent& e) {
    if (POWER_RING) POWER_RING->InputMove(e.ToLocal(GetObject()));
}

void InputPanel::OnPointerUp(const engine::PointerEvent& e) {
    if (!POWER_RING) return;
    // The ring's values are read before InputEnd closes the gesture they describe.
    if (WORLD_MANAGER)
        WORLD_MANAGER->InputSlingPower(POWER_RING->GetInputPower(), POWER_RING->GetInputDeg(),
                                       POWER_RING->GetChargeRatio());
    POWER_RING->InputEnd();
}
