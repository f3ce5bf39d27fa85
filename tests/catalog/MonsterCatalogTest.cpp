// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ids/GameConst.h"
#include "bestiary/MonsterParamMaster.h"
#include "bestiary/MonsterStatusData.h"

namespace {

// Compares the monster catalog, the status values derived from it and a few id helpers with
// results written out by hand. The stated rows pin how the packed numbers of a row split into
// size, drops, ratios, hit box and action options. Other tests cover what comes back for an
// unknown id, name or drop slot. The status tests then build monsters from the same rows and check
// how level and the boss flag change HP and attack. Draws made at random are repeated until the
// set of results can be compared as a whole.
struct DecodedMonster {
    MonsterId::ID id;
    MonsterSizeId::ID size;
    int pic;
    ElementId::ID weak;
    int hp, atk;
    MaterialId::ID drops[3];
    float move, jump, gravity, interval;
    int offX, offY, width, height, rotate;
    MonsterActionTypeId::ID type;
    int opt[4];
};

TEST(MonsterCatalogTest, DecodesTheRowsAsStated) {
    const DecodedMonster cases[] = {
        {MonsterId::SLIME, MonsterSizeId::SIZE_16, 1, ElementId::ELEC, 30, 10,
         {MaterialId::STONE, MaterialId::VINYL, MaterialId::ADHESIVELIQUID}, 0.02f, 0.25f, 0.50f, 0.30f, 0, 2, 7, 5,
         0, MonsterActionTypeId::SLIME, {4, 0, 0, 0}},
        {MonsterId::BAT, MonsterSizeId::SIZE_16, 16, ElementId::ELEC, 22, 12,
         {MaterialId::FANG, MaterialId::WING, MaterialId::COTTON}, 0.08f, 0.55f, 0.50f, 0.20f, 0, 3, 6, 7, 0,
         MonsterActionTypeId::BAT, {0, 10, 15, 0}},
        {MonsterId::SKULLKNIGHT, MonsterSizeId::SIZE_32, 1, ElementId::LIGHT, 32, 24,
         {MaterialId::NEEDLEBONE, MaterialId::SKULL, MaterialId::DARKMEDAL}, 0.12f, 0.55f, 0.50f, 0.30f, 0, 2, 8, 11,
         0, MonsterActionTypeId::ZERO, {0, 0, 0, 0}},
        {MonsterId::BEHEMOTH, MonsterSizeId::SIZE_32, 36, ElementId::WATER, 30, 25,
         {MaterialId::MANE, MaterialId::FUR, MaterialId::SHARPFANG}, 0.50f, 0.60f, 0.60f, 0.30f, 1, 3, 12, 13, 0,
         MonsterActionTypeId::GOLEM, {2, 5, 8, 50}},
        {MonsterId::SANDWORM, MonsterSizeId::SIZE_32, 61, ElementId::WIND, 42, 24,
         {MaterialId::LIZARDTAIL, MaterialId::SHARPFANG, MaterialId::EARTHMEDAL}, 0.12f, 0.35f, 0.50f, 0.24f, 0, 2,
         16, 20, 0, MonsterActionTypeId::OSTRICH, {2, 0, 0, 3}},
    };
    // Walking the table with EXPECT rather than ASSERT lets a wrong getter be reported without
    // hiding the other values of the row; the trace adds the monster's English name to a failure.
    for (const DecodedMonster& c : cases) {
        const MonsterParamData& p = MonsterParamMaster::GetParam(c.id);
        SCOPED_TRACE(p.mNameEng);
        EXPECT_TRUE(p.CheckMonsterId(c.id));
        EXPECT_EQ(p.GetSize(), c.size);
        EXPECT_EQ(p.GetPicNo(), c.pic);
        EXPECT_EQ(p.GetWeakElementId(), c.weak);
        EXPECT_EQ(p.GetHp(), c.hp);
        EXPECT_EQ(p.GetAtk(), c.atk);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.GetDropMaterial(i), c.drops[i]) << i;
        // The ratios are decimals such as 0.02 that have no exact binary form, so they are
        // compared within a few units in the last place instead of bit for bit.
        EXPECT_FLOAT_EQ(p.GetMoveSpeedRatio(), c.move);
        EXPECT_FLOAT_EQ(p.GetJumpPowerRatio(), c.jump);
        EXPECT_FLOAT_EQ(p.GetGravityRatio(), c.gravity);
        EXPECT_FLOAT_EQ(p.GetInterval(), c.interval);
        // Five values share this one integer, and the box getters are static functions that take
        // it as an argument instead of reading the row.
        const int box = p.mOffsetSizeRotate;
        EXPECT_EQ(MonsterParamData::GetOffsetX(box), c.offX);
        EXPECT_EQ(MonsterParamData::GetOffsetY(box), c.offY);
        EXPECT_EQ(MonsterParamData::GetSizeWidth(box), c.width);
        EXPECT_EQ(MonsterParamData::GetSizeHeight(box), c.height);
        EXPECT_EQ(MonsterParamData::GetRotate(box), c.rotate);
        EXPECT_EQ(p.GetActionTypeId(), c.type);
        EXPECT_EQ(p.GetActionTypeOpt1(), c.opt[0]);
        EXPECT_EQ(p.GetActionTypeOpt2(), c.opt[1]);
        EXPECT_EQ(p.GetActionTypeOpt3(), c.opt[2]);
        EXPECT_EQ(p.GetActionTypeOpt4(), c.opt[3]);
    }
}

TEST(MonsterCatalogTest, OffsetXIsCentredOnFifty) {
    // The two digits after the leading 1 hold the offset plus 50, which lets a negative offset fit
    // in decimal digits: 49 reads as -1, 50 as 0 and 51 as 1.
    EXPECT_EQ(MonsterParamData::GetOffsetX(1490207050), -1);
    EXPECT_EQ(MonsterParamData::GetOffsetX(1500207050), 0);
    EXPECT_EQ(MonsterParamData::GetOffsetX(1510212110), 1);
}

TEST(MonsterCatalogTest, RowsFollowTheCollectionOrderAndCoverEveryKind) {
    const auto& map = MonsterParamMaster::GetParamMap();
    // Fatal on purpose: the positions read below, up to 66, exist only if the map has its 67 rows.
    ASSERT_EQ(map.Count(), 67);
    EXPECT_EQ(map.At(0).first, MonsterId::ZERO);
    EXPECT_EQ(map.At(1).first, MonsterId::SLIME);
    EXPECT_EQ(map.At(2).first, MonsterId::FLUFFY);
    // Position in the map is the collection order and need not equal the id, so moving a row
    // changes this test even when its contents stay the same.
    EXPECT_EQ(map.At(19).first, MonsterId::SKULLKNIGHT);
    EXPECT_EQ(map.At(66).first, MonsterId::EVILEYE);
    std::set<int> keys;
    for (const auto& entry : map) {
        // A set drops duplicates, so 67 distinct keys from 67 rows prove that no id is used twice.
        // The check beside it ties the id stored in a row to the key it is filed under.
        keys.insert(entry.first);
        EXPECT_TRUE(entry.second.CheckMonsterId(entry.first));
    }
    EXPECT_EQ(keys.size(), 67u);
    // The ZERO row accounts for the difference: 66 visible and 1 hidden make the 67 rows.
    EXPECT_EQ(MonsterParamMaster::GetVisibleMonsterNum(), 66);
    EXPECT_EQ(MonsterParamMaster::GetHiddenMonsterNum(), 1);
}

TEST(MonsterCatalogTest, LookUpsOfMissingRowsGiveTheZeroRow) {
    // One id below the range and two above it. A failed look-up still hands back a usable row, so
    // a caller has to test for the ZERO id to notice the miss.
    for (int id : {-1, 67, 500}) {
        const MonsterParamData& p = MonsterParamMaster::GetParam(id);
        EXPECT_TRUE(p.CheckMonsterId(MonsterId::ZERO)) << id;
        EXPECT_EQ(p.GetSize(), MonsterSizeId::SIZE_16);
        EXPECT_EQ(p.GetHp(), 0);
        EXPECT_FLOAT_EQ(p.GetMoveSpeedRatio(), 0.10f);
        EXPECT_FLOAT_EQ(p.GetInterval(), 1.00f);
    }
    // The name is matched in English or Japanese, whole and with its case: "Slime king" does not
    // stop at "Slime", and "slime" finds nothing and gives the ZERO row.
    EXPECT_TRUE(MonsterParamMaster::SearchParam("Slime").CheckMonsterId(MonsterId::SLIME));
    EXPECT_TRUE(MonsterParamMaster::SearchParam("スライム").CheckMonsterId(MonsterId::SLIME));
    EXPECT_TRUE(MonsterParamMaster::SearchParam("Slime king").CheckMonsterId(MonsterId::SLIMEKING));
    EXPECT_TRUE(MonsterParamMaster::SearchParam("slime").CheckMonsterId(MonsterId::ZERO));
    EXPECT_TRUE(MonsterParamMaster::SearchParam("Dragon").CheckMonsterId(MonsterId::ZERO));
}

TEST(MonsterCatalogTest, DropSlotsAboveTheTableAreNoMaterial) {
    // 96 and above name no material: the drop becomes a coin where drops are made.
    const MonsterParamData row(MonsterId::SLIME, "", "", 1100173010, 1095096999, 1022550030, 1500207050, 1014000000);
    // The drops are packed as three digits each after the leading 1: 1095096999 reads as 095, 096
    // and 999. Material 95 is the last accepted here; 96 and 999 both read as ZERO.
    EXPECT_EQ(row.GetDropMaterial(0), MaterialId::SHARPFANG);
    EXPECT_EQ(row.GetDropMaterial(1), MaterialId::ZERO);
    EXPECT_EQ(row.GetDropMaterial(2), MaterialId::ZERO);
}

TEST(MonsterCatalogTest, DropIndexBeyondTheSlotsPicksOneOfThemAtRandom) {
    const MonsterParamData& slime = MonsterParamMaster::GetParam(MonsterId::SLIME);
    // The real slots are 0 to 2, so these indexes lie just past the end, further out and below
    // zero.
    for (int index : {3, 4, 8, -1}) {
        std::set<int> seen;
        // With three equally likely slots, the chance that 600 draws miss a given one is
        // (2/3)^600, which is practically nil. The set is new for each index, so one index cannot
        // cover for another.
        for (int i = 0; i < 600; ++i) seen.insert(slime.GetDropMaterial(index));
        EXPECT_EQ(seen, (std::set<int>{MaterialId::STONE, MaterialId::VINYL, MaterialId::ADHESIVELIQUID})) << index;
    }
}

TEST(MonsterStatusTest, LevelGrowthAndBossHp) {
    // A single expected HP serves the maximum, current and previous HP, since a new monster starts
    // unhurt.
    struct Case {
        MonsterId::ID id;
        int level;
        bool boss;
        int hp, power;
    };
    const Case cases[] = {
        {MonsterId::SLIME, 1, false, 30, 10},      // the catalog values
        {MonsterId::SLIME, 6, false, 60, 20},      // level 6 doubles
        {MonsterId::SLIME, 11, false, 90, 30},     // level 11 triples
        {MonsterId::SLIME, 10, true, 420, 28},     // a boss has five times the HP, not the attack
        {MonsterId::SLIMEKING, 5, true, 405, 27},  // 5 x 1.8 x 45
        {MonsterId::BAT, 2, false, 26, 14},        // 1.2 x 22 = 26.4, 1.2 x 12 = 14.4
        {MonsterId::SLIME, 0, false, GameConst::MAX_INT_VALUE, 0},  // the town's practice monster
        {MonsterId::ZERO, 1, false, GameConst::MAX_INT_VALUE, 0},
    };
    // Growth is 0.2 of the catalog value per level above the first. At level 10 the factor is 1 +
    // 9 x 0.2 = 2.8, so a slime boss has 2.8 x 30 x 5 = 420 HP and 2.8 x 10 = 28 attack. Fractions
    // are dropped: 26.4 becomes 26.
    for (const Case& c : cases) {
        MonsterStatusData st;
        st.InitMonsterStatusData(c.id, c.level, c.boss);
        SCOPED_TRACE(std::to_string(c.id) + " Lv" + std::to_string(c.level));
        EXPECT_EQ(st.mMaxHp, c.hp);
        EXPECT_EQ(st.mNowHp, c.hp);
        EXPECT_EQ(st.mPrevHp, c.hp);
        EXPECT_EQ(st.mDamagePower, c.power);
        EXPECT_EQ(st.mBossFlg, c.boss);
        EXPECT_EQ(st.mLevel, c.level);
        // Fatal because the next line dereferences the pointer.
        ASSERT_NE(st.mParam, nullptr);
        EXPECT_TRUE(st.mParam->CheckMonsterId(c.id));
    }
}

TEST(MonsterStatusTest, MovementAndBehaviourComeFromTheRow) {
    MonsterStatusData slime;
    slime.InitMonsterStatusData(MonsterId::SLIME, 1, false);
    // The status holds scaled ratios: move and jump are twice the row's 0.02 and 0.25, gravity is
    // five times its 0.50, and the interval is taken over unchanged.
    EXPECT_FLOAT_EQ(slime.mMoveSpeed, 0.04f);
    EXPECT_FLOAT_EQ(slime.mJumpPower, 0.5f);
    EXPECT_FLOAT_EQ(slime.mGravity, 2.5f);
    EXPECT_FLOAT_EQ(slime.mInterval, 0.3f);
    EXPECT_EQ(slime.mActionTypeId, MonsterActionTypeId::SLIME);
    EXPECT_EQ(slime.mActionTypeOpt1, 4);
    EXPECT_FALSE(slime.mFlyFlg);
    EXPECT_EQ(slime.mWeakElementId, ElementId::ELEC);

    MonsterStatusData bat;
    bat.InitMonsterStatusData(MonsterId::BAT, 3, false);
    EXPECT_TRUE(bat.mFlyFlg);
    // Level 3 leaves the action options at the row's 10 and 15; growth applies to HP and attack.
    EXPECT_EQ(bat.mActionTypeOpt2, 10);
    EXPECT_EQ(bat.mActionTypeOpt3, 15);

    MonsterStatusData fresh;  // the constructor builds the ZERO monster at level 1
    EXPECT_TRUE(fresh.mParam->CheckMonsterId(MonsterId::ZERO));
    EXPECT_EQ(fresh.mMaxHp, GameConst::MAX_INT_VALUE);
    EXPECT_FLOAT_EQ(fresh.CalcHpRatio(), 1.0f);
    // A maximum of zero must give a ratio of 0 instead of a division by zero.
    fresh.mMaxHp = 0;
    EXPECT_FLOAT_EQ(fresh.CalcHpRatio(), 0.0f);
}

TEST(MonsterIdTest, IconsOfTheLargeMonstersAndRandomKinds) {
    const std::pair<MonsterId::ID, int> icons[] = {
        {MonsterId::KINGMUSH, 1}, {MonsterId::CACTUSKING, 2}, {MonsterId::LIZARDMAN, 3}, {MonsterId::BEHEMOTH, 4},
        {MonsterId::TENTACLES, 5}, {MonsterId::OSTRICH, 6}, {MonsterId::SANDWORM, 7},  {MonsterId::YETI, 8},
        {MonsterId::SLIME, 0},    {MonsterId::ZERO, 0},       {MonsterId::SLIMEKING, 0}, {MonsterId::PLAGUE, 0},
    };
    for (const auto& [id, icon] : icons) EXPECT_EQ(MonsterId::GetIconNo(id), icon) << id;

    std::set<int> seen;
    // For 66 equally likely kinds, a given one is missing from 6000 draws with a chance of about
    // e^-91, so the count of 66 below is stable.
    for (int i = 0; i < 6000; ++i) {
        const int id = MonsterId::GetRandomMonster();
        ASSERT_GE(id, MonsterId::SLIME);
        ASSERT_LE(id, MonsterId::PLAGUE);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 66u);
}

TEST(MonsterActionTypeIdTest, TheFlyingBehaviours) {
    std::set<int> fly;
    // The loop starts below the first id and ends on NUM itself, so values outside the enumeration
    // are also shown not to fly.
    for (int id = -1; id <= MonsterActionTypeId::NUM; ++id) {
        if (MonsterActionTypeId::IsFly(id)) fly.insert(id);
    }
    EXPECT_EQ(fly, (std::set<int>{MonsterActionTypeId::BAT, MonsterActionTypeId::BEE, MonsterActionTypeId::EYEBALL,
                                  MonsterActionTypeId::AHRIMAN, MonsterActionTypeId::BLUEGILL}));
}

}  // namespace
