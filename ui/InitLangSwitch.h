// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

// Shows the English or the Japanese variant of a scene part, by the
// language chosen.
class InitLangSwitch : public engine::Component {
    ENGINE_COMPONENT(InitLangSwitch)
public:
    engine::SceneObject* OBJ_ENG = nullptr;
    engine::SceneObject* OBJ_JPN = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(OBJ_ENG));
        v(ENGINE_REF(OBJ_JPN));
    }
    void Start() override { UpdateLangSwitch(); }
    void UpdateLangSwitch();
};
