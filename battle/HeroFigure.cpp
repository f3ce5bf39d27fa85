// SPDX-License-Identifier: MIT
#include "battle/HeroFigure.h"

#include "battle/Colliders.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"

namespace {
struct SlotPlace {
    const char* name;
    float x, y; // the anchor on the body (scene units, facing right)
    int order;
};

// The pictures of the 16 x 16 sheets are drawn around the cell centre: the
// feet low, the body above them, the head on top, the free hand in front.
const SlotPlace kPlaces[HeroFigure::SLOT_NUM] = {
    {"Weapon", 0.0f, 0.0f, 6},     {"BootsL", -0.025f, 0.02f, 1}, {"BootsR", 0.015f, 0.02f, 3},
    {"Armor", 0.0f, 0.065f, 2},    {"Helmet", 0.0f, 0.135f, 4},   {"Shield", 0.035f, 0.06f, 5},
};
// The figure turns around the middle of the body.
constexpr float kRotateCentreY = 0.08f;
// Where the weapon hand holds the weapon, and the grip in the weapon picture
// (its hilt sits below-left of the 31 x 31 cell's centre).
constexpr float kHandX = -0.02f, kHandY = 0.06f;
constexpr float kGripX = 0.03f, kGripY = 0.03f;

engine::SpriteRenderer* AddRenderer(engine::SceneObject* o, int order) {
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSortingOrder(order);
    return r;
}
} // namespace

HeroFigure BuildHeroFigure(engine::SceneObject* hero) {
    HeroFigure f;
    f.dirGroup = hero->CreateChild("DirGroup");
    f.bodyGroup = f.dirGroup->CreateChild("BodyGroup");
    f.rotateGroup = f.bodyGroup->CreateChild("RotateGroup");
    f.rotateGroup->SetLocalPosition(0.0f, kRotateCentreY);
    engine::SceneObject* body = f.rotateGroup->CreateChild("Body");
    body->SetLocalPosition(0.0f, -kRotateCentreY);
    for (int i = 0; i < HeroFigure::SLOT_NUM; ++i) {
        const SlotPlace& p = kPlaces[i];
        engine::SceneObject* slot = nullptr;
        engine::SceneObject* pictureObj = nullptr;
        if (i == 0) {
            engine::SceneObject* hand = body->CreateChild("WeaponAnchor");
            hand->SetLocalPosition(kHandX, kHandY);
            f.weaponGroup = hand->CreateChild("WeaponGroup");
            slot = f.weaponGroup->CreateChild("Weapon");
            pictureObj = slot->CreateChild("Grip");
            pictureObj->SetLocalPosition(kGripX, kGripY);
            // The weapon's attack area lies along the blade, which the
            // picture draws at 45 degrees.
            engine::SceneObject* areaObj = slot->CreateChild("AttackArea");
            areaObj->SetLocalEuler(0, 0, -45.0f);
            f.attackCollider = areaObj->AddComponent<engine::TriggerArea>();
            f.attackCollider->SetLayer(FieldLayer::HERO_ATTACK);
            engine::SceneObject* bowObj = f.weaponGroup->CreateChild("Bow");
            f.bow = AddRenderer(bowObj, p.order * 2 + 1);
            bowObj->SetActive(false);
        } else {
            engine::SceneObject* anchor = body->CreateChild(std::string(p.name) + "Anchor");
            anchor->SetLocalPosition(p.x, p.y);
            slot = anchor->CreateChild(p.name);
            pictureObj = slot;
        }
        engine::SceneObject* frameObj = pictureObj->CreateChild("Frame");
        f.frames[static_cast<size_t>(i)] = AddRenderer(frameObj, p.order * 2);
        f.pictures[static_cast<size_t>(i)] = AddRenderer(pictureObj, p.order * 2 + 1);
        f.slots[static_cast<size_t>(i)] = slot;
    }
    f.bodyCollider = hero->AddComponent<engine::TriggerArea>();
    f.bodyCollider->SetBox(0.0f, 0.08f, 0.09f, 0.15f);
    f.bodyCollider->SetLayer(FieldLayer::HERO_BODY);
    engine::SceneObject* bodyAttack = hero->CreateChild("BodyAttackArea");
    f.bodyAttackCollider = bodyAttack->AddComponent<engine::TriggerArea>();
    f.bodyAttackCollider->SetBox(0.0f, 0.08f, 0.14f, 0.16f);
    f.bodyAttackCollider->SetLayer(FieldLayer::HERO_ATTACK);
    f.bodyAttackCollider->SetEnabled(false);
    return f;
}
