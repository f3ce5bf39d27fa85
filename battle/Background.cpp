// SPDX-License-Identifier: MIT
#include "battle/Background.h"

#include "battle/BackView.h"
#include "battle/BackgroundSpriteMaster.h"
#include "battle/LandChip.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "quests/ColosseumMaster.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamData.h"
#include "ids/RandomManager.h"
#include "ui/ColorMaster.h"

#include <cmath>
#include <map>
#include <utility>

namespace {
// Rows of the sky picture; the sprite stretches them over the view.
constexpr int SKY_ROWS = 256;

// Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 128. The low byte is fixed
// at 0xFF: the colour's own alpha is ignored, and two colours that differ only in alpha share one
// sky picture.
unsigned Pack(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255)); };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | 0xFFu;
}

// One gradient picture per colour pair, made once.
const engine::Sprite* SkySprite(const engine::Color& top, const engine::Color& bottom) {
    // Static, so a picture once made lives as long as the process. Later inserts do not move the
    // entries of a std::map, which keeps the returned pointers valid while sprites hold them.
    static std::map<std::pair<unsigned, unsigned>, engine::Sprite> cache;
    auto key = std::make_pair(Pack(top), Pack(bottom));
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::vector<unsigned> px(SKY_ROWS);
        for (int y = 0; y < SKY_ROWS; ++y) {
            // Dividing by SKY_ROWS - 1 makes row 0 exactly the top colour and row 255 exactly the
            // bottom one.
            float t = static_cast<float>(y) / (SKY_ROWS - 1);
            engine::Color c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                            top.b + (bottom.b - top.b) * t);
            px[static_cast<size_t>(y)] = Pack(c);
        }
        it = cache.emplace(key, engine::Resources::MakeTexture(1, SKY_ROWS, px)).first;
    }
    return &it->second;
}
} // namespace

// Sets up the backdrop for one stage. The colosseum id is swapped for a drawn field before the row
// is looked up, and mSize and mWidth are set before InitBackView and InitDeco, which count their
// copies from them.
void Background::InitBackground(const StageParamData& param) {
    FieldId::ID id = param.GetFieldId();
    if (id == FieldId::COLOSSEUM) id = ColosseumMaster::LotteryColosseumField();
    mFieldId = id;
    const FieldParamData& field = FieldParamMaster::GetParam(id);

    mSize = param.GetStageSize();
    mWidth = static_cast<float>(mSize) * DISPLAY_WIDTH;
    // No hero position from 0 up gives page -1, so the next ScrollBackground is sure to place the
    // strip.
    mCachePageIdx = -1;

    InitLandChips(field.GetLandIndex(), field.GetWallIndex());
    SetSkyColors(ColorMaster::GetColor(field.GetBackUpColorId()), ColorMaster::GetColor(field.GetBackLowColorId()));
    InitBackView(field.GetViewIndex());
    InitDeco(field);
}

void Background::InitLandChips(int landIndex, int wallIndex) {
    if (LIST_LAND_CHIP.empty() || !LIST_LAND_CHIP.front()) return;
    // Tiles are only added up to the fixed number, so a second stage reuses those of the first.
    while (static_cast<int>(LIST_LAND_CHIP.size()) < LAND_CHIP_NUM) {
        engine::SceneObject* copy = LIST_LAND_CHIP.front()->GetObject()->Copy();
        if (!copy) break;
        LIST_LAND_CHIP.push_back(copy->GetComponent<LandChip>());
    }
    const engine::Sprite* landA = BackgroundSpriteMaster::GetLandASprite(landIndex);
    const engine::Sprite* landB = BackgroundSpriteMaster::GetLandBSprite(landIndex);
    const engine::Sprite* wall = BackgroundSpriteMaster::GetWallSprite(wallIndex);
    const float opacity = BackgroundSpriteMaster::GetWallOpacity(wallIndex);
    LAND_BACK->SetSprite(landB);
    for (size_t i = 0; i < LIST_LAND_CHIP.size(); ++i) {
        LandChip* chip = LIST_LAND_CHIP[i];
        if (!chip) continue;
        // The first tile is the template the others are copied from.
        chip->GetObject()->SetActive(i > 0);
        // Tile 1, the first one shown, lands at -0.80 and tile 21 at 2.40.
        chip->GetObject()->SetLocalPosition(static_cast<float>(i) * LAND_CHIP_WIDTH - 0.96f, 0.0f);
        chip->InitLandChip(landA, landB, wall, opacity);
    }
}

void Background::SetSkyColors(const engine::Color& top, const engine::Color& bottom) {
    mTopColor = top;
    mBottomColor = bottom;
    BACKGROUND_COLOR_MATERIAL->SetSprite(SkySprite(top, bottom));
}

// Without a view index above 0, a picture and a first sprite to copy, the whole far view is
// switched off; a later stage that has them switches it on again.
void Background::InitBackView(int viewIndex) {
    const engine::Sprite* pic = viewIndex > 0 ? BackgroundSpriteMaster::GetViewSprite(viewIndex) : nullptr;
    if (!pic || BACK_VIEW->LIST_SPRITE_VIEW.empty()) {
        BACK_VIEW->GetObject()->SetActive(false);
        return;
    }
    BACK_VIEW->GetObject()->SetActive(true);
    const float x = RandomManager::Instance().GetFloatRand(-0.3f, 0.3f);
    BACK_VIEW->GetObject()->SetLocalPosition(x, 0.0f);
    // Copies side by side from left of the field to past its right end.
    const float w = pic->w / pic->pixelsPerUnit;
    // The field plus one screen, rounded up, plus a spare for the random shift: a field 1.4 wide
    // with a picture 1.0 wide gives ceil(2.8) + 1 = 4.
    const size_t need = static_cast<size_t>(std::ceil((mWidth + DISPLAY_WIDTH) / w)) + 1;
    auto& list = BACK_VIEW->LIST_SPRITE_VIEW;
    while (list.size() < need) {
        engine::SceneObject* copy = list.front()->GetObject()->Copy();
        if (!copy) break;
        list.push_back(copy->GetComponent<engine::SpriteRenderer>());
    }
    const float y = pic->h / pic->pixelsPerUnit * 0.5f;
    // Copies left from an earlier stage are laid out again too, since the step w changes with the
    // picture.
    for (size_t k = 0; k < list.size(); ++k) {
        list[k]->SetSprite(pic);
        list[k]->GetObject()->SetActive(true);
        list[k]->GetObject()->SetLocalPosition(static_cast<float>(k) * w, y);
    }
}

void Background::InitDeco(const FieldParamData& field) {
    if (LIST_DECO.empty() || !LIST_DECO.front()) return;
    while (static_cast<int>(LIST_DECO.size()) < mSize) {
        engine::SceneObject* copy = LIST_DECO.front()->GetObject()->Copy();
        if (!copy) break;
        LIST_DECO.push_back(copy->GetComponent<engine::SpriteRenderer>());
    }
    for (size_t a = 0; a < LIST_DECO.size(); ++a) {
        engine::SpriteRenderer* deco = LIST_DECO[a];
        // Pieces beyond this stage's screens are hidden and kept, so that a wider stage can use
        // them again.
        if (static_cast<int>(a) >= mSize) {
            deco->GetObject()->SetActive(false);
            continue;
        }
        deco->GetObject()->SetActive(true);
        const int index = field.GetLotteryDecoIndex();
        float x = static_cast<float>(a) * DISPLAY_WIDTH;
        // The fixed picture stays on the screen's edge, 2.8 for the third screen; the others get a
        // random shift scaled by half a screen.
        if (index != DECO_INDEX_FIXED) x += DISPLAY_WIDTH_HALF * RandomManager::Instance().GetRand();
        deco->GetObject()->SetLocalPosition(x, DECO_POS_Y);
        deco->SetSprite(BackgroundSpriteMaster::GetDecoSprite(index));
    }
}

void Background::ScrollBackground(float heroPosX) {
    // Picks the tile step nearest to the hero: x = 1.0 gives trunc(6.25 + 0.5) = 6, which puts the
    // group at 0.96 - 0.8 = 0.16. Moving by whole tiles keeps the pattern still on the field while
    // the strip follows.
    int p = static_cast<int>(std::trunc(heroPosX / LAND_CHIP_WIDTH + 0.5f));
    if (p == mCachePageIdx) return;
    mCachePageIdx = p;
    BASE_GROUP->SetLocalPosition(static_cast<float>(p) * LAND_CHIP_WIDTH - 0.8f, 0.0f);
}
