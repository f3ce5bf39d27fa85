// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

class TitleScreen;
class WorldManager;

// Starts the world straight in the stage asked for on the command line,
// after the main scene has put it into the town, and takes the title away so
// that the play area has the pointer at once.
class DebugStageStart : public engine::Component {
    ENGINE_COMPONENT(DebugStageStart)
public:
    WorldManager* WORLD_MANAGER = nullptr;
    TitleScreen* TITLE_SCREEN = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(TITLE_SCREEN));
    }
    void Start() override;
};
