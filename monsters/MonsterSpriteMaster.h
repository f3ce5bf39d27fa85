#pragma once
#include <string>

namespace engine {
struct Sprite;
}
class MonsterParamData;

// Where a monster's pictures are: the sheet of its size class, one cell per
// pose from its picture number.
class MonsterSpriteMaster {
public:
    // "Sprites/Unit/monster16x16", "monster20x20" or "monster32x32" for size
    // classes 1, 2, 3; empty for any other.
    static std::string GetSheetPath(int sizeId);
    // The cell of picture number + pose; cell 0 when that is past the sheet's
    // end; nothing when the size class has no sheet.
    static const engine::Sprite* GetSprite(const MonsterParamData& param, int pose);
    static int GetSpriteIndex(const MonsterParamData& param, int pose);
};
