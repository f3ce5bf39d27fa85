#pragma once

namespace engine {
class SceneObject;
class SpriteRenderer;
}

// The hero's drawing: a facing group that carries six equipment slots, each a
// picture over its outline (0 weapon, 1 left boot, 2 right boot, 3 armor,
// 4 helmet, 5 shield), dressed in the bare body with a wooden sword.
struct HeroFigure {
    static constexpr int SLOT_NUM = 6;
    engine::SceneObject* dirGroup = nullptr;
    engine::SceneObject* bodyGroup = nullptr;
    engine::SceneObject* weaponGroup = nullptr;
    engine::SceneObject* slots[SLOT_NUM] = {};
    engine::SpriteRenderer* pictures[SLOT_NUM] = {};
    engine::SpriteRenderer* frames[SLOT_NUM] = {};
};

HeroFigure BuildHeroFigure(engine::SceneObject* hero);
