// SPDX-License-Identifier: MIT
#pragma once
#include <array>

namespace engine {
class SceneObject;
class SpriteRenderer;
class TriggerArea;
} // namespace engine

// The hero's drawing and areas, built in the scene: a facing group, a body
// group (hidden to blink), a rotate group (turned for rolling attacks), the
// weapon group, and six equipment slots (0 weapon, 1 left boot, 2 right
// boot, 3 armor, 4 helmet, 5 shield), each a picture over its outline. Each
// slot hangs under an anchor that places it on the body, so the poses move
// the slots by small offsets from there.
struct HeroFigure {
    static constexpr int SLOT_NUM = 6;
    engine::SceneObject* dirGroup = nullptr;
    engine::SceneObject* bodyGroup = nullptr;
    engine::SceneObject* rotateGroup = nullptr;
    engine::SceneObject* weaponGroup = nullptr;
    std::array<engine::SceneObject*, SLOT_NUM> slots{};
    std::array<engine::SpriteRenderer*, SLOT_NUM> pictures{};
    std::array<engine::SpriteRenderer*, SLOT_NUM> frames{};
    engine::SpriteRenderer* bow = nullptr;
    engine::TriggerArea* bodyCollider = nullptr;
    engine::TriggerArea* attackCollider = nullptr;
    engine::TriggerArea* bodyAttackCollider = nullptr;
};

// Builds the figure under the hero's object (dressed by InitHero later).
HeroFigure BuildHeroFigure(engine::SceneObject* hero);
