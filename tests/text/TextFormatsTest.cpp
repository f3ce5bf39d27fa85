// SPDX-License-Identifier: MIT
// The texts the screens show, in both languages: times, stars, ratios,
// coins, ranking scores, monster lines and equipment lines.
#include <gtest/gtest.h>

#include "equipment/EquipmentParamData.h"
#include "equipment/EquipmentStatusData.h"
#include "save/EquipmentSaveData.h"
#include "ids/WeaponId.h"
#include "equipment/WeaponParamData.h"
#include "bestiary/MonsterParamData.h"
#include "quests/StageParamMaster.h"
#include "ui/MyStringUtil.h"

#include <string>

namespace {

// One duration in seconds with the text expected for it in each language.
struct TimeCase {
    int sec;
    const char* eng;
    const char* jpn;
};

// English always prints hours, unpadded, with two digits for minutes and seconds. Japanese leaves
// out leading units that are zero, but keeps zeros after a larger unit: 3600 gives 1時間00分00秒,
// while 5 gives just 05秒. The first case is 1 x 3600 + 2 x 60 + 5 = 3725.
TEST(TextFormats, TimesInBothLanguages) {
    const TimeCase cases[] = {
        {3725, "1:02:05", "1時間02分05秒"},
        {65, "0:01:05", "01分05秒"},
        {5, "0:00:05", "05秒"},
        {0, "0:00:00", "00秒"},
        {3600, "1:00:00", "1時間00分00秒"},
        {36000 + 59, "10:00:59", "10時間00分59秒"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.sec);
        EXPECT_EQ(MyStringUtil::CreateTimeStr(c.sec, true), c.eng);
        EXPECT_EQ(MyStringUtil::CreateTimeStr(c.sec, false), c.jpn);
    }
}

// The arguments are the filled stars, the total, whether spaces go between them, and whether
// missing stars are drawn as outlines. Without outlines an ideographic space takes each missing
// star's place, so the row keeps its number of positions. The short form prints only filled stars,
// unspaced.
TEST(TextFormats, StarsFilledEmptyOrBlank) {
    EXPECT_EQ(MyStringUtil::CreateStarStr(2, 3, true, true), "★ ★ ☆");
    EXPECT_EQ(MyStringUtil::CreateStarStr(2, 3, true, false), "★ ★ \u3000");
    EXPECT_EQ(MyStringUtil::CreateStarStr(1, 3, false, true), "★☆☆");
    EXPECT_EQ(MyStringUtil::CreateStarStr(0, 0, true, true), "");
    EXPECT_EQ(MyStringUtil::CreateStarStr(3), "★★★");
    EXPECT_EQ(MyStringUtil::CreateStarStr(0), "");
}

// The percentage is rounded up, so 421 of 1000 gives 43 and even 1 of 1000 shows as 1%. The
// exception lies just below the whole: 199 of 200 is 99.5 and stays at 99, so 100% means really
// complete. Ratios above one are not capped, and a zero or negative denominator gives 0%.
TEST(TextFormats, RatiosRoundUpButNeverShowAnUnfinishedHundred) {
    struct Case {
        int bunsi, bunbo;
        const char* text;
    };
    const Case cases[] = {
        {199, 200, "99%"}, {200, 200, "100%"}, {1, 1000, "1%"}, {5, 0, "0%"},  {5, -3, "0%"},
        {0, 7, "0%"},      {421, 1000, "43%"}, {7, 100, "7%"},  {57, 100, "57%"}, {3, 2, "150%"},
        // Exact fifths and tenths: single-precision products land just above
        // the whole number and would round up to 61, 31 and 16.
        {3, 5, "60%"},     {3, 10, "30%"},     {3, 20, "15%"},  {12, 20, "60%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bunsi) + "/" + std::to_string(c.bunbo));
        EXPECT_EQ(MyStringUtil::CreateIntRatioStr(c.bunsi, c.bunbo), c.text);
    }
}

// The first number counts billions and the second is the rest below a billion. The rest must be
// padded to nine digits when joined: 2147 and 483647 give 2147, then 000483647. With a first
// number of zero or less, the rest stands alone and unpadded.
TEST(TextFormats, CoinsJoinTheUpperBillions) {
    EXPECT_EQ(MyStringUtil::CreateCoinNumStr(0, 1234), "1234G");
    EXPECT_EQ(MyStringUtil::CreateCoinNumStr(-1, 5), "5G");
    EXPECT_EQ(MyStringUtil::CreateCoinNumStr(3, 5), "3000000005G");
    EXPECT_EQ(MyStringUtil::CreateCoinNumStr(2147, 483647), "2147000483647G");
}

TEST(TextFormats, RankingScoreShowsMaxStarsAndKills) {
    // The total is read from the stage catalog, so the MAX cases keep working when stages are
    // added. It must be above 1 so that one star fewer is still a positive count.
    const int all = StageParamMaster::CountAllStarNum();
    ASSERT_GT(all, 1);
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(all, 0, true), "★MAX ");
    // One star short of the total already shows the number instead of MAX. With no kills the
    // bracket is left out and a space still ends the text in both languages.
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(all - 1, 0, false), "★" + std::to_string(all - 1) + " ");
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(12, 34, true), "★12 (34 kills)");
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(12, 1, true), "★12 (1 kill)");
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(12, 34, false), "★12（34体討伐）");
    EXPECT_EQ(MyStringUtil::CreateRankingScoreStr(all, 7, false), "★MAX（7体討伐）");
}

// Only exactly 1 takes the singular; 0 and -1 take the plural. The caller passes both forms, so no
// plural is built from the singular.
TEST(TextFormats, EnglishCountsTakeTheirNounsPlural) {
    const struct {
        int64_t n;
        const char* text;
    } cases[] = {{0, "0 stars"}, {1, "1 star"}, {2, "2 stars"}, {5, "5 stars"}, {11, "11 stars"}, {-1, "-1 stars"},
                 {999999999, "999999999 stars"}};
    for (const auto& c : cases) EXPECT_EQ(MyStringUtil::CreateCountStr(c.n, "star", "stars"), c.text);
    EXPECT_EQ(MyStringUtil::CreateCountStr(0, "kill", "kills"), "0 kills");
    EXPECT_EQ(MyStringUtil::CreateCountStr(1, "kill", "kills"), "1 kill");
}

TEST(TextFormats, MonsterLineNamesTheWeakness) {
    // Size 1, picture 1, weak to fire, 30 HP, attack 5.
    MonsterParamData fire(MonsterId::SLIME, "Slime", "スライム", 1100113005, 1000000000, 1000000000, 1000000000,
                          1000000000);
    // The last four digits of the packed value, 3005, come out as 30 HP and attack 5. The digit
    // before them is 1 here for fire.
    EXPECT_EQ(MyStringUtil::CreateMonsterParamStr(fire, true), "HP 30\u3000\u3000Atk 5\u3000\u3000Weak Fire");
    EXPECT_EQ(MyStringUtil::CreateMonsterParamStr(fire, false),
              "基本ＨＰ 30\u3000\u3000基本攻撃力 5\u3000\u3000弱点 火");
    MonsterParamData none(MonsterId::SLIME, "Slime", "スライム", 1100104512, 1000000000, 1000000000, 1000000000,
                          1000000000);
    // Here the packed value ends in 4512, for 45 HP and attack 12, with a 0 in front for no
    // weakness. The label stays, followed by a dash, which is full-width in Japanese.
    EXPECT_EQ(MyStringUtil::CreateMonsterParamStr(none, true), "HP 45\u3000\u3000Atk 12\u3000\u3000Weak -");
    EXPECT_EQ(MyStringUtil::CreateMonsterParamStr(none, false),
              "基本ＨＰ 45\u3000\u3000基本攻撃力 12\u3000\u3000弱点 －");
}

// Catalog-shaped rows with known numbers.
WeaponParamData Weapon(int capabilityWeight, int typeElmCritical, int skills = 1000000000) {
    // Only attack with weight, the element or critical value and the skills vary between tests.
    // The other columns are fixed.
    return WeaponParamData(1003003003, "Blade", "刃", capabilityWeight, skills, 1000000000, 1000000000, 1000000000,
                           typeElmCritical, 1050010101, 1000000000, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}
// Leaving out the skills gives a row without any, which the skill tests below rely on for their
// bare piece.
EquipmentParamData Piece(EquipPartId::ID part, int id, int capabilityWeight, int skills = 1000000000) {
    // The identifier goes into the millions: id 3 gives 1000000000 + 3000000 + 1001 = 1003001001.
    return EquipmentParamData(part, 1000000000 + id * 1000000 + 1001, "Piece", "品", capabilityWeight, skills,
                              1000000000, 1000000000, 1000000000);
}

// An owned piece of a catalog row made for the test, at a level.
EquipmentStatusData Owned(const EquipmentParamData& row, int level) {
    // The fields are filled directly, without a catalog lookup, so the rows can have any numbers.
    // The piece keeps only the address of the row, which therefore has to outlive it.
    EquipmentStatusData piece;
    piece.mParam = &row;
    // The weapon pointer is set for weapons alone and stays null for every other part. The cast
    // also gives null if a row claims to be a weapon but is not a WeaponParamData.
    piece.mWeaponParam = row.GetPartId() == EquipPartId::WEAPON ? dynamic_cast<const WeaponParamData*>(&row) : nullptr;
    piece.mLevel = level;
    return piece;
}

TEST(TextFormats, EquipmentStatusLinePerPart) {
    // Fire blade: attack 50, weight 2.5 kg, fire at 40 % of the attack.
    const WeaponParamData fire = Weapon(1000050025, 1114005000);
    // Plain blade: attack 30, weight 0.8 kg, critical 15.
    const WeaponParamData crit = Weapon(1000030008, 1201505000);
    // Neither element nor critical value.
    const WeaponParamData plain = Weapon(1000030008, 1200005000);
    // Boots: 12 HP, friction 3, 1.2 kg. Helmet: 20 HP, 1.0 kg.
    const EquipmentParamData boots = Piece(EquipPartId::BOOTS, 3, 1001203012);
    const EquipmentParamData helmet = Piece(EquipPartId::HELMET, 3, 1000020010);
    // Power ring +5 %, weightless and at 0.3 kg.
    const EquipmentParamData ring = Piece(EquipPartId::RING, RingId::POWERRING, 1000005000);
    // The last digits count tenths of a kilogram, so 003 is 0.3 kg. A ring shows its weight only
    // when it has one, and without the word for weight.
    const EquipmentParamData heavyRing = Piece(EquipPartId::RING, RingId::POWERRING, 1000005003);
    // This row has the same numbers as the helmet; only the part differs. The question marks
    // therefore come from the part, not from missing values.
    const EquipmentParamData none = Piece(EquipPartId::ZERO, 3, 1000020010);

    struct Case {
        const EquipmentParamData* piece;
        int level;
        std::string eng, jpn;
    };
    const std::string G = "\u3000\u3000";
    // Each level past the first adds a fifth of the level 1 value, so level 2 means 1.2 x 50 = 60
    // and level 3 means a factor of 1.4. Weight does not grow: the fire blade stays at 2.5 kg on
    // both levels.
    const Case cases[] = {
        // Level 2 adds a fifth to attack and element power: 60 and 24.
        {&fire, 2, "Dmg 60 (Fire:24)" + G + "Weight 2.5kg", "攻撃力 60 (火:24)" + G + "重量 2.5kg"},
        {&fire, 1, "Dmg 50 (Fire:20)" + G + "Weight 2.5kg", "攻撃力 50 (火:20)" + G + "重量 2.5kg"},
        {&crit, 1, "Dmg 30 (Critical:15%)" + G + "Weight 0.8kg", "攻撃力 30 (会心率:15%)" + G + "重量 0.8kg"},
        {&plain, 1, "Dmg 30" + G + "Weight 0.8kg", "攻撃力 30" + G + "重量 0.8kg"},
        {&boots, 1, "HP 12" + G + "Friction 3.0" + G + "Weight 1.2kg", "ＨＰ 12" + G + "摩擦 3.0" + G + "重量 1.2kg"},
        // Level 3: 1.4 x 20 = 28.
        {&helmet, 3, "HP 28" + G + "Weight 1.0kg", "ＨＰ 28" + G + "重量 1.0kg"},
        {&ring, 1, "AttackPower+5%", "攻撃力+5%"},
        {&heavyRing, 1, "AttackPower+5%" + G + "0.3kg", "攻撃力+5%" + G + "0.3kg"},
        {&none, 1, "???", "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eng);
        const EquipmentStatusData piece = Owned(*c.piece, c.level);
        EXPECT_EQ(MyStringUtil::CreateEquipmentStatusStr(piece, true), c.eng);
        EXPECT_EQ(MyStringUtil::CreateEquipmentStatusStr(piece, false), c.jpn);
    }
}

TEST(TextFormats, EquipmentStatusLineOfOwnedCatalogPieces) {
    // Pieces as the boxes hold them: a data value of identifier, level and
    // option, unpacked against the catalog.
    struct Case {
        EquipPartId::ID part;
        int dataValue;
        std::string eng, jpn;
    };
    const std::string G = "\u3000\u3000";
    // Scaled values are shown rounded to the nearest whole number: 1.4 x 92 = 128.8 becomes 129,
    // and 1.4 x 28 = 39.2 becomes 39.
    const Case cases[] = {
        // The starting sword: attack 20 at level 1, 11.0 kg, no element, no critical value.
        {EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0),
         "Dmg 20" + G + "Weight 11.0kg", "攻撃力 20" + G + "重量 11.0kg"},
        // Flame tongue at level 3: 1.4 x 92 = 129 and fire 1.4 x 28 = 39.
        {EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::FLAMETONGUE, 3, 0),
         "Dmg 129 (Fire:39)" + G + "Weight 16.5kg", "攻撃力 129 (火:39)" + G + "重量 16.5kg"},
        // The iron hammer's critical value is its catalog's, whatever the level.
        {EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::IRONHAMMER, 10, 0),
         "Dmg 244 (Critical:14%)" + G + "Weight 27.5kg", "攻撃力 244 (会心率:14%)" + G + "重量 27.5kg"},
        {EquipPartId::BOOTS, 1003002000, "HP 35" + G + "Friction 52.0" + G + "Weight 14.0kg",
         "ＨＰ 35" + G + "摩擦 52.0" + G + "重量 14.0kg"},
        {EquipPartId::HELMET, 1003003000, "HP 78" + G + "Weight 9.5kg", "ＨＰ 78" + G + "重量 9.5kg"},
        {EquipPartId::SHIELD, 1004001000, "HP 67" + G + "Weight 12.0kg", "ＨＰ 67" + G + "重量 12.0kg"},
        {EquipPartId::RING, 1003001000, "AttackPower+5%", "攻撃力+5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eng);
        EquipmentStatusData piece;
        // The part goes in beside the data value, as the same kind of number is used for boots,
        // helmets, shields and rings.
        piece.InitEquipmentStatusData(c.part, c.dataValue);
        EXPECT_EQ(MyStringUtil::CreateEquipmentStatusStr(piece, true), c.eng);
        EXPECT_EQ(MyStringUtil::CreateEquipmentStatusStr(piece, false), c.jpn);
    }
    // A level up changes the line of the same piece.
    EquipmentStatusData sword;
    sword.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0));
    // Five levels above the first add five fifths, which doubles the attack. The piece is not set
    // up again, so the line has to follow its present level, while the weight stays as it was.
    sword.SetLevel(6); // 2.0 x 20
    EXPECT_EQ(MyStringUtil::CreateEquipmentStatusStr(sword, true), "Dmg 40" + G + "Weight 11.0kg");
}

TEST(TextFormats, SkillPointsOfAnOwnedPieceNameTheCatalogSkills) {
    EquipmentStatusData sword;
    sword.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0));
    // The separator is passed as a bare comma and the English text adds the space after it. The
    // Japanese mark is used as given, with no space.
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(sword, true, ","), "HP up(4pt), Atk up(4pt)");
    const std::string jpn = MyStringUtil::CreateEquipmentSkillPointsStr(sword, false, "、");
    EXPECT_NE(jpn.find("(4pt)、"), std::string::npos) << jpn;
    // Guards against the English skill name appearing in the Japanese line.
    EXPECT_EQ(jpn.find("HP up"), std::string::npos) << jpn;
    EquipmentStatusData bare;
    bare.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::ZERO, 1, 0));
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(bare, true, ","), "-");
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(bare, false, ","), "なし");
}

// The packed skills 1023012000 read, after the leading 1, as 023, 012 and 000: skill 2 with 3
// points, skill 1 with 2 points and an empty slot. Slots are listed in that order and the option
// comes last.
TEST(TextFormats, SkillPointsListSlotsThenTheOption) {
    // A stand-alone naming function makes the expected texts depend on the skill numbers alone,
    // not on the catalog's wording. ATKUP appears as S2, HPUP as S1 and RADAR as S9.
    auto name = [](SkillId::ID id, bool eng) { return (eng ? std::string("S") : std::string("技")) + std::to_string(id); };
    // Slot 0: ATKUP 3 pt, slot 1: HPUP 2 pt, slot 2 empty.
    const EquipmentParamData two = Piece(EquipPartId::ARMOR, 3, 1000020010, 1023012000);
    const EquipmentParamData bare = Piece(EquipPartId::ARMOR, 3, 1000020010);
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(two, SkillId::ZERO, 0, true, ",", name), "S2(3pt), S1(2pt)");
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(two, SkillId::ZERO, 0, false, "、", name),
              "技2(3pt)、技1(2pt)");
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(two, SkillId::RADAR, 1, true, ",", name),
              "S2(3pt), S1(2pt), S9(1pt)");
    // An option skill of no points is not listed.
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(two, SkillId::RADAR, 0, true, ",", name), "S2(3pt), S1(2pt)");
    // With no slot skills the option starts the list, so no separator may come before it.
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(bare, SkillId::RADAR, 2, true, ",", name), "S9(2pt)");
    // The placeholder appears only when the slots and the option are both empty. It depends on the
    // language and not on the separator, which is a plain comma in both calls.
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(bare, SkillId::ZERO, 0, true, ",", name), "-");
    EXPECT_EQ(MyStringUtil::CreateEquipmentSkillPointsStr(bare, SkillId::ZERO, 0, false, ",", name), "なし");
}

TEST(TextFormats, TimestampFollowsTheDateFormat) {
    // The text comes from the current date, so the test checks its shape and plausible ranges
    // instead of a fixed value.
    const std::string s = MyStringUtil::CreateTimestampStr("yyyy/MM/dd", false);
    // The length is asserted first because the checks below read fixed positions: year at 0, month
    // at 5, slashes at 4 and 7.
    ASSERT_EQ(s.size(), 10u) << s;
    EXPECT_EQ(s[4], '/');
    EXPECT_EQ(s[7], '/');
    const int month = std::stoi(s.substr(5, 2));
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_GE(std::stoi(s.substr(0, 4)), 2020);
}

} // namespace
