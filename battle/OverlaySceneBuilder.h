// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}
class FinishCurtain;
class FlashScreen;
class WorldManager;

// The quest's full-screen layers over the canvas, handed to the world.

// The screen flash: clear at first, it never catches touches.
FlashScreen* BuildFlashScreen(engine::SceneObject* canvas, WorldManager* world);

// The curtain that darkens the field at the end of a quest (with its
// "FINISH!" line) and holds the touches while shown; built hidden.
FinishCurtain* BuildFinishCurtain(engine::SceneObject* canvas, WorldManager* world);
