// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}
class MonsterManager;
class UnitHero;
class WorldManager;

// Builds the monster manager under the world's scroll group with its hidden
// templates (one data-driven monster and one skull knight) and wires them to
// the world and the hero. The templates' bullet and damage-label managers
// are left for the world builder to set.
MonsterManager* BuildMonsters(engine::SceneObject* scroll, WorldManager* world, UnitHero* hero);
