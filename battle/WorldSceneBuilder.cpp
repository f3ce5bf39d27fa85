// SPDX-License-Identifier: MIT
#include "battle/WorldSceneBuilder.h"

#include "battle/BackView.h"
#include "battle/Background.h"
#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"
#include "battle/HeroFigure.h"
#include "battle/LandChip.h"
#include "battle/MainCamera.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "engine/Ui.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "monsters/MonsterSceneBuilder.h"

using engine::Color;
using engine::SceneObject;

namespace {
// Height of the view centre above the ground, in scene units.
constexpr float kCameraY = 0.62f;

// Makes a child of `parent` that holds only a sprite, placed in the parent's own coordinates. The
// renderer is returned without a picture or size, so that the caller can size it or store it in a
// component.
engine::SpriteRenderer* AddWorldSprite(SceneObject* parent, const char* name, float x, float y, int order) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->SetSortingOrder(order);
    return sr;
}

// Drawing order of the backdrop, back to front: sky, far view, back wall,
// scenery, earth, top ground tile; everything of the quest draws above.
constexpr int kSkyOrder = -100;
constexpr int kViewOrder = -90;
constexpr int kWallOrder = -80;
constexpr int kDecoOrder = -75;
// The plain earth behind the tiles is drawn at this value minus one, -72, so nothing else should
// take that place between the scenery at -75 and these tiles.
constexpr int kLandBOrder = -71;
constexpr int kLandAOrder = -70;

// Hangs the sky on the camera rig and the rest on the scroll group, then gives each piece to the
// `Background` component through its fields. The ground gets a single tile column, which is the
// only entry put in `LIST_LAND_CHIP` here.
void BuildBackground(SceneObject* rig, float viewHeight, SceneObject* scroll, WorldManager* world) {
    SceneObject* bgObj = scroll->CreateChild("Background");
    auto* bg = bgObj->AddComponent<Background>();
    // The sky stays with the camera and covers the view from the ground line
    // up, so that its lower colour meets the horizon.
    const float skyTop = viewHeight * 0.5f + 0.05f;
    // Rig coordinates: the ground line y = 0 lies at -0.62 below the rig, and 0.02 more tucks the
    // sky under it. With a view height of 2, the sky runs from 1.05 down to -0.64, so it is
    // centred at 0.205 and 1.69 high.
    const float skyBottom = -kCameraY - 0.02f;
    engine::SpriteRenderer* sky = AddWorldSprite(rig, "Sky", 0.0f, (skyTop + skyBottom) * 0.5f, kSkyOrder);
    // The view is 1.5 wide, so 1.6 leaves 0.05 to spare on either side, as `skyTop` does above,
    // for when the camera shakes.
    sky->SetSize(1.6f, skyTop - skyBottom);
    bg->BACKGROUND_COLOR_MATERIAL = sky;

    SceneObject* viewObj = bgObj->CreateChild("BackView");
    auto* view = viewObj->AddComponent<BackView>();
    view->LIST_SPRITE_VIEW.push_back(AddWorldSprite(viewObj, "View", 0.0f, 0.0f, kViewOrder));
    bg->BACK_VIEW = view;

    SceneObject* decoGroup = bgObj->CreateChild("DecoGroup");
    bg->LIST_DECO.push_back(AddWorldSprite(decoGroup, "Deco", 0.0f, Background::DECO_POS_Y, kDecoOrder));

    // The ground strip: one tile column as the template of the 22.
    SceneObject* base = bgObj->CreateChild("BaseGroup");
    // The lower edge is the depth where `LandB` ends: that tile is centred half its height below
    // -0.16. Change the two together, or the backing will stop short of the tiles or stick out
    // under them.
    const float backTop = -0.01f, backBottom = -0.16f - LandChip::LAND_B_HEIGHT;
    bg->LAND_BACK = AddWorldSprite(base, "LandBack", 0.8f, (backTop + backBottom) * 0.5f, kLandBOrder - 1);
    bg->LAND_BACK->SetSize(21 * Background::LAND_CHIP_WIDTH, backTop - backBottom);
    SceneObject* chipObj = base->CreateChild("LandChip");
    auto* chip = chipObj->AddComponent<LandChip>();
    chip->WALL = AddWorldSprite(chipObj, "Wall", 0.0f, LandChip::WALL_HEIGHT * 0.5f, kWallOrder);
    chip->LAND_B = AddWorldSprite(chipObj, "LandB", 0.0f, -0.16f - LandChip::LAND_B_HEIGHT * 0.5f, kLandBOrder);
    chip->LAND_A = AddWorldSprite(chipObj, "LandA", 0.0f, -0.06f, kLandAOrder);
    bg->BASE_GROUP = base;
    bg->LIST_LAND_CHIP.push_back(chip);
    world->BACKGROUND = bg;
}

// Spreads the parts of the finished figure over the hero's fields and links hero and world both
// ways. The hero's bullet and label managers are still unset on return; `BuildWorld` fills them
// in.
UnitHero* BuildHero(SceneObject* scroll, WorldManager* world) {
    SceneObject* heroObj = scroll->CreateChild("UnitHero");
    auto* hero = heroObj->AddComponent<UnitHero>();
    HeroFigure f = BuildHeroFigure(heroObj);
    hero->DIR_GROUP = f.dirGroup;
    hero->BODY_GROUP = f.bodyGroup;
    hero->ROTATE_GROUP = f.rotateGroup;
    hero->WEAPON_GROUP = f.weaponGroup;
    hero->LIST_EQUIP_SLOT = f.slots;
    hero->LIST_EQUIP_OBJECT = f.pictures;
    hero->LIST_EQUIP_FRAME = f.frames;
    hero->EQUIP_BOW = f.bow;
    hero->BODY_COLLIDER = f.bodyCollider;
    hero->ATTACK_COLLIDER = f.attackCollider;
    hero->BODY_ATTACK_COLLIDER = f.bodyAttackCollider;
    // Each collider component names its owner, so that a touch can be traced back to the hero. The
    // body's sits on the hero object itself, the two attack ones on the objects of their own
    // areas.
    heroObj->AddComponent<BodyCollider>()->OWNER = hero;
    f.attackCollider->GetObject()->AddComponent<AttackCollider>()->OWNER = hero;
    f.bodyAttackCollider->GetObject()->AddComponent<AttackCollider>()->OWNER = hero;
    hero->WORLD_MANAGER = world;
    world->UNIT_HERO = hero;
    return hero;
}

// Builds the manager with one bullet in its list, already wired to hero, world and manager. The
// hero has to exist first, because the bullet takes it as `TARGET_HERO`.
BulletManager* BuildBullets(SceneObject* scroll, WorldManager* world, UnitHero* hero) {
    SceneObject* mgrObj = scroll->CreateChild("BulletManager");
    auto* mgr = mgrObj->AddComponent<BulletManager>();
    SceneObject* bObj = mgrObj->CreateChild("Bullet");
    auto* b = bObj->AddComponent<ObjBullet>();
    SceneObject* dir = bObj->CreateChild("DirGroup");
    // Picture and attack area both hang under this group, so `Spin` turns them together. `Wobble`
    // scales the sprite's object alone and leaves the attack area's size as it is.
    SceneObject* body = dir->CreateChild("BodyGroup");
    SceneObject* spriteObj = body->CreateChild("Sprite");
    auto* sprite = spriteObj->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(30);
    SceneObject* areaObj = body->CreateChild("AttackArea");
    auto* area = areaObj->AddComponent<engine::TriggerArea>();
    area->SetLayer(FieldLayer::HERO_ATTACK);
    areaObj->AddComponent<AttackCollider>()->OWNER = b;
    b->DIR_GROUP = dir;
    b->BODY_GROUP = body;
    b->SPRITE_BODY = sprite;
    b->ATTACK_COLLIDER = area;
    b->BULLET_MANAGER = mgr;
    b->TARGET_HERO = hero;
    b->WORLD_MANAGER = world;
    mgr->LIST_BULLET.push_back(b);
    // Switched off once it is wired, so that building the world puts no shot in play.
    bObj->SetActive(false);
    world->BULLET_MANAGER = mgr;
    return mgr;
}

// Builds one label with a single character sprite, switched off like the bullet. It needs only the
// world, so it can run before the hero exists. Order 50 draws the digits over the bullets at 30.
DamageLabelManager* BuildDamageLabels(SceneObject* scroll, WorldManager* world) {
    SceneObject* mgrObj = scroll->CreateChild("DamageLabelManager");
    auto* mgr = mgrObj->AddComponent<DamageLabelManager>();
    SceneObject* lObj = mgrObj->CreateChild("DamageLabel");
    auto* l = lObj->AddComponent<DamageLabel>();
    SceneObject* group = lObj->CreateChild("Group");
    SceneObject* ch = group->CreateChild("Char");
    auto* sr = ch->AddComponent<engine::SpriteRenderer>();
    sr->SetSortingOrder(50);
    l->GROUP = group;
    l->LIST_SPRITE.push_back(sr);
    lObj->SetActive(false);
    mgr->LIST_DMG_LBL.push_back(l);
    world->DMG_LBL_MANAGER = mgr;
    return mgr;
}

} // namespace

// Camera first, since the sky is sized from its view; then the world, whose parts are built in the
// order they need each other. The links that run backwards are set at the end.
WorldParts BuildWorld(engine::Scene& scene) {
    WorldParts parts;
    // The camera sits in a rig at the view's height, so that its own shake
    // moves it around (0, 0) and back.
    SceneObject* rig = scene.CreateRoot("CameraRig");
    rig->SetLocalPosition(0.0f, kCameraY);
    SceneObject* camObj = rig->CreateChild("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(Color(0.55f, 0.82f, 1.0f));
    // The view is always 1.5 units wide, whatever the screen's shape (the
    // camera's behaviour sets it again when it wakes).
    cam->SetOrthographicSize(MainCamera::CalcOrthographicSize(engine::Screen::Width(), engine::Screen::Height()));
    camObj->AddComponent<MainCamera>();
    // The orthographic size is half the view's height, hence the doubling. It must be read after
    // the size has been set above.
    const float viewHeight = 2.0f * cam->GetOrthographicSize();

    SceneObject* worldObj = scene.CreateRoot("WorldManager");
    auto* world = worldObj->AddComponent<WorldManager>();
    SceneObject* scroll = worldObj->CreateChild("ScrollGroup");
    world->SCROLL_GROUP = scroll;
    BuildBackground(rig, viewHeight, scroll, world);
    parts.world = world;
    parts.labels = BuildDamageLabels(scroll, world);
    parts.hero = BuildHero(scroll, world);
    // Monsters and bullets both take the hero, so `BuildHero` has to run before these two calls.
    parts.monsters = BuildMonsters(scroll, world, parts.hero);
    parts.bullets = BuildBullets(scroll, world, parts.hero);
    // Hero and bullets refer to each other. The bullets got the hero while being built, so the
    // hero can get their manager only now.
    parts.hero->BULLET_MANAGER = parts.bullets;
    parts.hero->DMG_LBL_MANAGER = parts.labels;
    // The monsters were built before the bullet manager existed. This reaches just those in the
    // list at this moment; a monster added later needs both links from whoever adds it.
    for (BaseMonster* m : parts.monsters->LIST_ALL_MONSTER) {
        m->BULLET_MANAGER = parts.bullets;
        m->DMG_LBL_MANAGER = parts.labels;
    }
    FieldLayer::SetUpCollisions();
    return parts;
}
