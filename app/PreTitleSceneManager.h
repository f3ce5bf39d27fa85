// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

// The boot scene's controller: process-wide set-up, then the main scene.
class PreTitleSceneManager : public engine::Component {
    ENGINE_COMPONENT(PreTitleSceneManager)
public:
    void Start() override;
};
