// SPDX-License-Identifier: MIT
// The skill line of the piece, creation and upgrade boards in each language:
// English with its own punctuation, Japanese with the ideographic one.
#include <gtest/gtest.h>

#include "equipment/EquipmentStatusData.h"
#include "ids/WeaponId.h"
#include "menus/EquipmentBoardText.h"
#include "save/EquipmentSaveData.h"

#include <string>

namespace {
EquipmentStatusData WoodSword() {
    EquipmentStatusData sword;
    sword.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0));
    return sword;
}
} // namespace

TEST(SkillPointLine, EnglishSeparatesTheSkillsByACommaAndASpace) {
    const std::string line = EquipmentBoardText::SkillPointLine(WoodSword(), true);
    EXPECT_EQ(line, "[Skill pt] HP up(4pt), Atk up(4pt)");
    EXPECT_EQ(line.find("、"), std::string::npos) << line;
    EXPECT_EQ(line.find("　"), std::string::npos) << line;
}

TEST(SkillPointLine, JapaneseKeepsTheIdeographicCommaAndSpace) {
    const std::string line = EquipmentBoardText::SkillPointLine(WoodSword(), false);
    EXPECT_EQ(line.rfind("[スキルPt]　", 0), 0u) << line;
    EXPECT_NE(line.find("(4pt)、"), std::string::npos) << line;
}
