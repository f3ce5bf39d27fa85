// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class WorldManager;
class PowerRing;

// The full-screen touch panel of the play area: it places the charge ring
// where the finger goes down, feeds it the drag and hands the release to the
// world. A fling made whole on the switch curtain before the field showed is
// carried out here once the curtain lets touches through, as it was made:
// pressed, pulled, held as long, released.
class InputPanel : public engine::Component {
    ENGINE_COMPONENT(InputPanel)
public:
    WorldManager* WORLD_MANAGER = nullptr;
    PowerRing* POWER_RING = nullptr;

    InputPanel() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(POWER_RING));
    }
    void Update(float deltaTime) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    // A kept fling being carried out.
    bool IsReplaying() const { return mReplaying; }

private:
    void Release();
    engine::Vec2 ToPanel(engine::Vec2 canvasPos) const;
    bool IsOnPanel(engine::Vec2 canvasPos) const;

    bool mReplaying = false;
    float mReplayHold = 0.0f;
};
