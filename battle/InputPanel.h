#pragma once
#include "engine/Component.h"

class WorldManager;
class PowerRing;

// The full-screen touch panel of the play area: it places the charge ring
// where the finger goes down, feeds it the drag and hands the release to the
// world.
class InputPanel : public engine::Component {
    ENGINE_COMPONENT(InputPanel)
public:
    WorldManager* WORLD_MANAGER = nullptr;
    PowerRing* POWER_RING = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
};
