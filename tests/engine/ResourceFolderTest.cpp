// SPDX-License-Identifier: MIT
// A sheet asked for before the asset folder was set (or while it was the
// wrong one) loads once the right folder is set: a miss in one folder is not
// kept against another.
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <string>

TEST(ResourceFolder, AMissInAnotherFolderIsForgottenWhenTheFolderChanges) {
    const std::string before = engine::Resources::GetAssetDir();
    engine::Resources::SetAssetDir("/nonexistent/tocklark-assets");
    EXPECT_EQ(engine::Resources::LoadSheet("Sprites/Ui/menu_frame16x16"), nullptr);
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    const engine::SpriteSheet* sheet = engine::Resources::LoadSheet("Sprites/Ui/menu_frame16x16");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->sprites.empty());
    // What loaded stays loaded, whatever folder is set later.
    engine::Resources::SetAssetDir("/nonexistent/tocklark-assets");
    EXPECT_EQ(engine::Resources::LoadSheet("Sprites/Ui/menu_frame16x16"), sheet);
    engine::Resources::SetAssetDir(before);
}
