/*
 * Finds the sheet cell that shows a monster in a given pose, from the size class and picture
 * number in its parameter row. GetSprite takes its index from GetSpriteIndex, and both derive the
 * sheet from GetSheetPath, so the index is checked against the same sheet it is used on.
 */
#include "monsters/MonsterSpriteMaster.h"

#include "engine/Resources.h"
#include "monsters/MonsterParamData.h"

std::string MonsterSpriteMaster::GetSheetPath(int sizeId) {
    switch (sizeId) {
    case MonsterSizeId::SIZE_16: return "Sprites/Unit/monster16x16";
    case MonsterSizeId::SIZE_20: return "Sprites/Unit/monster20x20";
    case MonsterSizeId::SIZE_32: return "Sprites/Unit/monster32x32";
    default: return {};
    }
}

int MonsterSpriteMaster::GetSpriteIndex(const MonsterParamData& param, int pose) {
    std::string path = GetSheetPath(param.GetSize());
    if (path.empty()) return 0;
    const engine::SpriteSheet* s = engine::Resources::LoadSheet(path);
    int index = param.GetPicNo() + pose;
    // On a sheet of 12 cells, picture number 10 with pose 2 gives 12, one past the last cell, and
    // falls back to 0.
    if (!s || index < 0 || index >= static_cast<int>(s->sprites.size())) return 0;
    return index;
}

const engine::Sprite* MonsterSpriteMaster::GetSprite(const MonsterParamData& param, int pose) {
    std::string path = GetSheetPath(param.GetSize());
    if (path.empty()) return nullptr;
    const engine::SpriteSheet* s = engine::Resources::LoadSheet(path);
    if (!s || s->sprites.empty()) return nullptr;
    return &s->sprites[static_cast<size_t>(GetSpriteIndex(param, pose))];
}
