// SPDX-License-Identifier: MIT
#include "monsters/MonsterSceneBuilder.h"

#include "battle/Colliders.h"
#include "battle/WorldManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "battle/BaseMonster.h"
#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"
#include "battle/MonsterManager.h"
#include "monsters/MonsterSimple.h"
#include "monsters/MonsterSkullknight.h"

using engine::SceneObject;

namespace {
// The parts every monster template shares.
struct MonsterParts {
    // Holds what the caller still needs after the shared build: the sprite and boxes go into
    // members of its own monster type, and further boxes are hung under dir.
    SceneObject* dir = nullptr;
    SceneObject* body = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    BodyCollider* bodyCollider = nullptr;
    AttackCollider* atkCollider = nullptr;
};

// A monster template: a body sprite of the monster sheets in a body group
// (scaled by the state animations, blinked while invulnerable), the magic
// circle and the small life bar; the body and attack boxes are one pixel at
// scale 1 and sized per kind.
MonsterParts BuildMonsterParts(SceneObject* mObj, BaseMonster* m, WorldManager* world, UnitHero* hero) {
    MonsterParts parts;
    SceneObject* dir = mObj->CreateChild("DirGroup");
    SceneObject* body = dir->CreateChild("BodyGroup");
    SceneObject* spriteObj = body->CreateChild("Sprite");
    auto* sprite = spriteObj->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(-4);
    SceneObject* bodyArea = dir->CreateChild("BodyCollider");
    auto* area = bodyArea->AddComponent<engine::TriggerArea>();
    area->SetBox(0.0f, 0.0f, 0.01f, 0.01f);
    area->SetLayer(FieldLayer::MONSTER_BODY);
    auto* bodyCollider = bodyArea->AddComponent<BodyCollider>();
    // The owner leads from a box back to its monster, so each collider has to be given one.
    bodyCollider->OWNER = m;
    SceneObject* atkObj = dir->CreateChild("AttackCollider");
    auto* atk = atkObj->AddComponent<engine::TriggerArea>();
    atk->SetBox(0.0f, 0.0f, 0.01f, 0.01f);
    atk->SetLayer(FieldLayer::MONSTER_ATTACK);
    auto* atkCollider = atkObj->AddComponent<AttackCollider>();
    atkCollider->OWNER = m;
    SceneObject* circleObj = mObj->CreateChild("MagicCircle");
    auto* circle = circleObj->AddComponent<MagicCircle>();
    SceneObject* circleSprite = circleObj->CreateChild("Sprite");
    circle->SPRITE = circleSprite->AddComponent<engine::SpriteRenderer>();
    circle->SPRITE->SetSortingOrder(-5);
    // Without the sheet the frame list stays empty, and MagicCircle's Update then does nothing.
    if (const engine::SpriteSheet* frames = engine::Resources::LoadSheet("Sprites/Unit/effect_circle32x16")) {
        // The list keeps pointers into the sheet's own sprites, so the sheet has to stay loaded,
        // with its sprites in place, for as long as the circle is used.
        for (const engine::Sprite& pic : frames->sprites) circle->LIST_PIC.push_back(&pic);
        if (!circle->LIST_PIC.empty()) circle->SPRITE->SetSprite(circle->LIST_PIC.front());
    }
    // The circle starts hidden; SetShow switches this same object on.
    circleObj->SetActive(false);
    circle->SetTicked(true); // its frames turn by themselves
    SceneObject* barObj = mObj->CreateChild("MiniLifeBar");
    barObj->SetLocalPosition(0.0f, -0.03f);
    auto* bar = barObj->AddComponent<MiniLifeBar>();
    const engine::SpriteSheet* barSheet = engine::Resources::LoadSheet("Sprites/Unit/effect_lifebar16x4");
    // Creates one sprite of the bar. A missing sheet or a cell beyond its end leaves the sprite
    // without a picture but still returns a valid renderer, so the bar's pointers are always set.
    auto barPart = [&](SceneObject* parent, const char* name, size_t cell, float x, int order) {
        SceneObject* o = parent->CreateChild(name);
        o->SetLocalPosition(x, 0.0f);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        if (barSheet && cell < barSheet->sprites.size()) r->SetSprite(&barSheet->sprites[cell]);
        r->SetSortingOrder(order);
        // Hidden until MiniLifeBar shows it, which happens once SetLifeRatio is given a ratio
        // below full.
        o->SetActive(false);
        return r;
    };
    // The base sits directly under the bar object and needs no holder, since its width does not
    // change.
    bar->SPRITE_METER_BASE = barPart(barObj, "Base", 0, 0.0f, 40);
    // The back and front bars grow from the bar's left end, where their holders sit.
    SceneObject* backHolder = barObj->CreateChild("Back");
    backHolder->SetLocalPosition(-0.08f, 0.0f);
    // The sprite's offset of 0.08 cancels the holder's -0.08, so at scale 1 its centre is at 0. At
    // scale 0.5 the centre moves to -0.04 while the left end stays in place. Both offsets have to
    // change together.
    bar->SPRITE_METER_BACK = barPart(backHolder, "Sprite", 1, 0.08f, 41);
    SceneObject* frontHolder = barObj->CreateChild("Front");
    frontHolder->SetLocalPosition(-0.08f, 0.0f);
    bar->SPRITE_METER_FRONT = barPart(frontHolder, "Sprite", 2, 0.08f, 42);
    bar->SetTicked(true); // the back bar follows and the bar fades by itself
    // From here on the shared references are filled in. They are members of BaseMonster, so this
    // works for each kind of monster passed in.
    m->DIR_GROUP = dir;
    m->BODY_GROUP = body;
    m->MAGIC_CIRCLE = circle;
    m->MINI_LIFE_BAR = bar;
    m->TARGET_HERO = hero;
    m->WORLD_MANAGER = world;
    parts.dir = dir;
    parts.body = body;
    parts.sprite = sprite;
    parts.bodyCollider = bodyCollider;
    parts.atkCollider = atkCollider;
    return parts;
}

} // namespace

// Builds the manager with one inactive template per monster class, hands it to the world and also
// returns it. The world and the hero are only passed on to the templates as references.
MonsterManager* BuildMonsters(SceneObject* scroll, WorldManager* world, UnitHero* hero) {
    SceneObject* mgrObj = scroll->CreateChild("MonsterManager");
    auto* mgr = mgrObj->AddComponent<MonsterManager>();
    // The data-driven monsters.
    SceneObject* mObj = mgrObj->CreateChild("Monster");
    auto* m = mObj->AddComponent<MonsterSimple>();
    MonsterParts mp = BuildMonsterParts(mObj, m, world, hero);
    // The sprite and the boxes are set here rather than in BuildMonsterParts, which sees the
    // monster only as a BaseMonster.
    m->SPRITE_BODY = mp.sprite;
    m->BODY_COLLIDER = mp.bodyCollider;
    m->ATTACK_COLLIDER = mp.atkCollider;
    // Each template goes into two lists, the one for all monsters and the one for its own class. A
    // new class of monster has to be added to both in the same way.
    mgr->LIST_ALL_MONSTER.push_back(m);
    mgr->LIST_SIMPLE_MONSTER.push_back(m);
    // The template is switched off once it is complete, so it does not stand in the field as a
    // monster itself.
    mObj->SetActive(false);
    // The two knights, with a sword box besides the body's.
    SceneObject* kObj = mgrObj->CreateChild("Skullknight");
    auto* k = kObj->AddComponent<MonsterSkullknight>();
    MonsterParts kp = BuildMonsterParts(kObj, k, world, hero);
    // The sword box hangs under the same direction group as the body and attack boxes, so it
    // follows that group's changes as they do.
    SceneObject* swordObj = kp.dir->CreateChild("WeaponCollider");
    auto* sword = swordObj->AddComponent<engine::TriggerArea>();
    sword->SetBox(0.0f, 0.0f, 0.01f, 0.01f);
    sword->SetLayer(FieldLayer::MONSTER_ATTACK);
    auto* swordCollider = swordObj->AddComponent<AttackCollider>();
    // Both attack boxes name the same knight as owner and share one layer, so a hit by either
    // leads back to the same monster.
    swordCollider->OWNER = k;
    // Unlike the body's attack box, the sword box starts switched off and has to be activated
    // before it can hit.
    swordObj->SetActive(false);
    k->SPRITE_BODY = kp.sprite;
    k->BODY_COLLIDER = kp.bodyCollider;
    k->ATTACK_COLLIDER = kp.atkCollider;
    k->WEAPON_COLLIDER = swordCollider;
    mgr->LIST_ALL_MONSTER.push_back(k);
    mgr->LIST_SKULLKNIGHT_MONSTER.push_back(k);
    kObj->SetActive(false);
    // The world gets the manager only after both templates are in its lists.
    world->MONSTER_MANAGER = mgr;
    return mgr;
}
