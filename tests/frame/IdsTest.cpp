// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "ids/AllIds.h"

namespace {

// Pins the id sets: the names, icons, colours and sizes looked up from an id, and the numbers
// behind the ids. Most lookup tests walk a table of cases and print the id on failure, so one
// wrong row doesn't hide the others. The tables include ids outside the valid range, because the
// lookups must answer those with a fixed fallback. The later tests compare the constants
// themselves with literal numbers and call no lookup.
TEST(EquipPartIdTest, NamesInBothLanguages) {
    struct Case {
        int id;
        const char* eng;
        const char* jpn;
    };
    // ZERO and NUM are the ends of the set and -1 and 100 lie beyond them; all four must give the
    // placeholder in both languages.
    const Case cases[] = {
        {EquipPartId::HELMET, "Helmet", "兜"}, {EquipPartId::ARMOR, "Armor", "鎧"},
        {EquipPartId::WEAPON, "Weapon", "武器"}, {EquipPartId::SHIELD, "Shield", "盾"},
        {EquipPartId::BOOTS, "Boots", "靴"},   {EquipPartId::RING, "Ring", "指輪"},
        {EquipPartId::ZERO, "???", "???"},     {EquipPartId::NUM, "???", "???"},
        {-1, "???", "???"},                    {100, "???", "???"},
    };
    for (const Case& c : cases) {
        // The second argument picks the language: true for English, false for Japanese.
        EXPECT_EQ(EquipPartId::GetName(c.id, true), c.eng) << c.id;
        EXPECT_EQ(EquipPartId::GetName(c.id, false), c.jpn) << c.id;
    }
}

TEST(EquipPartIdTest, OrderArrayListsTheSixPartsWeaponFirst) {
    constexpr auto& order = EquipPartId::EQUIP_PART_ORDER_ARRAY;
    // Checked while compiling, so adding a part to the array stops the build until the list below
    // is extended.
    static_assert(order.size() == 6);
    // The position in this array is not the part's id: WEAPON comes first here but is stored as 3,
    // and HELMET is stored as 1 but comes third. Code that walks the array must use the element,
    // not the index.
    EXPECT_EQ(order[0], EquipPartId::WEAPON);
    EXPECT_EQ(order[1], EquipPartId::SHIELD);
    EXPECT_EQ(order[2], EquipPartId::HELMET);
    EXPECT_EQ(order[3], EquipPartId::ARMOR);
    EXPECT_EQ(order[4], EquipPartId::BOOTS);
    EXPECT_EQ(order[5], EquipPartId::RING);
    // Stored values of the parts, as save files hold them.
    EXPECT_EQ(EquipPartId::HELMET, 1);
    // Changing these numbers would make existing saves point at other parts, while the display
    // order above can change without touching them.
    EXPECT_EQ(EquipPartId::WEAPON, 3);
    EXPECT_EQ(EquipPartId::RING, 6);
}

TEST(WeaponTypeIdTest, NamesAndIcons) {
    struct Case {
        int id;
        const char* eng;
        const char* jpn;
        int icon;
    };
    // The armed types have icons 10 to 15 in a row. Bare hands and all the invalid ids here share
    // icon 9, so an icon of 9 alone doesn't show that the type is valid.
    const Case cases[] = {
        {WeaponTypeId::ZERO, "???", "???", 9},     {WeaponTypeId::HAND, "HAND", "素手", 9},
        {WeaponTypeId::SWORD, "SWORD", "剣", 10},   {WeaponTypeId::KNIFE, "KNIFE", "短剣", 11},
        {WeaponTypeId::SPEAR, "SPEAR", "槍", 12},   {WeaponTypeId::HAMMER, "HAMMER", "槌", 13},
        {WeaponTypeId::WAND, "WAND", "杖", 14},     {WeaponTypeId::BOW, "BOW", "弓", 15},
        {WeaponTypeId::NUM, "???", "???", 9},       {-5, "???", "???", 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponTypeId::GetName(c.id, true), c.eng) << c.id;
        EXPECT_EQ(WeaponTypeId::GetName(c.id, false), c.jpn) << c.id;
        EXPECT_EQ(WeaponTypeId::GetIconPicNo(c.id), c.icon) << c.id;
    }
}

TEST(ElementIdTest, NamesAndColours) {
    struct Case {
        int id;
        const char* eng;
        const char* jpn;
        ColorId::ID color;
    };
    const Case cases[] = {
        {ElementId::NORMAL, "Normal", "無", ColorId::WHITE}, {ElementId::FIRE, "Fire", "火", ColorId::ELM_FIRE},
        {ElementId::WATER, "Water", "水", ColorId::ELM_WATER}, {ElementId::ICE, "Ice", "氷", ColorId::ELM_ICE},
        {ElementId::LEAF, "Leaf", "葉", ColorId::ELM_LEAF},   {ElementId::EARTH, "Earth", "地", ColorId::ELM_EARTH},
        {ElementId::WIND, "Wind", "風", ColorId::ELM_WIND},   {ElementId::ELEC, "Elec", "雷", ColorId::ELM_ELEC},
        {ElementId::LIGHT, "Light", "光", ColorId::ELM_LIGHT}, {ElementId::DARK, "Dark", "闇", ColorId::ELM_DARK},
        {ElementId::NUM, "???", "???", ColorId::WHITE},      {-1, "???", "???", ColorId::WHITE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementId::GetName(c.id, true), c.eng) << c.id;
        EXPECT_EQ(ElementId::GetName(c.id, false), c.jpn) << c.id;
        EXPECT_EQ(ElementId::GetColorId(c.id), c.color) << c.id;
    }
    // The values 9 to 17 leave room for exactly nine colours, as many as there are elements with a
    // colour of their own. A colour slipped in between would move ELM_DARK and fail the next line.
    EXPECT_EQ(ColorId::ELM_FIRE, 9);
    EXPECT_EQ(ColorId::ELM_DARK, 17);
}

TEST(AttackDirIdTest, Names) {
    // These names exist in Japanese only, so GetName takes no language flag here.
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::TOP), "上");
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::TOP_SIDE), "斜上");
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::SIDE), "横");
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::BOTTOM_SIDE), "斜下");
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::BOTTOM), "下");
    // The fallback is a single full-width question mark, not the three plain ones used by the
    // other sets.
    EXPECT_EQ(AttackDirId::GetName(AttackDirId::NUM), "？");
    EXPECT_EQ(AttackDirId::GetName(-1), "？");
}

TEST(MonsterSizeIdTest, Sizes) {
    // Exact comparison is fine for these floats, since small whole numbers are stored without
    // rounding.
    EXPECT_EQ(MonsterSizeId::GetSize(MonsterSizeId::ZERO), 0.0f);
    EXPECT_EQ(MonsterSizeId::GetSize(MonsterSizeId::SIZE_16), 16.0f);
    EXPECT_EQ(MonsterSizeId::GetSize(MonsterSizeId::SIZE_20), 20.0f);
    EXPECT_EQ(MonsterSizeId::GetSize(MonsterSizeId::SIZE_32), 32.0f);
    EXPECT_EQ(MonsterSizeId::GetSize(MonsterSizeId::SIZE_40), 40.0f);
    // An id with no size gives 0 instead of an error, the same answer as ZERO, so a caller can't
    // tell the two apart by the size.
    EXPECT_EQ(MonsterSizeId::GetSize(5), 0.0f);
    EXPECT_EQ(MonsterSizeId::GetSize(-1), 0.0f);
}

TEST(CollectionTypeIdTest, Names) {
    struct Case {
        int id;
        const char* eng;
        const char* jpn;
    };
    // The Japanese names of the equipment types are the part names with 図鑑 added, as 武器 becomes
    // 武器図鑑, while the English ones equal the part names. EXTENSION has no such ending.
    const Case cases[] = {
        {CollectionTypeId::WEAPON, "Weapon", "武器図鑑"}, {CollectionTypeId::SHIELD, "Shield", "盾図鑑"},
        {CollectionTypeId::HELMET, "Helmet", "兜図鑑"},   {CollectionTypeId::ARMOR, "Armor", "鎧図鑑"},
        {CollectionTypeId::BOOTS, "Boots", "靴図鑑"},     {CollectionTypeId::RING, "Ring", "指輪図鑑"},
        {CollectionTypeId::MONSTER, "Monster", "モンスター図鑑"},
        {CollectionTypeId::EXTENSION, "Extension", "拡張機能"},
        {CollectionTypeId::ZERO, "???", "???"},           {CollectionTypeId::NUM, "???", "???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollectionTypeId::GetName(c.id, true), c.eng) << c.id;
        EXPECT_EQ(CollectionTypeId::GetName(c.id, false), c.jpn) << c.id;
    }
}

// Stored values that other tables and save files rely on; a name inserted or
// dropped in the middle of a set moves every value after it.
TEST(IdValuesTest, SpotChecksAcrossTheSets) {
    // The name is kept as text because a failed comparison of two numbers would not say which
    // constant moved.
    struct Case {
        int value;
        int expected;
        const char* name;
    };
    // The picks are spread so that a shift shows where it began: a weapon inserted between ARROW
    // and LONGSWORD leaves ARROW at 2 but turns LONGSWORD into 27. A name added at the end moves
    // only NUM, and then just that row needs the new number. NUM is one past the last id: PLAGUE
    // is 66 and NUM 67, so loops over the monsters run from 1 to NUM - 1.
    const Case cases[] = {
        {MonsterId::SLIME, 1, "MonsterId::SLIME"},
        {MonsterId::SKULLKNIGHT, 18, "MonsterId::SKULLKNIGHT"},
        {MonsterId::BEHEMOTH, 38, "MonsterId::BEHEMOTH"},
        {MonsterId::OSTRICH, 60, "MonsterId::OSTRICH"},
        {MonsterId::PLAGUE, 66, "MonsterId::PLAGUE"},
        {MonsterId::NUM, 67, "MonsterId::NUM"},
        {WeaponId::ARROW, 2, "WeaponId::ARROW"},
        {WeaponId::LONGSWORD, 26, "WeaponId::LONGSWORD"},
        {WeaponId::WOODBOW, 96, "WeaponId::WOODBOW"},
        {WeaponId::NUM, 123, "WeaponId::NUM"},
        {MaterialId::LIFEGEM, 1, "MaterialId::LIFEGEM"},
        {MaterialId::COIN, 3, "MaterialId::COIN"},
        {MaterialId::SHARPFANG, 95, "MaterialId::SHARPFANG"},
        {MaterialId::NUM, 96, "MaterialId::NUM"},
        {BulletId::BLAST_L, 7, "BulletId::BLAST_L"},
        {BulletId::ELEC_BLAST, 57, "BulletId::ELEC_BLAST"},
        {BulletId::NUM, 58, "BulletId::NUM"},
        {HelmetId::NUM, 55, "HelmetId::NUM"},
        {ArmorId::NUM, 54, "ArmorId::NUM"},
        {ShieldId::NUM, 55, "ShieldId::NUM"},
        {BootsId::NUM, 42, "BootsId::NUM"},
        {RingId::NONE, 1, "RingId::NONE"},
        {RingId::NUM, 30, "RingId::NUM"},
        {SaveFileId::PLAYER, 0, "SaveFileId::PLAYER"},
        {SaveFileId::RECORD, 5, "SaveFileId::RECORD"},
        {FieldId::COLOSSEUM, 30, "FieldId::COLOSSEUM"},
        {ColorId::WHITE, 0, "ColorId::WHITE"},
        {ColorId::NUM, 30, "ColorId::NUM"},
        {AttackActionId::NUM, 30, "AttackActionId::NUM"},
        {MissionId::NO_KILL, 11, "MissionId::NO_KILL"},
        {SkillId::ENCOUNTER, 25, "SkillId::ENCOUNTER"},
        {ElementId::NORMAL, 0, "ElementId::NORMAL"},
        {SoundId::SE_ZERO, 0, "SoundId::SE_ZERO"},
        {SoundId::SE_OK, 1, "SoundId::SE_OK"},
        {SoundId::SE_NG, 2, "SoundId::SE_NG"},
        {SoundId::SE_CANCEL, 3, "SoundId::SE_CANCEL"},
        {SoundId::NUM, 49, "SoundId::NUM"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(IdValuesTest, SoundJinglesAndMusicSitAtTheirNumbers) {
    EXPECT_EQ(SoundId::JINGLE_GAMEOVER, 24);
    EXPECT_EQ(SoundId::JINGLE_QUEST_FINISH, 25);
    // Paired by position with the numbers below, so both lists must keep the same order and
    // length.
    const SoundId::ID music[] = {SoundId::BGM_TOWN,       SoundId::BGM_RESULT,     SoundId::BGM_LEISURELY_PLAIN,
                                 SoundId::BGM_MANY_HEAVEN, SoundId::BGM_WAR_CAVE,  SoundId::BGM_GHOST_NEST,
                                 SoundId::BGM_DARK_FOREST};
    // The music is not one block: five tracks fill 26 to 30 and the last two sit at 46 and 47. A
    // range check from the first track to the last would also take in the sound effects between
    // them.
    const int expected[] = {26, 27, 28, 29, 30, 46, 47};
    // The printed index points into both lists: 5 means BGM_GHOST_NEST, expected at 46.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(music[i], expected[i]) << i;
    // The effects next to the music blocks.
    EXPECT_EQ(SoundId::SE_ENCOUNT, 23);
    // 31 comes straight after the first music block and 45 straight before the second, so a track
    // added to the first block would push these effects up.
    EXPECT_EQ(SoundId::SE_BLAST, 31);
    EXPECT_EQ(SoundId::SE_TYUN, 45);
    // The last sound: one more gives SoundId::NUM, 49.
    EXPECT_EQ(SoundId::SE_SALE, 48);
}

} // namespace
