#include "battle/HeroFigure.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace {
struct SlotLook {
    const char* name;
    const char* sheet;
    int picture;
    int frame;
    float x, y;
    int order;
};

// Bare body and the starting wooden sword; frame numbers pick the outline.
const SlotLook kSlots[HeroFigure::SLOT_NUM] = {
    {"Weapon", "Sprites/Unit/weapon31x31", 3, 3, 0.0f, 0.0f, 6},
    {"BootsL", "Sprites/Unit/boots16x16", 2, 1, -0.01f, 0.0f, 1},
    {"BootsR", "Sprites/Unit/boots16x16", 2, 1, 0.02f, 0.0f, 3},
    {"Armor", "Sprites/Unit/armor16x16", 2, 1, 0.0f, 0.0f, 2},
    {"Helmet", "Sprites/Unit/helmet16x16", 2, 1, 0.0f, 0.0f, 4},
    {"Shield", "Sprites/Unit/shield16x16", 2, 1, 0.0f, 0.0f, 5},
};

const engine::Sprite* SheetSprite(const char* sheet, int index) {
    const engine::SpriteSheet* s = engine::Resources::LoadSheet(sheet);
    if (!s || s->sprites.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(s->sprites.size())) index = 0;
    return &s->sprites[static_cast<size_t>(index)];
}
} // namespace

HeroFigure BuildHeroFigure(engine::SceneObject* hero) {
    HeroFigure f;
    f.dirGroup = hero->CreateChild("DirGroup");
    f.bodyGroup = f.dirGroup->CreateChild("BodyGroup");
    // The figure's pictures are centred 0.08 above the feet.
    f.bodyGroup->SetLocalPosition(0.0f, 0.08f);
    f.weaponGroup = f.bodyGroup->CreateChild("WeaponGroup");
    for (int i = 0; i < HeroFigure::SLOT_NUM; ++i) {
        const SlotLook& look = kSlots[i];
        engine::SceneObject* parent = i == 0 ? f.weaponGroup : f.bodyGroup;
        engine::SceneObject* slot = parent->CreateChild(look.name);
        slot->SetLocalPosition(look.x, look.y);
        engine::SceneObject* frameObj = slot->CreateChild("Frame");
        auto* frame = frameObj->AddComponent<engine::SpriteRenderer>();
        frame->SetSprite(SheetSprite(look.sheet, look.frame));
        frame->SetSortingOrder(look.order * 2);
        auto* pic = slot->AddComponent<engine::SpriteRenderer>();
        pic->SetSprite(SheetSprite(look.sheet, look.picture));
        pic->SetSortingOrder(look.order * 2 + 1);
        f.slots[i] = slot;
        f.pictures[i] = pic;
        f.frames[i] = frame;
    }
    return f;
}
