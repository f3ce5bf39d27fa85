// Which picture a monster shows: its size class's sheet, picture number plus
// pose, and the empty cell past the sheet's end.
#include "battle/TestWorld.h"

#include "engine/Resources.h"
#include "monsters/MonsterParamData.h"
#include "monsters/MonsterSpriteMaster.h"

#include <gtest/gtest.h>

namespace {
// A catalog-like row of a size class and picture number only.
MonsterParamData Row(int size, int pic) {
    return MonsterParamData(MonsterId::ZERO, "", "", 1000000000 + size * 100000000 + pic * 100000, 1000000000,
                            1000000000, 1000000000, 1000000000);
}
} // namespace

TEST(MonsterSprite, SheetBySizeClassAndCellByPictureAndPose) {
    testworld::UseTestAssets();
    EXPECT_EQ(MonsterSpriteMaster::GetSheetPath(1), "Sprites/Unit/monster16x16");
    EXPECT_EQ(MonsterSpriteMaster::GetSheetPath(2), "Sprites/Unit/monster20x20");
    EXPECT_EQ(MonsterSpriteMaster::GetSheetPath(3), "Sprites/Unit/monster32x32");
    EXPECT_EQ(MonsterSpriteMaster::GetSheetPath(4), "");
    const int cells16 = static_cast<int>(engine::Resources::LoadSheet("Sprites/Unit/monster16x16")->sprites.size());
    ASSERT_GT(cells16, 10);
    struct Case {
        int size, pic, pose, index;
    } cases[] = {
        {1, 1, 0, 1}, {1, 1, 3, 4}, {2, 5, 2, 7}, {3, 4, 7, 11},
        {1, cells16 - 1, 0, cells16 - 1}, // the last cell
        {1, cells16 - 1, 1, 0},           // past the end: the empty cell
        {4, 1, 0, 0},                     // a size class without a sheet
    };
    for (const Case& c : cases) {
        MonsterParamData row = Row(c.size, c.pic);
        ASSERT_EQ(row.GetPicNo(), c.pic);
        EXPECT_EQ(MonsterSpriteMaster::GetSpriteIndex(row, c.pose), c.index)
            << "size " << c.size << " pic " << c.pic << " pose " << c.pose;
    }
    EXPECT_EQ(MonsterSpriteMaster::GetSprite(Row(4, 1), 0), nullptr);
    EXPECT_EQ(MonsterSpriteMaster::GetSprite(Row(1, 2), 1),
              &engine::Resources::LoadSheet("Sprites/Unit/monster16x16")->sprites[3]);
}
