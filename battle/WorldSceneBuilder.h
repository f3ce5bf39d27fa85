// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}
class BulletManager;
class DamageLabelManager;
class MonsterManager;
class UnitHero;
class WorldManager;

// The world's parts that the screen builders wire to.
struct WorldParts {
    WorldManager* world = nullptr;
    UnitHero* hero = nullptr;
    BulletManager* bullets = nullptr;
    DamageLabelManager* labels = nullptr;
    MonsterManager* monsters = nullptr;
};

// Builds the field of the main scene as roots of `scene`: the camera rig
// (camera and sky) and the world manager with its scroll group (background,
// damage labels, hero, monster and bullet templates), all wired together,
// and sets up which trigger layers meet.
WorldParts BuildWorld(engine::Scene& scene);
