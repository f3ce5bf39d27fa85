// SPDX-License-Identifier: MIT
#pragma once
#include "app/BaseSceneManager.h"

namespace engine {
class SceneObject;
}

// The test scene's controller: two groups and one button.
class SampleSceneManager : public BaseSceneManager {
    ENGINE_COMPONENT(SampleSceneManager)
public:
    engine::SceneObject* TOP_GROUP = nullptr;
    engine::SceneObject* BOTTOM_GROUP = nullptr;

    void RemapReferences(const engine::CloneMap& map) override {
        TOP_GROUP = map.Map(TOP_GROUP);
        BOTTOM_GROUP = map.Map(BOTTOM_GROUP);
    }
    void CheckAspect();
    void BtnAction();

protected:
    void SubStart() override { CheckAspect(); }
    void SubUpdate(float deltaTime) override {}
};
