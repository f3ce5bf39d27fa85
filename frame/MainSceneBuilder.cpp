#include "frame/MainSceneBuilder.h"

#include "battle/BackView.h"
#include "battle/Background.h"
#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"
#include "battle/AutoPilot.h"
#include "battle/DebugStageStart.h"
#include "battle/FinishCurtain.h"
#include "battle/FlashScreen.h"
#include "battle/HeroFigure.h"
#include "battle/HudMap.h"
#include "battle/InputPanel.h"
#include "battle/LandChip.h"
#include "battle/LifeBar.h"
#include "battle/ObjBullet.h"
#include "battle/PowerRing.h"
#include "battle/QuestClock.h"
#include "battle/UnitHero.h"
#include "battle/VirtualPad.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "engine/Ui.h"
#include "frame/MainSceneManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterSimple.h"
#include "monsters/MonsterSkullknight.h"
#include "ui/ConfirmBoard.h"
#include "ui/MenuBoard.h"
#include "ui/PopupManager.h"
#include "ui/SwitchCurtain.h"
#include "ui/TitleScreen.h"

#include <cmath>
#include <vector>

using engine::Color;
using engine::SceneObject;

namespace {
// Height of the view centre above the ground, in scene units.
constexpr float kCameraY = 0.62f;
constexpr float kCanvasW = engine::Canvas::REFERENCE_WIDTH;
constexpr float kCanvasH = engine::Canvas::REFERENCE_HEIGHT;

SceneObject* AddBox(SceneObject* parent, const char* name, float x, float y, float w, float h, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* img = o->AddComponent<engine::UiImage>();
    img->SetSize(w, h);
    img->SetColor(c);
    img->SetRaycastTarget(false);
    return o;
}

engine::UiText* AddText(SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* t = o->AddComponent<engine::UiText>();
    t->SetSize(w, h);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetOutline(true);
    return t;
}

engine::SpriteRenderer* AddWorldBox(SceneObject* parent, const char* name, float x, float y, float w, float h, Color c,
                                    int order) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::WhiteSprite());
    r->SetSize(w, h);
    r->SetColor(c);
    r->SetSortingOrder(order);
    return r;
}

// Pictures made by code for the charge ring: a soft disc, a thin circle and
// an arrow head, white so that colours tint them.
const engine::Sprite* DiscSprite() {
    static engine::Sprite s = [] {
        const int n = 64;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                unsigned a = d >= 1.0f ? 0u : static_cast<unsigned>(255 * (0.06f + 0.4f * d * d * d));
                px[y * n + x] = 0xFFFFFF00u | a;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}

const engine::Sprite* CircleSprite() {
    static engine::Sprite s = [] {
        const int n = 96;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                px[y * n + x] = (d > 0.93f && d <= 1.0f) ? 0xFFFFFFFFu : 0xFFFFFF00u;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}

const engine::Sprite* ArrowSprite() {
    static engine::Sprite s = [] {
        const int n = 16;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // A head pointing right (+x), its tip at the right edge.
                float half = (n - 1 - x) * 0.5f;
                bool in = std::fabs(y - (n - 1) * 0.5f) <= half;
                px[y * n + x] = in ? 0xFFFFFFFFu : 0xFFFFFF00u;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}

struct WorldParts {
    WorldManager* world = nullptr;
    UnitHero* hero = nullptr;
    BulletManager* bullets = nullptr;
    DamageLabelManager* labels = nullptr;
    MonsterManager* monsters = nullptr;
};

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
constexpr int kLandBOrder = -71;
constexpr int kLandAOrder = -70;

void BuildBackground(SceneObject* camObj, float viewHeight, SceneObject* scroll, WorldManager* world) {
    SceneObject* bgObj = scroll->CreateChild("Background");
    auto* bg = bgObj->AddComponent<Background>();
    // The sky stays with the camera and covers the view from the ground line
    // up, so that its lower colour meets the horizon.
    const float skyTop = viewHeight * 0.5f + 0.05f;
    const float skyBottom = -kCameraY - 0.02f;
    engine::SpriteRenderer* sky = AddWorldSprite(camObj, "Sky", 0.0f, (skyTop + skyBottom) * 0.5f, kSkyOrder);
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
    heroObj->AddComponent<BodyCollider>()->OWNER = hero;
    f.attackCollider->GetObject()->AddComponent<AttackCollider>()->OWNER = hero;
    f.bodyAttackCollider->GetObject()->AddComponent<AttackCollider>()->OWNER = hero;
    hero->WORLD_MANAGER = world;
    world->UNIT_HERO = hero;
    return hero;
}

// The parts every monster template shares.
struct MonsterParts {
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
    circleSprite->SetLocalPosition(0.0f, 0.0f);
    circle->SPRITE_CIRCLE = circleSprite->AddComponent<engine::SpriteRenderer>();
    circle->SPRITE_CIRCLE->SetSortingOrder(-5);
    circleObj->SetActive(false);
    circle->SetTicked(true); // its frames turn by themselves
    SceneObject* barObj = mObj->CreateChild("MiniLifeBar");
    barObj->SetLocalPosition(0.0f, -0.03f);
    auto* bar = barObj->AddComponent<MiniLifeBar>();
    SceneObject* barGroup = barObj->CreateChild("Group");
    AddWorldBox(barGroup, "Base", 0.0f, 0.0f, 0.16f, 0.04f, Color::FromBytes(28, 22, 38), 40);
    // The bars grow from their left end.
    SceneObject* back = barGroup->CreateChild("Back");
    back->SetLocalPosition(-0.07f, 0.0f);
    AddWorldBox(back, "Fill", 0.07f, 0.0f, 0.14f, 0.02f, Color::FromBytes(236, 72, 72), 41);
    SceneObject* front = barGroup->CreateChild("Front");
    front->SetLocalPosition(-0.07f, 0.0f);
    AddWorldBox(front, "Fill", 0.07f, 0.0f, 0.14f, 0.02f, Color::FromBytes(120, 220, 90), 42);
    bar->BAR_GROUP = barGroup;
    bar->BACK_BAR = back;
    bar->FRONT_BAR = front;
    barGroup->SetActive(false);
    bar->SetTicked(true); // the back bar follows by itself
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

MonsterManager* BuildMonsters(SceneObject* scroll, WorldManager* world, UnitHero* hero) {
    SceneObject* mgrObj = scroll->CreateChild("MonsterManager");
    auto* mgr = mgrObj->AddComponent<MonsterManager>();
    // The data-driven monsters.
    SceneObject* mObj = mgrObj->CreateChild("Monster");
    auto* m = mObj->AddComponent<MonsterSimple>();
    MonsterParts mp = BuildMonsterParts(mObj, m, world, hero);
    m->SPRITE_BODY = mp.sprite;
    m->BODY_COLLIDER = mp.bodyCollider;
    m->ATTACK_COLLIDER = mp.atkCollider;
    mgr->LIST_ALL_MONSTER.push_back(m);
    mgr->LIST_SIMPLE_MONSTER.push_back(m);
    mObj->SetActive(false);
    // The two knights, with a sword box besides the body's.
    SceneObject* kObj = mgrObj->CreateChild("Skullknight");
    auto* k = kObj->AddComponent<MonsterSkullknight>();
    MonsterParts kp = BuildMonsterParts(kObj, k, world, hero);
    SceneObject* swordObj = kp.dir->CreateChild("WeaponCollider");
    auto* sword = swordObj->AddComponent<engine::TriggerArea>();
    sword->SetBox(0.0f, 0.0f, 0.01f, 0.01f);
    sword->SetLayer(FieldLayer::MONSTER_ATTACK);
    auto* swordCollider = swordObj->AddComponent<AttackCollider>();
    swordCollider->OWNER = k;
    swordObj->SetActive(false);
    k->SPRITE_BODY = kp.sprite;
    k->BODY_COLLIDER = kp.bodyCollider;
    k->ATTACK_COLLIDER = kp.atkCollider;
    k->WEAPON_COLLIDER = swordCollider;
    mgr->LIST_ALL_MONSTER.push_back(k);
    mgr->LIST_SKULLKNIGHT_MONSTER.push_back(k);
    kObj->SetActive(false);
    world->MONSTER_MANAGER = mgr;
    return mgr;
}

BulletManager* BuildBullets(SceneObject* scroll, WorldManager* world, UnitHero* hero) {
    SceneObject* mgrObj = scroll->CreateChild("BulletManager");
    auto* mgr = mgrObj->AddComponent<BulletManager>();
    SceneObject* bObj = mgrObj->CreateChild("Bullet");
    auto* b = bObj->AddComponent<ObjBullet>();
    SceneObject* dir = bObj->CreateChild("DirGroup");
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
    bObj->SetActive(false);
    world->BULLET_MANAGER = mgr;
    return mgr;
}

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

WorldParts BuildWorld(engine::Scene& scene) {
    WorldParts parts;
    SceneObject* camObj = scene.CreateRoot("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // The view is always 1.5 units wide, whatever the screen's shape.
    cam->SetOrthographicSize(0.75f / (static_cast<float>(engine::Screen::Width()) / engine::Screen::Height()));
    cam->SetBackgroundColor(Color(0.55f, 0.82f, 1.0f));
    camObj->SetLocalPosition(0.0f, kCameraY);
    const float viewHeight = 2.0f * cam->GetOrthographicSize();

    SceneObject* worldObj = scene.CreateRoot("WorldManager");
    auto* world = worldObj->AddComponent<WorldManager>();
    SceneObject* scroll = worldObj->CreateChild("ScrollGroup");
    world->SCROLL_GROUP = scroll;
    BuildBackground(camObj, viewHeight, scroll, world);
    parts.world = world;
    parts.labels = BuildDamageLabels(scroll, world);
    parts.hero = BuildHero(scroll, world);
    parts.monsters = BuildMonsters(scroll, world, parts.hero);
    parts.bullets = BuildBullets(scroll, world, parts.hero);
    parts.hero->BULLET_MANAGER = parts.bullets;
    parts.hero->DMG_LBL_MANAGER = parts.labels;
    for (BaseMonster* m : parts.monsters->LIST_ALL_MONSTER) {
        m->BULLET_MANAGER = parts.bullets;
        m->DMG_LBL_MANAGER = parts.labels;
    }
    FieldLayer::SetUpCollisions();
    return parts;
}

PowerRing* BuildInputPanel(SceneObject* canvas, WorldManager* world) {
    SceneObject* panelObj = canvas->CreateChild("InputPanel");
    auto* img = panelObj->AddComponent<engine::UiImage>();
    img->SetSize(kCanvasW, kCanvasH);
    img->SetColor(Color::Clear());
    auto* panel = panelObj->AddComponent<InputPanel>();
    SceneObject* ringObj = panelObj->CreateChild("PowerRing");
    auto* ring = ringObj->AddComponent<PowerRing>();
    SceneObject* sizeGroup = ringObj->CreateChild("CircleSizeGroup");
    auto* outline = sizeGroup->AddComponent<engine::UiImage>();
    outline->SetSprite(CircleSprite());
    outline->SetSize(2 * PowerRing::BASE_RADIUS, 2 * PowerRing::BASE_RADIUS);
    outline->SetColor(Color(1, 1, 1, 0.5f));
    outline->SetRaycastTarget(false);
    SceneObject* discObj = ringObj->CreateChild("Circle");
    auto* disc = discObj->AddComponent<engine::UiImage>();
    disc->SetSprite(DiscSprite());
    disc->SetColor(Color(1.0f, 0.9f, 0.45f, 0.0f));
    disc->SetRaycastTarget(false);
    discObj->SetLocalScale(0, 0);
    SceneObject* chipObj = ringObj->CreateChild("Chip");
    auto* chip = chipObj->AddComponent<engine::UiImage>();
    chip->SetSize(3.0f, 1.3f);
    chip->SetColor(Color(1, 1, 1, 0));
    chip->SetRaycastTarget(false);
    SceneObject* pointerObj = ringObj->CreateChild("Pointer");
    auto* pointer = pointerObj->AddComponent<engine::UiImage>();
    pointer->SetSprite(ArrowSprite());
    pointer->SetSize(12, 12);
    pointer->SetColor(Color(1.0f, 0.55f, 0.15f, 0));
    pointer->SetRaycastTarget(false);
    ring->LIST_IMG_CHIP.push_back(chip);
    ring->CIRCLE_SIZE_GROUP = sizeGroup;
    ring->IMG_CIRCLE = disc;
    ring->IMG_POINTER = pointer;
    // The settings' pull length and direction (the options change them later).
    ring->InitPowerRing(WorldSaveLink::GetPullLength(), WorldSaveLink::GetPullReverseFlg());
    panel->WORLD_MANAGER = world;
    panel->POWER_RING = ring;
    world->POWER_RING = ring;
    return ring;
}

void BuildVirtualPad(SceneObject* canvas, WorldManager* world) {
    SceneObject* padObj = canvas->CreateChild("VirtualPad");
    auto* pad = padObj->AddComponent<VirtualPad>();
    pad->WORLD_MANAGER = world;
    // The touch halves are off: the charge ring is the control scheme; the
    // arrow keys still drive the pad.
    for (int side = 0; side < 2; ++side) {
        SceneObject* half = padObj->CreateChild(side == 0 ? "LeftGroup" : "RightGroup");
        half->SetLocalPosition(side == 0 ? -kCanvasW / 4 : kCanvasW / 4, -170);
        auto* img = half->AddComponent<engine::UiImage>();
        img->SetSize(kCanvasW / 2, 120);
        img->SetColor(Color(1, 1, 1, 0.05f));
        auto* h = half->AddComponent<VirtualPadHalf>();
        h->PAD = pad;
        h->LEFT_HALF = side == 0;
        auto button = [&](const char* name, float x, float y) {
            SceneObject* b = AddBox(half, name, x, y, 36, 36, Color(1, 1, 1, VirtualPad::BTN_OFF_OPACITY));
            return b->GetComponent<engine::UiImage>();
        };
        if (side == 0) {
            pad->IMG_LEFT_GROUP = img;
            pad->IMG_BTN_LEFT = button("BtnLeft", -30, 0);
            pad->IMG_BTN_RIGHT = button("BtnRight", 30, 0);
        } else {
            pad->IMG_RIGHT_GROUP = img;
            pad->IMG_BTN_UP = button("BtnUp", 0, 25);
            pad->IMG_BTN_DOWN = button("BtnDown", 0, -25);
        }
        half->SetActive(false);
    }
}

void BuildHud(SceneObject* top, WorldManager* world, UnitHero* hero) {
    // Life bar, top left.
    SceneObject* lifeObj = top->CreateChild("LifeBar");
    lifeObj->SetLocalPosition(-72, 222);
    auto* life = lifeObj->AddComponent<LifeBar>();
    AddBox(lifeObj, "Frame", 0, 0, 114, 12, Color(0, 0, 0, 0.75f));
    SceneObject* back = AddBox(lifeObj, "Back", 0, 0, 110, 8, Color(0.85f, 0.1f, 0.1f));
    SceneObject* front = AddBox(lifeObj, "Front", 0, 0, 110, 8, Color(0, 1, 0));
    back->GetComponent<engine::UiImage>()->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    front->GetComponent<engine::UiImage>()->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    life->IMG_METER_BACK = back->GetComponent<engine::UiImage>();
    life->IMG_METER_FRONT = front->GetComponent<engine::UiImage>();
    life->BF_LIFE_VALUE = AddText(lifeObj, "Value", 0, -14, 110, 14, "", 9, Color::White());
    hero->LIFE_BAR = life;

    // Quest clock, top right.
    SceneObject* clockObj = top->CreateChild("QuestClock");
    clockObj->SetLocalPosition(80, 222);
    auto* clock = clockObj->AddComponent<QuestClock>();
    AddBox(clockObj, "Frame", 0, 0, 84, 12, Color(0, 0, 0, 0.75f));
    SceneObject* meter = AddBox(clockObj, "Meter", 0, 0, 80, 8, Color::FromBytes(255, 210, 80));
    meter->GetComponent<engine::UiImage>()->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    clock->IMG_METER = meter->GetComponent<engine::UiImage>();
    AddText(clockObj, "Label", 0, -14, 84, 14, "TIME", 9, Color::White());
    world->QUEST_CLOCK = clock;

    // Field map, top centre: a 49-pixel track with the hero's marker.
    SceneObject* mapObj = top->CreateChild("HudMap");
    mapObj->SetLocalPosition(-25, 235);
    auto* map = mapObj->AddComponent<HudMap>();
    AddBox(mapObj, "Track", 25, 0, 54, 6, Color(0, 0, 0, 0.6f));
    SceneObject* heroChip = AddBox(mapObj, "HeroChip", 0, 0, 3, 5, Color::FromBytes(80, 200, 255));
    SceneObject* mnsChip = AddBox(mapObj, "MonsterChip", 0, 0, 3, 3, Color::FromBytes(255, 90, 90));
    mnsChip->SetActive(false);
    map->HERO_CHIP = heroChip;
    map->LIST_MNS_CHIP.push_back(mnsChip);
    world->HUD_MAP = map;

    // Combo counter, under the life bar.
    SceneObject* comboObj = top->CreateChild("ComboBoard");
    comboObj->SetLocalPosition(-72, 190);
    auto* combo = comboObj->AddComponent<ComboBoard>();
    SceneObject* gauge = AddBox(comboObj, "Gauge", 0, -8, 80, 3, Color::FromBytes(255, 180, 60));
    gauge->GetComponent<engine::UiImage>()->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    combo->IMG_COMBO_LABEL_FRONT = gauge->GetComponent<engine::UiImage>();
    combo->BF_NUMBER = AddText(comboObj, "Number", 0, 4, 110, 16, "", 12, Color::FromBytes(255, 236, 140));
    combo->BF_BONUS = AddText(comboObj, "Bonus", 0, -18, 110, 12, "", 8, Color::White());
    world->COMBO_BOARD = combo;
}
} // namespace

void BuildMainScene(engine::Scene& scene) {
    WorldParts parts = BuildWorld(scene);
    WorldManager* world = parts.world;

    SceneObject* canvasObj = scene.CreateRoot("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    // The play area takes every touch that no element above it takes.
    BuildInputPanel(canvasObj, world);
    SceneObject* top = canvasObj->CreateChild("TopGroup");
    SceneObject* bottom = canvasObj->CreateChild("BottomGroup");
    BuildHud(top, world, parts.hero);
    BuildVirtualPad(canvasObj, world);

    // Screen flash (does not catch touches).
    SceneObject* flashObj = canvasObj->CreateChild("FlashScreen");
    auto* flashImg = flashObj->AddComponent<engine::UiImage>();
    flashImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    flashImg->SetColor(Color(1, 1, 1, 0));
    flashImg->SetRaycastTarget(false);
    auto* flash = flashObj->AddComponent<FlashScreen>();
    flash->IMG_FLASH = flashImg;
    world->FLASH_SCREEN = flash;

    // Finish curtain: darkens the field at the end of a quest and holds the touches.
    SceneObject* finishObj = canvasObj->CreateChild("FinishCurtain");
    SceneObject* finishImgObj = finishObj->CreateChild("Curtain");
    auto* finishImg = finishImgObj->AddComponent<engine::UiImage>();
    finishImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    finishImg->SetColor(Color(0, 0, 0, 0));
    AddText(finishImgObj, "Finish", 0, 40, 260, 40, "FINISH!", 30, Color::FromBytes(255, 236, 140));
    finishImgObj->SetActive(false);
    auto* finish = finishObj->AddComponent<FinishCurtain>();
    finish->IMG_CURTAIN = finishImg;
    finish->WORLD_MANGER = world;
    world->FINISH_CURTAIN = finish;

    // Title (the logo group is shown until the menus take over).
    SceneObject* titleObj = canvasObj->CreateChild("TitleScreen");
    auto* title = titleObj->AddComponent<TitleScreen>();
    SceneObject* logo = titleObj->CreateChild("LogoGroup");
    logo->SetLocalPosition(0, 150);
    AddText(logo, "Logo", 0, 0, 260, 40, "Tocklark", 32, Color::FromBytes(255, 236, 140));
    AddText(logo, "Sub", 0, -30, 260, 20, "トクラーク", 14, Color::White());
    title->LOGO_GROUP = logo;

    // Menu board with its confirmation board.
    SceneObject* menuObj = bottom->CreateChild("MenuBoard");
    auto* menu = menuObj->AddComponent<MenuBoard>();
    SceneObject* confirmObj = canvasObj->CreateChild("ConfirmBoard");
    auto* confirm = confirmObj->AddComponent<ConfirmBoard>();
    confirmObj->SetActive(false);
    menu->CONFIRM_BOARD = confirm;

    SceneObject* popupObj = canvasObj->CreateChild("PopupManager");
    auto* popups = popupObj->AddComponent<PopupManager>();

    SceneObject* resetBoard = canvasObj->CreateChild("ResetMsgBoard");
    AddBox(resetBoard, "Back", 0, 0, 220, 60, Color(0, 0, 0, 0.8f));
    AddText(resetBoard, "Msg", 0, 0, 210, 50, "The ranking season has been reset.", 10, Color::White());
    resetBoard->SetActive(false);

    // The switch curtain covers everything.
    SceneObject* curtainObj = canvasObj->CreateChild("SwitchCurtain");
    auto* curtainImg = curtainObj->AddComponent<engine::UiImage>();
    curtainImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    curtainImg->SetColor(Color::Black());
    auto* curtain = curtainObj->AddComponent<SwitchCurtain>();
    curtain->IMG_CURTAIN = curtainImg;
    curtainObj->SetActive(false);

    world->SWITCH_CURTAIN = curtain;
    world->MENU_BOARD = menu;
    world->POPUP_MANAGER = popups;

    auto* mgr = scene.CreateRoot("MainSceneManager")->AddComponent<MainSceneManager>();
    mgr->TITLE_SCREEN = title;
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    mgr->WORLD_MANAGER = world;
    mgr->RESET_MSG_BOARD = resetBoard;

    // After the main scene has set the town up: a stage asked for on the
    // command line.
    auto* starter = scene.CreateRoot("DebugStageStart")->AddComponent<DebugStageStart>();
    starter->WORLD_MANAGER = world;
    starter->TITLE_SCREEN = title;

    // The self-playing pilot (idle unless the command switched it on).
    auto* pilot = scene.CreateRoot("AutoPilot")->AddComponent<AutoPilot>();
    pilot->WORLD_MANAGER = world;
    pilot->POWER_RING = world->POWER_RING;
}
