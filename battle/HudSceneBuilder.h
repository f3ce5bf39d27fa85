// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}
class UnitHero;
class WorldManager;

// The quest display along the top of the screen under `top`: the name
// board, the life bar, the field map, the quest clock and the combo board,
// handed to the world and the hero.
void BuildHud(engine::SceneObject* top, WorldManager* world, UnitHero* hero);
