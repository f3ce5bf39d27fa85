// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}
class PowerRing;
class WorldManager;

// The touch controls of the main scene's canvas.

// The play area that takes every touch no element above it takes, with the
// charge ring (outline, disc, chip and pointer drawn from generated
// pictures) set to the saved pull length and direction.
PowerRing* BuildInputPanel(engine::SceneObject* canvas, WorldManager* world);

// The arrow-key pad: its two touch halves are built hidden.
void BuildVirtualPad(engine::SceneObject* canvas, WorldManager* world);
