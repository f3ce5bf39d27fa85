#include "frame/MainSceneBuilder.h"

#include "battle/BackView.h"
#include "battle/Background.h"
#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"
#include "battle/AutoPilot.h"
#include "frame/DebugStageStart.h"
#include "battle/FinishCurtain.h"
#include "battle/FlashScreen.h"
#include "battle/HeroFigure.h"
#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/HudSpriteMaster.h"
#include "battle/InputPanel.h"
#include "battle/LandChip.h"
#include "battle/LifeBar.h"
#include "battle/MainCamera.h"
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
#include "frame/DebugStageStart.h"
#include "frame/MainSceneManager.h"
#include "menus/MenusScene.h"
#include "monsters/BaseMonster.h"
#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterSimple.h"
#include "monsters/MonsterSkullknight.h"
#include "ui/BitmapFont.h"
#include "ui/SwitchCurtain.h"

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

void BuildBackground(SceneObject* rig, float viewHeight, SceneObject* scroll, WorldManager* world) {
    SceneObject* bgObj = scroll->CreateChild("Background");
    auto* bg = bgObj->AddComponent<Background>();
    // The sky stays with the camera and covers the view from the ground line
    // up, so that its lower colour meets the horizon.
    const float skyTop = viewHeight * 0.5f + 0.05f;
    const float skyBottom = -kCameraY - 0.02f;
    engine::SpriteRenderer* sky = AddWorldSprite(rig, "Sky", 0.0f, (skyTop + skyBottom) * 0.5f, kSkyOrder);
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
    circle->SPRITE = circleSprite->AddComponent<engine::SpriteRenderer>();
    circle->SPRITE->SetSortingOrder(-5);
    if (const engine::SpriteSheet* frames = engine::Resources::LoadSheet("Sprites/Unit/effect_circle32x16")) {
        for (const engine::Sprite& pic : frames->sprites) circle->LIST_PIC.push_back(&pic);
        if (!circle->LIST_PIC.empty()) circle->SPRITE->SetSprite(circle->LIST_PIC.front());
    }
    circleObj->SetActive(false);
    circle->SetTicked(true); // its frames turn by themselves
    SceneObject* barObj = mObj->CreateChild("MiniLifeBar");
    barObj->SetLocalPosition(0.0f, -0.03f);
    auto* bar = barObj->AddComponent<MiniLifeBar>();
    const engine::SpriteSheet* barSheet = engine::Resources::LoadSheet("Sprites/Unit/effect_lifebar16x4");
    auto barPart = [&](SceneObject* parent, const char* name, size_t cell, float x, int order) {
        SceneObject* o = parent->CreateChild(name);
        o->SetLocalPosition(x, 0.0f);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        if (barSheet && cell < barSheet->sprites.size()) r->SetSprite(&barSheet->sprites[cell]);
        r->SetSortingOrder(order);
        o->SetActive(false);
        return r;
    };
    bar->SPRITE_METER_BASE = barPart(barObj, "Base", 0, 0.0f, 40);
    // The back and front bars grow from the bar's left end, where their holders sit.
    SceneObject* backHolder = barObj->CreateChild("Back");
    backHolder->SetLocalPosition(-0.08f, 0.0f);
    bar->SPRITE_METER_BACK = barPart(backHolder, "Sprite", 1, 0.08f, 41);
    SceneObject* frontHolder = barObj->CreateChild("Front");
    frontHolder->SetLocalPosition(-0.08f, 0.0f);
    bar->SPRITE_METER_FRONT = barPart(frontHolder, "Sprite", 2, 0.08f, 42);
    bar->SetTicked(true); // the back bar follows and the bar fades by itself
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
    const float viewHeight = 2.0f * cam->GetOrthographicSize();

    SceneObject* worldObj = scene.CreateRoot("WorldManager");
    auto* world = worldObj->AddComponent<WorldManager>();
    SceneObject* scroll = worldObj->CreateChild("ScrollGroup");
    world->SCROLL_GROUP = scroll;
    BuildBackground(rig, viewHeight, scroll, world);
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

// A line of the pixel font: its glyph template is a hidden child.
BitmapFont* AddBitmapText(SceneObject* parent, const char* name, float x, float y, BitmapFont::TYPE type,
                          BitmapFont::ALIGN align, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* font = o->AddComponent<BitmapFont>();
    SceneObject* glyph = o->CreateChild("Glyph");
    glyph->AddComponent<engine::UiImage>()->SetRaycastTarget(false);
    glyph->SetActive(false);
    font->TEMPLATE_IMAGE_OBJECT = glyph;
    font->FONT_TYPE = type;
    font->FONT_ALIGN = align;
    font->SetColor(c);
    return font;
}

engine::UiImage* AddPicture(SceneObject* parent, const char* name, float x, float y, const engine::Sprite* sprite,
                            float w, float h, Color c = Color::White()) {
    SceneObject* o = AddBox(parent, name, x, y, w, h, c);
    auto* img = o->GetComponent<engine::UiImage>();
    img->SetSprite(sprite);
    return img;
}

// A bar in a pixel frame: a dark outline, a darker well and the shaded fill
// pictures on top (a fill cuts them from the left).
engine::UiImage* AddBarFill(SceneObject* parent, const char* name, float x, float w, Color c) {
    engine::UiImage* img = AddPicture(parent, name, x, 0, HudSpriteMaster::GetBarSprite(), w, 6, c);
    img->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    return img;
}

void AddBarFrame(SceneObject* parent, float x, float w) {
    AddBox(parent, "Outline", x, 0, w + 4, 10, Color::FromBytes(28, 22, 38));
    AddBox(parent, "Rim", x, 0, w + 2, 8, Color::FromBytes(92, 84, 120));
    AddBox(parent, "Well", x, 0, w, 6, Color::FromBytes(44, 36, 60));
}

// The quest display along the top of the screen, as the world sets it up:
// the name board (weapon kind and player name) and the quest clock on the
// first line, the life bar with its value and the field map on the second,
// and the combo board under the display on the right.
void BuildHud(SceneObject* top, WorldManager* world, UnitHero* hero) {
    const Color outline = Color::FromBytes(28, 22, 38);
    // A shade behind the display, so that it reads on the brightest sky.
    SceneObject* band = AddBox(top, "Band", 0, 222, kCanvasW + 2, 36, Color::White());
    // Darker at the top edge of the screen, lighter towards the field.
    const Color bandTop = Color::FromBytes(12, 10, 26, 210), bandLow = Color::FromBytes(36, 30, 62, 150);
    band->GetComponent<engine::UiImage>()->SetVertexColors({bandLow, bandLow, bandTop, bandTop});
    AddBox(band, "Rim", 0, -18, kCanvasW + 2, 1, Color::FromBytes(92, 84, 120, 220));
    AddBox(band, "Edge", 0, -19, kCanvasW + 2, 1, Color::FromBytes(20, 16, 34, 200));

    // Name board, top left: the weapon kind's icon and the player's name.
    SceneObject* nameObj = top->CreateChild("HudNameBoard");
    nameObj->SetLocalPosition(-127, 230);
    auto* nameBoard = nameObj->AddComponent<HudNameBoard>();
    nameBoard->IMG_ICON = AddPicture(nameObj, "Icon", 0, 0, nullptr, 8, 8);
    engine::UiText* name = AddText(nameObj, "Name", 46, 0, 84, 12, "", 9, Color::White());
    name->SetAlign(engine::UiText::Align::Left);
    name->SetWrap(false);
    nameBoard->TXT_NAME = name;
    world->HUD_NAME_BOARD = nameBoard;

    // Life bar, under the name: a heart, the bar, the value at its right end.
    SceneObject* lifeObj = top->CreateChild("LifeBar");
    lifeObj->SetLocalPosition(-126, 213);
    auto* life = lifeObj->AddComponent<LifeBar>();
    AddPicture(lifeObj, "Heart", 0, 0, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_HEART), 10, 10);
    AddBarFrame(lifeObj, 60, 100);
    life->IMG_METER_BACK = AddBarFill(lifeObj, "Back", 60, 100, Color::FromBytes(232, 60, 74));
    life->IMG_METER_FRONT = AddBarFill(lifeObj, "Front", 60, 100, Color(0, 1, 0));
    life->BF_LIFE_VALUE = AddBitmapText(lifeObj, "Value", 116, 0, BitmapFont::TYPE::FONT_8X9,
                                        BitmapFont::ALIGN::LEFT, Color::White());
    hero->LIFE_BAR = life;

    // Field map, under the clock: a 49-pixel track with the hero's marker.
    SceneObject* mapObj = top->CreateChild("HudMap");
    mapObj->SetLocalPosition(78, 213);
    AddPicture(mapObj, "Flag", -10, 1, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_FLAG), 10, 10);
    auto* map = mapObj->AddComponent<HudMap>();
    AddBox(mapObj, "Outline", 25, 0, 56, 7, outline);
    AddBox(mapObj, "Track", 25, 0, 54, 5, Color::FromBytes(60, 52, 84));
    AddBox(mapObj, "Ground", 25, -2, 54, 1, Color::FromBytes(140, 200, 110));
    SceneObject* mnsChip = AddBox(mapObj, "MonsterChip", 0, 0, 3, 3, Color::FromBytes(255, 90, 90));
    mnsChip->SetActive(false);
    SceneObject* heroChip = AddBox(mapObj, "HeroChip", 0, 0, 3, 5, Color::FromBytes(120, 220, 255));
    map->HERO_CHIP = heroChip;
    map->LIST_MNS_CHIP.push_back(mnsChip);
    world->HUD_MAP = map;

    // Quest clock, top right: an hourglass and a meter that drops in twentieths.
    SceneObject* clockObj = top->CreateChild("QuestClock");
    clockObj->SetLocalPosition(68, 230);
    auto* clock = clockObj->AddComponent<QuestClock>();
    AddPicture(clockObj, "Hourglass", 0, 0, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_HOURGLASS), 10, 10);
    AddBarFrame(clockObj, 35, 50);
    clock->IMG_METER = AddBarFill(clockObj, "Meter", 35, 50, Color::FromBytes(255, 210, 80));
    world->QUEST_CLOCK = clock;

    // Combo board, under the clock: the count in the large font over the
    // "COMBO" label (the label's bright front is the gauge), the bonus under it.
    SceneObject* comboObj = top->CreateChild("ComboBoard");
    comboObj->SetLocalPosition(100, 180);
    auto* combo = comboObj->AddComponent<ComboBoard>();
    combo->IMG_COMBO_LABEL_BACK = AddPicture(comboObj, "LabelBack", 6, 0,
                                             HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_BACK), 40, 12);
    combo->IMG_COMBO_LABEL_FRONT = AddPicture(
        comboObj, "LabelFront", 6, 0, HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_FRONT), 40, 12);
    combo->IMG_COMBO_LABEL_FRONT->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    SceneObject* numberGroup = comboObj->CreateChild("NumberGroup");
    numberGroup->SetLocalPosition(-21, 1);
    numberGroup->SetLocalScale(2, 2);
    combo->BF_NUMBER = AddBitmapText(numberGroup, "Number", 0, 0, BitmapFont::TYPE::FONT_10X12,
                                     BitmapFont::ALIGN::RIGHT, Color::FromBytes(255, 240, 160));
    combo->BF_BONUS = AddBitmapText(comboObj, "Bonus", 24, -11, BitmapFont::TYPE::FONT_8X9, BitmapFont::ALIGN::RIGHT,
                                    Color::FromBytes(255, 200, 120));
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

    // The screens: popups, results, title and menu board.
    MenusScene menus;
    menus.world = world;
    menus.canvas = canvasObj;
    menus.top = top;
    menus.bottom = bottom;
    menus.powerRing = world->POWER_RING;
    menus.nameBoard = world->HUD_NAME_BOARD;
    BuildMenusScene(menus);

    // The switch curtain covers everything.
    SceneObject* curtainObj = canvasObj->CreateChild("SwitchCurtain");
    auto* curtainImg = curtainObj->AddComponent<engine::UiImage>();
    curtainImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    curtainImg->SetColor(Color::Black());
    auto* curtain = curtainObj->AddComponent<SwitchCurtain>();
    curtain->IMG_CURTAIN = curtainImg;
    curtainObj->SetActive(false);

    world->SWITCH_CURTAIN = curtain;

    auto* mgr = scene.CreateRoot("MainSceneManager")->AddComponent<MainSceneManager>();
    mgr->TITLE_SCREEN = menus.title;
    mgr->MENU_BOARD = menus.menu;
    mgr->POPUP_MANAGER = menus.popups;
    mgr->CONFIRM_BOARD = menus.confirm;
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    mgr->WORLD_MANAGER = world;
    mgr->RESET_MSG_BOARD = menus.resetNotice;

    // After the main scene has set the town up: a stage asked for on the
    // command line.
    auto* starter = scene.CreateRoot("DebugStageStart")->AddComponent<DebugStageStart>();
    starter->WORLD_MANAGER = world;
    starter->TITLE_SCREEN = menus.title;

    // The self-playing pilot (idle unless the command switched it on).
    auto* pilot = scene.CreateRoot("AutoPilot")->AddComponent<AutoPilot>();
    pilot->WORLD_MANAGER = world;
    pilot->POWER_RING = world->POWER_RING;
}
