// SPDX-License-Identifier: MIT
#include "equipment/EquipmentStatusData.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HeroStatusData.h"
#include "equipment/RingParamMaster.h"
#include "equipment/SkillParamMaster.h"
#include "ids/RingId.h"
#include "save/EquipmentSaveData.h"

#include <gtest/gtest.h>

namespace {
// Checks how HeroStatusData turns worn pieces and trial skill points into HP, attack, element
// power, gravity, jumps and a sorted list of skill points. The fixture dresses a status with
// packed data values, and RefreshHeroStatusData then works out the numbers, so a change of piece
// or trial points must be followed by a refresh before they are read. The later tests call the
// option, ratio and weight helpers and the skill catalog directly, without a hero status.
constexpr int BARE = EquipmentSaveData::BARE_DATA_VALUE;

// A status wearing the bare entry on every part but the weapon.
struct Status : ::testing::Test {
    HeroStatusData st;
    void SetUp() override {
        // ChangeEquipment is used alone here; the Wear that follows refreshes once, when every
        // part is on.
        for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) st.ChangeEquipment(static_cast<EquipPartId::ID>(p), BARE);
        Wear(EquipPartId::WEAPON, WeaponId::WOODSWORD, 1);
    }
    void Wear(EquipPartId::ID part, int id, int level, int opt = 0) {
        st.ChangeEquipment(part, EquipmentSaveData::CreateDataValue(id, level, opt));
        st.RefreshHeroStatusData();
    }
};
} // namespace

TEST_F(Status, SkillPointsMakeLevelsCappedPerSkill) {
    struct Case {
        // Ten points make a level, up to 4: 25 points give level 2, and 55 stay at 4. The value is
        // 20 at level 1 and 10 more for each further level, so level 4 gives 50. Below 10 points
        // it is 0.
        int points, level, value;
    } cases[] = {{9, 0, 0}, {10, 1, 20}, {25, 2, 30}, {40, 4, 50}, {55, 4, 50}};
    for (const Case& c : cases) {
        // Trial points replace those of the case before: for 25 the call sets 21, and the total is
        // 25, not a running sum.
        st.SetTrialSkillPoint(SkillId::HPUP, c.points - 4); // the wood sword carries 4
        st.RefreshHeroStatusData();
        EXPECT_EQ(st.GetSkillPoint(SkillId::HPUP), c.points);
        EXPECT_EQ(st.GetSkillLevel(SkillId::HPUP), c.level) << c.points;
        EXPECT_EQ(st.GetSkillValue(SkillId::HPUP), c.value) << c.points;
    }
    // Bare pieces: face 20 + body 30 + hand 20 + barefoot 10 = 80 HP; HPUP value 50 gives 1.5 x.
    EXPECT_EQ(st.mMaxHp, 120);
    EXPECT_EQ(st.mRecoveryPower, 6);
    // The refresh also brings the current HP up to the new maximum.
    EXPECT_EQ(st.mNowHp, 120);
    EXPECT_EQ(st.mPrevHp, 120);
}

TEST_F(Status, WeaponLevelScalesAttack) {
    struct Case {
        // The factor is 0.8 + 0.2 x level: level 6 gives 2.0 x 20 = 40, and level 999 gives 200.6
        // x 20 = 4012.
        int level, attack;
    } cases[] = {{1, 20}, {2, 24}, {6, 40}, {999, 4012}};
    for (const Case& c : cases) {
        Wear(EquipPartId::WEAPON, WeaponId::WOODSWORD, c.level);
        EXPECT_EQ(st.mAttackPower, c.attack) << c.level;
    }
}

TEST_F(Status, ElementPowerIsRoundedAtEachStep) {
    // Stun knife: attack 74, element ratio 30 %: 22.2 -> 22 in the catalog.
    struct Case {
        // Rounding just once at the end would differ: level 2 would be 1.2 x 22.2 = 26.64, so 27,
        // where rounding at each step gives 26.
        int level;
        bool ring;
        int trialElmUp, element;
    } cases[] = {
        {1, false, 0, 22},
        {2, false, 0, 26}, // 1.2 x 22 = 26.4
        {3, false, 0, 31}, // 1.4 x 22 = 30.8
        {1, true, 0, 24},  // element ring 10: 1.1 x 22 = 24.2
        {3, true, 0, 34},  // 1.1 x 31 = 34.1
        {1, true, 6, 29},  // ring 4 + 6 = ELMUP level 1 (20): 1.3 x 22 = 28.6
    };
    for (const Case& c : cases) {
        // Ring and trial points go in without a refresh of their own; wearing the knife brings all
        // three into the numbers. BARE takes off the ring of an earlier case.
        st.ChangeEquipment(EquipPartId::RING, c.ring ? EquipmentSaveData::CreateRingDataValue(RingId::ELEMENTRING, 1, 0) : BARE);
        st.SetTrialSkillPoint(SkillId::ELMUP, c.trialElmUp);
        Wear(EquipPartId::WEAPON, WeaponId::STUNKNIFE, c.level);
        EXPECT_NE(st.mElementId, ElementId::NORMAL);
        EXPECT_EQ(st.mElementPower, c.element) << c.level << " " << c.ring << " " << c.trialElmUp;
    }
    Wear(EquipPartId::WEAPON, WeaponId::WOODSWORD, 5);
    // The sword has no element, so the knife's element power must not linger.
    EXPECT_EQ(st.mElementPower, 0);
}

TEST_F(Status, RingsChangeTheirNumbers) {
    const int lifeC = RingParamMaster::GetParam(RingId::LIFERING).GetRingCapability();
    // With a capability of 0 the expected HP would equal the bare 80, and the check would prove
    // nothing.
    ASSERT_GT(lifeC, 0);
    Wear(EquipPartId::RING, RingId::LIFERING, 1);
    // The capability is a percentage, and adding 0.5 before the cut rounds to the nearest: a
    // capability of 10 would give 88.
    EXPECT_EQ(st.mMaxHp, static_cast<int>((1.0f + lifeC * 0.01f) * 80.0f + 0.5f));
    Wear(EquipPartId::RING, RingId::POWERRING, 1);
    const int powerC = RingParamMaster::GetParam(RingId::POWERRING).GetRingCapability();
    EXPECT_EQ(st.mAttackPower, static_cast<int>((1.0f + powerC * 0.01f) * 20.0f + 0.5f));
    // The power ring took the life ring's place, so the HP is back at the bare sum.
    EXPECT_EQ(st.mMaxHp, 80);
    Wear(EquipPartId::RING, RingId::FEATHERRING, 1);
    const int featherC = RingParamMaster::GetParam(RingId::FEATHERRING).GetRingCapability();
    EXPECT_FLOAT_EQ(st.mMyGravity, (1.0f - featherC * 0.01f) * 2.5f);
    Wear(EquipPartId::RING, RingId::WINGRING, 1);
    // Here the capability is no percentage but a number of jumps added to the usual 2.
    EXPECT_EQ(st.mJumpNum, 2 + RingParamMaster::GetParam(RingId::WINGRING).GetRingCapability());
    Wear(EquipPartId::RING, RingId::NONE, 1);
    EXPECT_FLOAT_EQ(st.mMyGravity, 2.5f);
    EXPECT_EQ(st.mJumpNum, 2);
}

TEST_F(Status, FloatUpCountsLevelsAndThePropellerAddsToIt) {
    st.SetTrialSkillPoint(SkillId::FLOATUP, 25);
    st.RefreshHeroStatusData();
    EXPECT_FLOAT_EQ(st.mSlingFloatRatio, 0.5f);
    // The propeller ring Z carries 6 FLOATUP points itself.
    st.SetTrialSkillPoint(SkillId::FLOATUP, 19);
    Wear(EquipPartId::RING, RingId::PROPELLERRINGZ, 1);
    EXPECT_EQ(st.GetSkillLevel(SkillId::FLOATUP), 2);
    // 19 + 6 is again 25 points and level 2, yet the ratio is 0.25 and not the 0.5 above, so the
    // ring itself lowers it further.
    EXPECT_FLOAT_EQ(st.mSlingFloatRatio, 0.25f);
}

TEST_F(Status, OptionSkillsAddPointsAndSortByPoints) {
    // 239: BLOWUP with roll 9, 3 points; on the helmet.
    Wear(EquipPartId::HELMET, 1, 1, 239);
    EXPECT_EQ(st.GetSkillPoint(SkillId::BLOWUP), 3);
    ASSERT_GE(st.mSortedSkillPointEnumerable.size(), 3u);
    // Sword: HPUP 4 then ATKUP 4 (first added first), then the option.
    EXPECT_EQ(st.mSortedSkillPointEnumerable[0], std::make_pair(SkillId::HPUP, 4));
    EXPECT_EQ(st.mSortedSkillPointEnumerable[1], std::make_pair(SkillId::ATKUP, 4));
    EXPECT_EQ(st.mSortedSkillPointEnumerable[2], std::make_pair(SkillId::BLOWUP, 3));
    st.SetTrialSkillPoint(SkillId::BLOWUP, 7);
    st.RefreshHeroStatusData();
    // 7 trial points and the option's 3 make 10, which puts BLOWUP ahead of the two skills with 4.
    EXPECT_EQ(st.mSortedSkillPointEnumerable[0], std::make_pair(SkillId::BLOWUP, 10));
    EXPECT_FLOAT_EQ(st.mBlowUpRatio, 1.5f);
}

TEST(GameCalc, OptionDecodingRatiosAndWeight) {
    struct Opt {
        // The last digit is the roll: 5 gives 1 point, 6 gives 2 and 9 gives 3. The digits before
        // it name the skill; for 9 they are 0 and for 269 they are 26, neither of them a skill, so
        // no points come out whatever the roll.
        int opt, points;
        SkillId::ID skill;
    } opts[] = {{239, 3, SkillId::BLOWUP}, {236, 2, SkillId::BLOWUP}, {235, 1, SkillId::BLOWUP},
                {9, 0, SkillId::ZERO},     {269, 0, SkillId::ZERO},   {251, 1, SkillId::ENCOUNTER}};
    for (const Opt& o : opts) {
        EXPECT_EQ(GameCalcUtil::CalcOptionSkillPoint(o.opt), o.points) << o.opt;
        EXPECT_EQ(GameCalcUtil::CalcOptionSkillId(o.opt), o.skill) << o.opt;
    }
    // A part is rounded up, 42.1 to 43, but 99.5 is held at 99, so that a ratio just short of full
    // does not read as 100.
    EXPECT_EQ(GameCalcUtil::CreateIntRatio(0.995f), 99);
    EXPECT_EQ(GameCalcUtil::CreateIntRatio(1.0f), 100);
    EXPECT_EQ(GameCalcUtil::CreateIntRatio(0.421f), 43);
    struct W {
        // The ratio is 0 up to weight 400 and 1 from 1400 on. At 900 it is (900 - 400) / 1000 =
        // 0.5, which takes 100 off the 600.
        int weight, jump;
    } weights[] = {{0, 600}, {400, 600}, {900, 500}, {1400, 400}, {3000, 400}};
    for (const W& w : weights)
        EXPECT_EQ(600 - static_cast<int>(GameCalcUtil::CalcWeightRatio(w.weight) * 200.0f + 0.5f), w.jump) << w.weight;
}

TEST(GameCalc, RandomOptionsSuitTheWeapon) {
    EquipmentStatusData bow;
    bow.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODBOW, 1, 0));
    EquipmentStatusData sword;
    sword.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0));
    // The options are drawn at random, so many draws are needed to give an unsuitable skill the
    // chance to show up.
    for (int i = 0; i < 500; ++i) {
        int b = GameCalcUtil::CreateEquipmentRandomOpt(bow.GetParam());
        SkillId::ID bs = GameCalcUtil::CalcOptionSkillId(b);
        EXPECT_TRUE(bs >= SkillId::HPUP && bs <= SkillId::ENCOUNTER) << b;
        EXPECT_NE(bs, SkillId::BLOWUP);
        EXPECT_NE(bs, SkillId::SWORDUP);
        EXPECT_NE(bs, SkillId::ELMUP); // the wood bow has no element
        SkillId::ID ss = GameCalcUtil::CalcOptionSkillId(GameCalcUtil::CreateEquipmentRandomOpt(sword.GetParam()));
        EXPECT_NE(ss, SkillId::BOWUP);
        EXPECT_NE(ss, SkillId::MARROW);
        EXPECT_NE(ss, SkillId::KNIFEUP);
    }
}

TEST(SkillCatalog, PackedValuesDecode) {
    EXPECT_EQ(SkillParamMaster::GetParamMap().size(), 26u);
    const SkillParamData& rcv = SkillParamMaster::GetParam(SkillId::RCVUP);
    EXPECT_EQ(rcv.GetBaseValue(), 25);
    EXPECT_EQ(rcv.GetDiffValue(), 25);
    EXPECT_EQ(rcv.GetMaxLevel(), 4);
    EXPECT_EQ(SkillParamMaster::GetParam(SkillId::MARROW).GetInfo(false), "{0}矢同時射出");
    // An id without a row reads as the ZERO row.
    EXPECT_EQ(SkillParamMaster::GetParam(99).mSkillId, SkillId::ZERO);
}
