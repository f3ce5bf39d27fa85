// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/RingParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"

namespace {

// Checks chosen rows of the equipment catalogs against expected values, so that a change to a
// stored number or to an accessor that unpacks it shows up. Weapons, protective pieces and rings
// follow one pattern: a table of cases, a lookup through the ParamMaster of the part, then a
// comparison field by field. Further tests cover the row returned for an identifier without an
// entry, the row order and counts, the slot limits and the random draws. The tests set up no state
// of their own and read the tables the masters share.
struct DecodedWeapon {
    WeaponId::ID id;
    WeaponTypeId::ID type;
    ElementId::ID element;
    int attack, weight, critical, elementPower;
    SoundId::ID hitSound;
    SkillId::ID skills[3];
    int points[3];
    int from, price;
    MaterialId::ID materials[3];
    int amounts[3];
    int collider[4];  // offset x, offset y, width, height
};

// The cases take in six weapon types and the bare hand. FIREROD is the one case with an element
// other than NORMAL and with element power. An unused skill or material slot is expected as ZERO
// with 0 beside it, and a weapon without a source has 0 as its source. HAND differs: it names
// itself as its source and costs 0.
TEST(WeaponCatalogTest, DecodesTheTellingRows) {
    const DecodedWeapon cases[] = {
        {WeaponId::DAGGER, WeaponTypeId::KNIFE, ElementId::NORMAL, 24, 80, 2, 0, SoundId::SE_SLASH,
         {SkillId::KNIFEUP, SkillId::FRICDWN, SkillId::JUMPUP}, {4, 3, 2}, 0, 80,
         {MaterialId::COPPER, MaterialId::CLOTH, MaterialId::VINYL}, {1, 1, 1}, {0, 0, 5, 8}},
        {WeaponId::LONGSPEAR, WeaponTypeId::SPEAR, ElementId::NORMAL, 32, 180, 5, 0, SoundId::SE_SLASH,
         {SkillId::SPEARUP, SkillId::HPUP, SkillId::ZERO}, {5, 3, 0}, 0, 85,
         {MaterialId::COPPER, MaterialId::WOOD, MaterialId::STONE}, {1, 1, 1}, {0, 7, 5, 9}},
        {WeaponId::WOODSWORD, WeaponTypeId::SWORD, ElementId::NORMAL, 20, 110, 0, 0, SoundId::SE_BLOW,
         {SkillId::HPUP, SkillId::ATKUP, SkillId::ZERO}, {4, 4, 0}, 0, 50,
         {MaterialId::WOOD, MaterialId::ZERO, MaterialId::ZERO}, {1, 0, 0}, {0, 0, 4, 10}},
        {WeaponId::WOODHAMMER, WeaponTypeId::HAMMER, ElementId::NORMAL, 45, 210, 12, 0, SoundId::SE_BLOW,
         {SkillId::HAMMERUP, SkillId::HPUP, SkillId::ZERO}, {5, 3, 0}, 0, 85,
         {MaterialId::WOOD, MaterialId::STONE, MaterialId::ZERO}, {3, 1, 0}, {0, 5, 11, 7}},
        {WeaponId::WOODBOW, WeaponTypeId::BOW, ElementId::NORMAL, 30, 80, 8, 0, SoundId::SE_SLASH,
         {SkillId::BOWUP, SkillId::CRITUP, SkillId::ZERO}, {4, 2, 0}, 0, 80,
         {MaterialId::STRING, MaterialId::WOOD, MaterialId::ZERO}, {2, 2, 0}, {0, 0, 3, 10}},
        {WeaponId::LONGSWORD, WeaponTypeId::SWORD, ElementId::NORMAL, 60, 190, 6, 0, SoundId::SE_SLASH,
         {SkillId::SWORDUP, SkillId::HPUP, SkillId::ATKUP}, {5, 2, 2}, WeaponId::BRONZESWORD, 155,
         {MaterialId::IRON, MaterialId::COPPER, MaterialId::STONE}, {2, 2, 2}, {0, 2, 4, 9}},
        {WeaponId::FIREROD, WeaponTypeId::WAND, ElementId::FIRE, 45, 94, 0, 9, SoundId::SE_BLOW,
         {SkillId::ELMUP, SkillId::WANDUP, SkillId::ZERO}, {6, 3, 0}, WeaponId::STAFF, 150,
         {MaterialId::GUNPOWDER, MaterialId::GLASS, MaterialId::FIREMEDAL}, {3, 2, 1}, {0, 4, 5, 6}},
        {WeaponId::HAND, WeaponTypeId::HAND, ElementId::NORMAL, 5, 50, 0, 0, SoundId::SE_BLOW,
         {SkillId::ZERO, SkillId::ZERO, SkillId::ZERO}, {0, 0, 0}, WeaponId::HAND, 0,
         {MaterialId::ZERO, MaterialId::ZERO, MaterialId::ZERO}, {0, 0, 0}, {0, 0, 4, 4}},
    };
    for (const DecodedWeapon& c : cases) {
        const WeaponParamData& w = WeaponParamMaster::GetParam(c.id);
        // One loop body serves all cases, so the trace puts the weapon's name on a failure that
        // would otherwise show only two numbers.
        SCOPED_TRACE(w.mNameEng);
        EXPECT_EQ(w.GetPartId(), EquipPartId::WEAPON);
        EXPECT_EQ(w.GetWeaponId(), c.id);
        // For these weapons the picture and frame numbers equal the identifier. Protective pieces
        // differ: BODY has identifier 1, picture 2 and frame 1.
        EXPECT_EQ(w.GetPicNo(), c.id);
        EXPECT_EQ(w.GetFrameNo(), c.id);
        EXPECT_EQ(w.GetWeaponTypeId(), c.type);
        EXPECT_EQ(w.GetElementId(), c.element);
        EXPECT_EQ(w.GetAttackPower(), c.attack);
        // A literal and not a column of the table, since no weapon here gives HP. The protective
        // rows are checked the other way round, for an attack power of 0.
        EXPECT_EQ(w.GetHpPower(), 0);
        EXPECT_EQ(w.GetWeight(), c.weight);
        EXPECT_EQ(w.GetCriticalValue(), c.critical);
        EXPECT_EQ(w.GetElementPower(), c.elementPower);
        EXPECT_EQ(w.GetHitSoundId(), c.hitSound);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.GetSkillId(i), c.skills[i]) << i;
            EXPECT_EQ(w.GetSkillPoint(i), c.points[i]) << i;
            EXPECT_EQ(w.GetNeedMaterialId(i), c.materials[i]) << i;
            EXPECT_EQ(w.GetNeedMaterialNum(i), c.amounts[i]) << i;
        }
        EXPECT_EQ(w.GetFromEquipmentId(), c.from);
        // The check has to agree with the getter for the row's own source. That includes 0 for a
        // weapon without a source and HAND, which is its own source.
        EXPECT_TRUE(w.CheckFromEquipment(c.from));
        EXPECT_EQ(w.GetPrice(), c.price);
        EXPECT_EQ(w.GetColliderOffsetX(), c.collider[0]);
        EXPECT_EQ(w.GetColliderOffsetY(), c.collider[1]);
        EXPECT_EQ(w.GetColliderSizeWidth(), c.collider[2]);
        EXPECT_EQ(w.GetColliderSizeHeight(), c.collider[3]);
    }
}

// Directions outside the table, here 5 and -1, must give action ZERO with option 0. The other
// cases choose between the ground and the air field of a weapon, and a fallback from air to ground
// has to take the option along with the action.
TEST(WeaponCatalogTest, ActionsPerDirectionOnTheGroundAndInTheAir) {
    struct Case {
        WeaponId::ID id;
        AttackDirId::ID dir;
        bool air;
        AttackActionId::ID action;
        int option;
    };
    const Case cases[] = {
        // WOODSWORD's top air field is 0, so the ground field serves in the air.
        {WeaponId::WOODSWORD, AttackDirId::TOP, true, AttackActionId::WIDE_FOREHAND, 1311010},
        {WeaponId::WOODSWORD, AttackDirId::TOP, false, AttackActionId::WIDE_FOREHAND, 1311010},
        {WeaponId::WOODSWORD, AttackDirId::SIDE, true, AttackActionId::WIDE_FOREHAND, 6462210},
        {WeaponId::WOODBOW, AttackDirId::SIDE, false, AttackActionId::SHOOT_ARROW, 4052500},
        {WeaponId::LONGSPEAR, AttackDirId::TOP, true, AttackActionId::PUSH_UP, 6005080},
        {WeaponId::LONGSPEAR, AttackDirId::TOP, false, AttackActionId::PUSH_UP, 6005110},
        {WeaponId::STAFF, AttackDirId::SIDE, false, AttackActionId::SHOOT_BULLET_THRUST, 2600845},
        {WeaponId::STAFF, AttackDirId::BOTTOM, true, AttackActionId::SHOOT_BULLET_SWING, 2422147},
        {WeaponId::FIREROD, AttackDirId::BOTTOM_SIDE, false, AttackActionId::SLIDING, 5032000},
        {WeaponId::DAGGER, AttackDirId::BOTTOM, true, AttackActionId::HOPPING, 4061622},
        {WeaponId::DAGGER, static_cast<AttackDirId::ID>(5), false, AttackActionId::ZERO, 0},
        {WeaponId::DAGGER, static_cast<AttackDirId::ID>(-1), true, AttackActionId::ZERO, 0},
    };
    for (const Case& c : cases) {
        const WeaponParamData& w = WeaponParamMaster::GetParam(c.id);
        // Action and option are compared separately because the action alone can hide a wrong
        // field. LONGSPEAR to the TOP is PUSH_UP both ways, and just the option tells air
        // (6005080) from ground (6005110). Direction and air go into the message because a weapon
        // appears in several cases.
        EXPECT_EQ(w.GetActionId(c.dir, c.air), c.action) << w.mNameEng << " dir " << c.dir << " air " << c.air;
        EXPECT_EQ(w.GetActionOption(c.dir, c.air), c.option) << w.mNameEng << " dir " << c.dir << " air " << c.air;
    }
}

TEST(WeaponCatalogTest, LookUpsAndCounts) {
    // KATANA is a declared identifier without a row, and 999 is no identifier of the catalog. Both
    // give the ZERO row, so a caller detects a miss by comparing the identifier.
    EXPECT_EQ(WeaponParamMaster::GetParam(WeaponId::KATANA).GetWeaponId(), WeaponId::ZERO);
    EXPECT_EQ(WeaponParamMaster::GetParam(999).GetWeaponId(), WeaponId::ZERO);
    // The ZERO row carries a real weight, so a miss does not read as a row full of zeros.
    EXPECT_EQ(WeaponParamMaster::GetParam(WeaponId::ZERO).GetWeight(), 50);
    // The search takes the English or the Japanese name and compares case: "wood sword" misses and
    // gives the ZERO row.
    EXPECT_EQ(WeaponParamMaster::SearchParam("Wood sword").GetWeaponId(), WeaponId::WOODSWORD);
    EXPECT_EQ(WeaponParamMaster::SearchParam("木刀").GetWeaponId(), WeaponId::WOODSWORD);
    EXPECT_EQ(WeaponParamMaster::SearchParam("wood sword").GetWeaponId(), WeaponId::ZERO);

    EXPECT_EQ(WeaponParamMaster::GetParamMap().Count(), 68);
    // Three of the 68 weapon rows do not count as producible. The random draw further down expects
    // the same 65, so adding a producible weapon changes both numbers and the row count.
    EXPECT_EQ(WeaponParamMaster::GetProducibleItemNum(), 65);
    EXPECT_EQ(ShieldParamMaster::GetProducibleItemNum(), 53);
    EXPECT_EQ(HelmetParamMaster::GetProducibleItemNum(), 53);
    EXPECT_EQ(ArmorParamMaster::GetProducibleItemNum(), 52);
    EXPECT_EQ(BootsParamMaster::GetProducibleItemNum(), 40);
    EXPECT_EQ(RingParamMaster::GetProducibleItemNum(), 28);

    // The row order of the catalog is the order the lists show.
    const auto& map = WeaponParamMaster::GetParamMap();
    // Positions count from 0, so 67 is the last of the 68 rows. Inserting a row ahead of these
    // moves them.
    EXPECT_EQ(map.At(3).first, WeaponId::WOODSWORD);
    EXPECT_EQ(map.At(4).first, WeaponId::BRONZESWORD);
    EXPECT_EQ(map.At(67).first, WeaponId::SONICBOW);
}

// The draw is not seeded here, so the test must hold for whatever sequence comes up. It therefore
// checks properties of each draw and the set of results, not particular weapons.
TEST(WeaponCatalogTest, RandomWeaponsAreProducibleRowsOnly) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const WeaponId::ID id = WeaponParamMaster::GetRandomWeaponId();
        // ASSERT leaves the test at the first bad draw; EXPECT could report the same fault
        // thousands of times.
        ASSERT_NE(id, WeaponId::ZERO);
        ASSERT_NE(id, WeaponId::HAND);
        ASSERT_NE(id, WeaponId::ARROW);
        ASSERT_TRUE(WeaponParamMaster::GetParamMap().ContainsKey(id));
        seen.insert(id);
    }
    // With 65 equally likely weapons, the chance that a given one is missing after 5000 draws is
    // (64/65)^5000, roughly 10^-34. A lower count therefore means that a weapon cannot be drawn.
    EXPECT_EQ(seen.size(), 65u);
}

// The row packs several fields into one number behind a leading 1. Skills 1262053271 split into
// 262, 053 and 271, two digits of skill and one of points: skill 26 with 2, skill 5 with 3, skill
// 27 with 1. Materials 1096004097 split into 96, 4 and 97, and amounts 1005006007 into 5, 6 and 7.
TEST(EquipmentParamDataTest, OutOfRangeSlotsAndIdentifiers) {
    // Skill 26 and material 96 name nothing; slots outside 0 .. 2 read as empty.
    const EquipmentParamData row(EquipPartId::HELMET, 1060002001, "x", "x", 1000020080, 1262053271, 1000000010,
                                 1096004097, 1005006007);
    EXPECT_EQ(row.GetSkillId(0), SkillId::ZERO);
    // An unknown skill reads as ZERO but keeps its points, so callers have to look at the skill
    // before using the number.
    EXPECT_EQ(row.GetSkillPoint(0), 2);
    EXPECT_EQ(row.GetSkillId(1), SkillId::RCVUP);
    EXPECT_EQ(row.GetSkillId(2), SkillId::ZERO);
    EXPECT_EQ(row.GetSkillId(3), SkillId::ZERO);
    EXPECT_EQ(row.GetSkillPoint(-1), 0);
    EXPECT_EQ(row.GetNeedMaterialId(0), MaterialId::ZERO);
    EXPECT_EQ(row.GetNeedMaterialId(1), MaterialId::STONE);
    EXPECT_EQ(row.GetNeedMaterialId(2), MaterialId::ZERO);
    EXPECT_EQ(row.GetNeedMaterialNum(1), 6);
    EXPECT_EQ(row.GetNeedMaterialNum(3), 0);
    // Identifier 60 lies beyond the helmets (last 54) and the rings (last 29).
    EXPECT_EQ(row.GetEquipmentId(), 60);
    EXPECT_EQ(row.GetHelmetId(), HelmetId::ZERO);
    EXPECT_EQ(row.GetRingId(), RingId::ZERO);
    // The typed getters do not depend on the part: this HELMET row still gives 60 as a weapon,
    // because 60 is not past the end of the weapon identifiers.
    EXPECT_EQ(row.GetWeaponId(), static_cast<WeaponId::ID>(60));
    // For a helmet the 020 in 1000020080 is HP, while attack and friction read 0.
    EXPECT_EQ(row.GetHpPower(), 20);
    EXPECT_EQ(row.GetAttackPower(), 0);
    EXPECT_EQ(row.GetFrictionPower(), 0);
}

// Identifier 1 is the bare body part in these cases (BODY, FACE, HAND, BAREFOOT). It costs 0 and
// has 1, itself, as its source, whereas the ZERO rows and the first real pieces have source 0.
// Friction is non-zero for the boots alone, including their ZERO row with 60.
TEST(ProtectiveCatalogTest, DecodesTheTellingRows) {
    struct Case {
        const EquipmentParamData& row;
        EquipPartId::ID part;
        int id, pic, frame, hp, friction, weight, from, price;
    };
    const Case cases[] = {
        {ArmorParamMaster::GetParam(ArmorId::ZERO), EquipPartId::ARMOR, 0, 0, 0, 0, 0, 200, 0, 0},
        {ArmorParamMaster::GetParam(ArmorId::BODY), EquipPartId::ARMOR, 1, 2, 1, 30, 0, 210, 1, 0},
        {ArmorParamMaster::GetParam(ArmorId::CLOTHES), EquipPartId::ARMOR, 2, 3, 1, 40, 0, 250, 0, 45},
        {HelmetParamMaster::GetParam(HelmetId::FACE), EquipPartId::HELMET, 1, 2, 1, 20, 0, 80, 1, 0},
        {ShieldParamMaster::GetParam(ShieldId::HAND), EquipPartId::SHIELD, 1, 2, 1, 20, 0, 50, 1, 0},
        {ShieldParamMaster::GetParam(ShieldId::WOODSHIELD), EquipPartId::SHIELD, 3, 4, 3, 40, 0, 100, 0, 40},
        {BootsParamMaster::GetParam(BootsId::ZERO), EquipPartId::BOOTS, 0, 0, 0, 0, 60, 150, 0, 0},
        {BootsParamMaster::GetParam(BootsId::BAREFOOT), EquipPartId::BOOTS, 1, 2, 1, 10, 48, 60, 1, 0},
        {BootsParamMaster::GetParam(BootsId::CLOTHSHOES), EquipPartId::BOOTS, 2, 3, 1, 20, 47, 75, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.mNameEng);
        EXPECT_EQ(c.row.GetPartId(), c.part);
        EXPECT_EQ(c.row.GetEquipmentId(), c.id);
        EXPECT_EQ(c.row.GetPicNo(), c.pic);
        EXPECT_EQ(c.row.GetFrameNo(), c.frame);
        EXPECT_EQ(c.row.GetHpPower(), c.hp);
        EXPECT_EQ(c.row.GetFrictionPower(), c.friction);
        EXPECT_EQ(c.row.GetWeight(), c.weight);
        EXPECT_EQ(c.row.GetFromEquipmentId(), c.from);
        EXPECT_EQ(c.row.GetPrice(), c.price);
        EXPECT_EQ(c.row.GetAttackPower(), 0);
    }
    const EquipmentParamData& clothes = ArmorParamMaster::GetParam(ArmorId::CLOTHES);
    EXPECT_EQ(clothes.GetSkillId(0), SkillId::RADAR);
    EXPECT_EQ(clothes.GetSkillPoint(0), 4);
    EXPECT_EQ(clothes.GetNeedMaterialId(0), MaterialId::CLOTH);
    EXPECT_EQ(clothes.GetNeedMaterialNum(0), 2);
    const EquipmentParamData& shield = ShieldParamMaster::GetParam(ShieldId::WOODSHIELD);
    EXPECT_EQ(shield.GetSkillId(2), SkillId::SEEKRCV);
    EXPECT_EQ(shield.GetSkillPoint(2), 3);
    EXPECT_EQ(ShieldParamMaster::SearchParam("ウッドシールド").GetShieldId(), ShieldId::WOODSHIELD);
    // NUM has no row of its own, so it falls back to ZERO like an unknown identifier.
    EXPECT_EQ(BootsParamMaster::GetParam(BootsId::NUM).GetBootsId(), BootsId::ZERO);
}

TEST(ProtectiveCatalogTest, BatIgnoresItsEmptyThirdRecipeSlot) {
    const WeaponParamData& bat = WeaponParamMaster::GetParam(WeaponId::BAT);
    EXPECT_EQ(bat.GetNeedMaterialId(0), MaterialId::WOOD);
    EXPECT_EQ(bat.GetNeedMaterialNum(0), 2);
    EXPECT_EQ(bat.GetNeedMaterialId(1), MaterialId::VINYL);
    EXPECT_EQ(bat.GetNeedMaterialNum(1), 1);
    EXPECT_EQ(bat.GetNeedMaterialId(2), MaterialId::ZERO);
    // The amount of 1 stays readable although the slot names no material. Code that adds up a
    // recipe must test the material first, or it would ask for one piece of nothing.
    EXPECT_EQ(bat.GetNeedMaterialNum(2), 1);
    EXPECT_EQ(bat.GetFromEquipmentId(), WeaponId::WOODSWORD);
}

TEST(RingCatalogTest, RowsAsGiven) {
    struct Case {
        RingId::ID id;
        // position is the place in catalog order, counted from 0, and is separate from picture and
        // frame: LIFERING and LIFERINGZ sit at 2 and 3 but share picture 2 and frame 1.
        int position, pic, frame, capability, price;
        SkillId::ID skill0;
        int point0;
        MaterialId::ID material0;
        int amount0;
    };
    const Case cases[] = {
        {RingId::NONE, 1, 0, 0, 0, 0, SkillId::ZERO, 0, MaterialId::ZERO, 0},
        {RingId::LIFERING, 2, 2, 1, 10, 200, SkillId::HPUP, 4, MaterialId::MEAT, 1},
        {RingId::LIFERINGZ, 3, 2, 1, 20, 1000, SkillId::HPUP, 6, MaterialId::EMERALD, 1},
        {RingId::FEATHERRING, 14, 14, 13, 10, 200, SkillId::JUMPUP, 4, MaterialId::FEATHER, 2},
        {RingId::WINGRINGZ, 23, 19, 18, 2, 1000, SkillId::JUMPPLS, 6, MaterialId::TALISMAN, 1},
        {RingId::BATTLERINGZ, 29, 25, 24, 10, 1000, SkillId::ENCOUNTER, 6, MaterialId::RUBY, 1},
    };
    const auto& map = RingParamMaster::GetParamMap();
    // ASSERT, because the loop reads positions up to 29 and needs all 30 rows to be there.
    ASSERT_EQ(map.Count(), 30);
    for (const Case& c : cases) {
        const EquipmentParamData& r = RingParamMaster::GetParam(c.id);
        SCOPED_TRACE(r.mNameEng);
        EXPECT_EQ(map.At(c.position).first, c.id);
        EXPECT_EQ(r.GetRingId(), c.id);
        EXPECT_EQ(r.GetPicNo(), c.pic);
        EXPECT_EQ(r.GetFrameNo(), c.frame);
        EXPECT_EQ(r.GetRingCapability(), c.capability);
        EXPECT_EQ(r.GetHpPower(), 0);
        EXPECT_EQ(r.GetWeight(), 0);
        EXPECT_EQ(r.GetFromEquipmentId(), 0);
        EXPECT_EQ(r.GetPrice(), c.price);
        EXPECT_EQ(r.GetSkillId(0), c.skill0);
        EXPECT_EQ(r.GetSkillPoint(0), c.point0);
        EXPECT_EQ(r.GetNeedMaterialId(0), c.material0);
        EXPECT_EQ(r.GetNeedMaterialNum(0), c.amount0);
    }
    const EquipmentParamData& battle = RingParamMaster::GetParam(RingId::BATTLERING);
    EXPECT_EQ(battle.GetSkillId(1), SkillId::HPUP);
    EXPECT_EQ(battle.GetSkillId(2), SkillId::RCVUP);
    EXPECT_EQ(battle.GetSkillPoint(2), 1);
    EXPECT_EQ(battle.GetNeedMaterialId(1), MaterialId::RING);
}

TEST(RingIdTest, InfoTextsAndRandomRings) {
    EXPECT_EQ(RingId::CreateInfoStr(RingId::POWERRING, 5, true), "AttackPower+5%");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::SMOOTHRINGZ, 20, false), "摩擦力-20");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::FEATHERRING, 10, false), "自身にかかる重力が少し減少");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::BATTLERING, 5, true), "HP+5%、 Recovery+5%");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::LIFERINGZ, 20, false), "ＨＰ+20%");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::NONE, 3, true), "");
    EXPECT_EQ(RingId::CreateInfoStr(RingId::ZERO, 3, true), "???");
    EXPECT_EQ(RingId::CreateInfoStr(30, 3, false), "???");

    struct Range {
        // A plain function pointer is enough because the lambdas capture nothing. Their casts to
        // int bring five identifier types under one signature.
        int (*draw)();
        int lo, hi;
    };
    // The lower bound 2 leaves out ZERO and the bare body part, so 2 to 54 gives 53 values, the
    // producible helmets. Rings start at 1 and give 29 values, one more than their producible
    // count of 28.
    const Range ranges[] = {
        {[] { return static_cast<int>(RingId::GetRandomRing()); }, 1, 29},
        {[] { return static_cast<int>(HelmetId::GetRandomHelmet()); }, 2, 54},
        {[] { return static_cast<int>(ArmorId::GetRandomArmor()); }, 2, 53},
        {[] { return static_cast<int>(ShieldId::GetRandomShield()); }, 2, 54},
        {[] { return static_cast<int>(BootsId::GetRandomBoots()); }, 2, 41},
    };
    for (const Range& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const int v = r.draw();
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            seen.insert(v);
        }
        // Together with the bounds above, a full count proves that both ends and everything
        // between them can be drawn.
        EXPECT_EQ(static_cast<int>(seen.size()), r.hi - r.lo + 1) << r.lo << ".." << r.hi;
    }
}

}  // namespace
