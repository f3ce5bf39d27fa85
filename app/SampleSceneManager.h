// SPDX-License-Identifier: MIT
#pragma once
#include "app/BaseSceneManager.h"

namespace engine {
// Declares a small manager that places its two groups at start and does nothing per frame.
class SceneObject;
}

// The test scene's controller: two groups and one button.
class SampleSceneManager : public BaseSceneManager {
    ENGINE_COMPONENT(SampleSceneManager)
public:
    engine::SceneObject* TOP_GROUP = nullptr;
    engine::SceneObject* BOTTOM_GROUP = nullptr;

    // BuildSampleScene ends with the reference check, so a group added here must be set there too.
    template <class V> void References(V& v) {
        v(ENGINE_REF(TOP_GROUP));
        v(ENGINE_REF(BOTTOM_GROUP));
    }
    void CheckAspect();
    void BtnAction();

protected:
    void SubStart() override { CheckAspect(); }
    void SubUpdate(float deltaTime) override {}
};
