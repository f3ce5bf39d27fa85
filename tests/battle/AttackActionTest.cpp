// SPDX-License-Identifier: MIT
// Direction classes, the action each weapon row gives per direction, and what
// the actions do when they start, swing and land.
#include "TestWorld.h"
#include "save/EquipmentSaveData.h"
#include "battle/AttackOption.h"
#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using testworld::World;

// Each direction class covers a 45 degree sector centred on a multiple of 45, so edges fall at
// 22.5, 67.5, 112.5 and 157.5. Going up from 0 an edge belongs to the next sector: 22.4 is SIDE
// and 22.5 is TOP_SIDE. Left and right share a class, which is why 0, 180 and -180 all give SIDE.
// Below zero the edges are not exact mirror images, so those cases use whole degrees on either
// side.
TEST(AttackDirection, EightSectorsCentredOnTheCompass) {
    struct Case {
        float deg;
        AttackDirId::ID dir;
    } cases[] = {
        {0.0f, AttackDirId::SIDE},          {180.0f, AttackDirId::SIDE},       {-180.0f, AttackDirId::SIDE},
        {22.4f, AttackDirId::SIDE},         {22.5f, AttackDirId::TOP_SIDE},    {67.4f, AttackDirId::TOP_SIDE},
        {67.5f, AttackDirId::TOP},          {90.0f, AttackDirId::TOP},         {112.4f, AttackDirId::TOP},
        {112.5f, AttackDirId::TOP_SIDE},    {157.4f, AttackDirId::TOP_SIDE},   {157.5f, AttackDirId::SIDE},
        {-22.4f, AttackDirId::SIDE},        {-23.0f, AttackDirId::BOTTOM_SIDE}, {-90.0f, AttackDirId::BOTTOM},
        {-112.0f, AttackDirId::BOTTOM},     {-113.0f, AttackDirId::BOTTOM_SIDE}, {-157.0f, AttackDirId::BOTTOM_SIDE},
        {-158.0f, AttackDirId::BOTTOM_SIDE}, // -0.5 truncates towards zero
        {-159.0f, AttackDirId::SIDE},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitHero::CalcAttackDirId(c.deg), c.dir) << c.deg;
}

// The angle is folded into the right half first and then turned by -45. 150 folds to 30 and gives
// -15, the same as 30 itself; -150 folds to -30 and gives -75; 90 stays put and gives 45.
TEST(AttackDirection, DrawingAngleMirrorsIntoTheRightHalf) {
    EXPECT_FLOAT_EQ(UnitHero::CalcAttackActionDeg(30.0f), -15.0f);
    EXPECT_FLOAT_EQ(UnitHero::CalcAttackActionDeg(150.0f), -15.0f);
    EXPECT_FLOAT_EQ(UnitHero::CalcAttackActionDeg(-150.0f), -75.0f);
    EXPECT_FLOAT_EQ(UnitHero::CalcAttackActionDeg(90.0f), 45.0f);
}

// Spot checks on single fields of several rows, so a shifted or misread column shows up as a wrong
// number. The checks at the end cover lookups that find nothing: those answer with the ZERO row or
// the ZERO action, so callers get an object back in these cases too.
TEST(WeaponRows, DecodeAsTheCatalogSays) {
    const WeaponParamData& sword = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
    EXPECT_EQ(sword.GetAttackPower(), 20);
    EXPECT_EQ(sword.GetWeight(), 110);
    EXPECT_EQ(sword.GetWeaponTypeId(), WeaponTypeId::SWORD);
    EXPECT_EQ(sword.GetSkillId(0), SkillId::HPUP);
    EXPECT_EQ(sword.GetSkillPoint(1), 4);
    EXPECT_EQ(sword.GetActionId(AttackDirId::TOP, true), AttackActionId::WIDE_FOREHAND); // air field 0: ground
    const WeaponParamData& bow = WeaponParamMaster::GetParam(WeaponId::WOODBOW);
    EXPECT_EQ(bow.GetActionId(AttackDirId::SIDE, false), AttackActionId::SHOOT_ARROW);
    // An action's option is a seven digit number, and AttackOption picks digits out of it by
    // place.
    EXPECT_EQ(bow.GetActionOption(AttackDirId::SIDE, false), 4052500);
    EXPECT_EQ(bow.GetHitSoundId(), SoundId::SE_SLASH);
    EXPECT_EQ(bow.GetColliderSizeWidth(), 3);
    EXPECT_EQ(bow.GetColliderSizeHeight(), 10);
    const WeaponParamData& rod = WeaponParamMaster::GetParam(WeaponId::FIREROD);
    EXPECT_EQ(rod.GetElementId(), ElementId::FIRE);
    EXPECT_EQ(rod.GetElementPower(), 9);
    EXPECT_EQ(rod.GetCriticalValue(), 0);
    const WeaponParamData& longsword = WeaponParamMaster::GetParam(WeaponId::LONGSWORD);
    EXPECT_EQ(longsword.GetCriticalValue(), 6);
    EXPECT_EQ(longsword.GetElementPower(), 0);
    EXPECT_EQ(longsword.GetFromEquipmentId(), WeaponId::BRONZESWORD);
    const WeaponParamData& spear = WeaponParamMaster::GetParam(WeaponId::LONGSPEAR);
    EXPECT_EQ(spear.GetColliderOffsetY(), 7);
    EXPECT_EQ(spear.GetActionOption(AttackDirId::TOP, true), 6005080); // its own air attack
    // KATANA has no row of its own here, so the lookup falls back to the ZERO row.
    EXPECT_EQ(WeaponParamMaster::GetParam(WeaponId::KATANA).GetWeaponId(), WeaponId::ZERO);
    // The search goes by the Japanese label of the row; the English name on the next line matches
    // nothing and yields ZERO.
    EXPECT_EQ(WeaponParamMaster::SearchParam("木刀").GetWeaponId(), WeaponId::WOODSWORD);
    EXPECT_EQ(WeaponParamMaster::SearchParam("wood sword").GetWeaponId(), WeaponId::ZERO);
    // Direction 7 is outside TOP to BOTTOM and must give ZERO, not a read past the direction
    // fields.
    EXPECT_EQ(WeaponParamMaster::GetParam(WeaponId::WOODSWORD).GetActionId(7, false), AttackActionId::ZERO);
}

TEST(AttackActions, LabelsRatiosAndSounds) {
    EXPECT_EQ(AttackActionId::GetEditLabel(AttackActionId::ZERO), "");
    EXPECT_EQ(AttackActionId::GetEditLabel(AttackActionId::HEAD_BREAK), "兜割り");
    // The last action id is NUM - 1 = 29, so 30 and 31 are the first ids out of range and get the
    // placeholder text.
    EXPECT_EQ(AttackActionId::GetEditLabel(30), "???");
    EXPECT_EQ(AttackActionId::GetOptionInfo(31), "???");
    // The loop starts at 0 on purpose: ZERO also has to answer with a ratio of 1 and the swing
    // sound.
    for (int id = 0; id < AttackActionId::NUM; ++id) {
        bool half = id == AttackActionId::SLIDING || id == AttackActionId::ROLLING_JUMP ||
                    id == AttackActionId::ROLLING_JUMP_MAGIC || id == AttackActionId::SLIDING_MAGIC;
        EXPECT_FLOAT_EQ(AttackActionId::GetMotionRatio(id), half ? 0.5f : 1.0f) << id;
        EXPECT_EQ(AttackActionId::GetActionSoundId(id), SoundId::SE_SWING);
    }
    // Each digit equals its own place, so a wrong place is visible at once. Place 0 is the
    // rightmost digit: D(6) is the leading 6, N54 joins places 5 and 4 into 54, and N10 the last
    // two into 10.
    AttackOption o{6543210};
    EXPECT_EQ(o.D(6), 6);
    EXPECT_EQ(o.N54(), 54);
    EXPECT_EQ(o.N43(), 43);
    EXPECT_EQ(o.N32(), 32);
    EXPECT_EQ(o.N21(), 21);
    EXPECT_EQ(o.N10(), 10);
}

namespace {
// Fixture with the hero standing on the ground of a wide quest. Tests either equip a real weapon
// through Equip, or hand the hero a changed copy of a weapon row through UseWeaponParam to try
// options no real row has.
struct HeroAttack : World {
    HeroStatusData* st = nullptr;
    // The base set-up and the quest come first, because the hero and its status are used right
    // after them.
    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        st = hero->GetStatus();
        hero->SetPos(1.4f, 0.0f);
    }
    // Tries a weapon.
    void Equip(WeaponId::ID id) {
        // The order matters: the new weapon goes into the status, the status is recalculated from
        // it, and only then is the hero initialised and put back on its starting spot. The refresh
        // is what carries a change of equipment or skill points into the values that fights read.
        st->ChangeEquipment(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(id, 1, 0));
        st->RefreshHeroStatusData();
        hero->InitHero(nullptr);
        hero->SetPos(1.4f, 0.0f);
    }
    static float DegOf(AttackDirId::ID dir, bool left) {
        // Centres of the sectors from TOP down to BOTTOM, indexed by the direction id, so the
        // order here has to follow the enum. Centres stay 22.5 degrees away from the edges, and
        // rounding cannot tip a case into its neighbour.
        static const float kDeg[] = {90.0f, 45.0f, 0.0f, -45.0f, -90.0f};
        float d = kDeg[dir];
        return left ? (d >= 0 ? 180.0f - d : -180.0f - d) : d;
    }
};
} // namespace

// Every weapon with a row, every direction, ground and air: the release
// starts the action the row names.
TEST_F(HeroAttack, EveryWeaponRowAndDirectionStartsItsAction) {
    for (const auto& entry : WeaponParamMaster::GetParamMap()) {
        WeaponId::ID w = entry.first;
        // The ZERO row stands for no weapon and has nothing to start.
        if (w == WeaponId::ZERO) continue;
        Equip(w);
        const WeaponParamData& row = WeaponParamMaster::GetParam(w);
        for (int dir = AttackDirId::TOP; dir <= AttackDirId::BOTTOM; ++dir) {
            for (bool air : {false, true}) {
                // Equipping again for every case clears the attack and position left by the
                // previous one, so a ground case never begins in the air or in the middle of a
                // swing.
                Equip(w);
                // A height of 0.5 makes the hero count as airborne, which selects the air field of
                // the row.
                if (air) hero->SetPos(1.4f, 0.5f);
                hero->DoAttack(1.0f, DegOf(static_cast<AttackDirId::ID>(dir), false), 1.0f);
                // The row itself resolves an air field of 0 to the ground action, so the expected
                // value is right for weapons without air attacks of their own.
                AttackActionId::ID expected = row.GetActionId(dir, air);
                EXPECT_EQ(hero->GetAttackDirId(), dir);
                EXPECT_EQ(hero->GetAttackActionId(), expected) << "weapon " << w << " dir " << dir << " air " << air;
                EXPECT_EQ(hero->GetAttackActionOpt(), row.GetActionOption(dir, air));
                // A direction may name no action. Then only the direction, id and option are
                // compared, since no attack has to be running.
                if (expected != AttackActionId::ZERO) {
                    EXPECT_TRUE(hero->IsAttacking());
                    EXPECT_FLOAT_EQ(hero->GetAttackData().mMotionRatio, AttackActionId::GetMotionRatio(expected));
                }
            }
        }
    }
}

// All 29 actions start from a trial weapon and end again (by friction, a
// landing rule, or the end of the swing).
TEST_F(HeroAttack, EveryActionStartsAndEnds) {
    for (int action = 1; action < AttackActionId::NUM; ++action) {
        for (bool air : {false, true}) {
            // An action field is packed as a leading 1, two digits of action and seven digits of
            // option. Action 5 with option 3250705 becomes 1053250705. In that option, places 3
            // and 2 hold 07, the bullet kind that the shooting actions read.
            WeaponParamData trial = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
            // Reach 3, middle digits, bullet kind 7 where one is read.
            trial.mActionTopSideGround = 1000000000 + action * 10000000 + 3250705;
            // With the air field at 0 the airborne runs use the ground field too, so one field
            // serves both passes.
            trial.mActionTopSideAir = 0;
            hero->InitHero(nullptr);
            hero->UseWeaponParam(&trial);
            hero->SetPos(1.4f, air ? 0.4f : 0.0f);
            // 40 degrees lies between 22.5 and 67.5, so the release reads the top side field
            // filled in above.
            hero->DoAttack(1.0f, 40.0f, 1.0f);
            ASSERT_EQ(hero->GetAttackActionId(), action);
            EXPECT_TRUE(hero->IsAttacking());
            // The cap of 1200 frames is 20 seconds at 60 frames a second. An action that never
            // ends fails the check below instead of hanging the test run.
            int frames = 0;
            while (hero->IsAttacking() && frames < 1200) {
                hero->UpdateObj(1.0f / 60.0f);
                // Bullets are stepped along with the hero, so shots fired by an action age and
                // leave the pool as they would in play.
                world->BULLET_MANAGER->UpdateBulletManager(1.0f / 60.0f);
                ++frames;
            }
            EXPECT_FALSE(hero->IsAttacking()) << "action " << action << " air " << air;
            EXPECT_FALSE(hero->IsJumping());
            // A motion ratio of 0 marks that no attack is left; while one runs it is 0.5 or 1.
            EXPECT_FLOAT_EQ(hero->GetAttackData().mMotionRatio, 0.0f);
            // The trial row is a local passed by address, so it is taken away from the hero before
            // its scope ends.
            hero->UseWeaponParam(nullptr);
        }
    }
}

// Each action's start, from a launch straight to the right (Px = power).
TEST_F(HeroAttack, StartSpeedsAndJumpsFollowTheOptionDigits) {
    // Vertical speeds are written as tenths of the hero's own jump power, so the table survives a
    // change of that value.
    float j = st->mJumpPower;
    struct Case {
        AttackActionId::ID action;
        int option;
        float deg;
        bool air;
        // Speed digits count in steps of 0.05, scaled by the cosine of the launch. RUSH with
        // option 3028000 has 28 in places 4 and 3, giving 28 * 0.05 = 1.4 at 0 degrees. SLIDING
        // uses a formula of its own: 0.9 * 0.34 * 5 = 1.53.
        float moveX;  // expected horizontal speed
        bool jumps;   // whether the start jumps (a jump of 0 still leaves the ground)
        // Jump digits count in tenths of the jump power, scaled by the sine of the launch.
        // FRONT_STEP at -30 with 05 gives 5 * 0.1 * 0.5 = 0.25 of it, upwards although the launch
        // points down. HOPPING at -45 goes backwards and up from the ground, but forwards and down
        // from the air.
        float jumpY;  // expected vertical speed right after the start
    } cases[] = {
        {AttackActionId::RUSH, 3028000, 0.0f, false, 28 * 0.05f, false, 0.0f},
        {AttackActionId::PUSH_UP, 1311010, 90.0f, false, 0.0f, true, 1 * 0.1f * j},
        {AttackActionId::FRONT_STEP, 1004051, -30.0f, false, 4 * 0.05f * 0.8660254f, true, 5 * 0.1f * j * 0.5f},
        {AttackActionId::BACK_STEP, 1004051, 0.0f, false, -4 * 0.05f, true, 0.0f},
        {AttackActionId::JUMP_SLASH_DOWN, 6462210, 30.0f, false, 46 * 0.05f * 0.8660254f, true, 22 * 0.1f * j * 0.5f},
        {AttackActionId::ROLLING_JUMP, 6100950, -90.0f, false, 0.0f, true, 9 * 0.1f * j}, // from the ground: up
        {AttackActionId::HOPPING, 6100950, -45.0f, false, -10 * 0.05f * 0.7071068f, true, 9 * 0.1f * j * 0.7071068f},
        {AttackActionId::HOPPING, 6100950, -45.0f, true, 10 * 0.05f * 0.7071068f, true, -9 * 0.1f * j * 0.7071068f},
        {AttackActionId::DASH_SLASH_UP, 4200000, -45.0f, false, 20 * 0.05f * 0.7071068f, false, 0.0f},
        {AttackActionId::WIDE_FOREHAND, 1311010, 0.0f, false, 10 * 0.05f, true, 0.0f},
        {AttackActionId::SLIDING, 4034000, 0.0f, false, 0.9f * (34 * 0.01f + 0.0f) * 5.0f, false, 0.0f},
        {AttackActionId::RUSH_MAGIC, 3072000, 0.0f, false, 20 * 0.05f, false, 0.0f},
    };
    for (const Case& c : cases) {
        hero->InitHero(nullptr);
        hero->SetPos(1.4f, c.air ? 0.5f : 0.0f);
        // Put the case's action on the side and other fields of a trial weapon.
        WeaponParamData trial = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
        // For example, action 3 with option 3028000 becomes 1033028000.
        int field = 1000000000 + c.action * 10000000 + c.option;
        // All five ground fields get the same value, so the case's angle changes the launch but
        // not which action starts.
        trial.mActionTopGround = trial.mActionTopSideGround = trial.mActionSideGround =
            trial.mActionBottomSideGround = trial.mActionBottomGround = field;
        trial.mActionTopAir = trial.mActionTopSideAir = trial.mActionSideAir = trial.mActionBottomSideAir =
            trial.mActionBottomAir = 0;
        hero->UseWeaponParam(&trial);
        hero->DoAttack(1.0f, c.deg, 1.0f);
        ASSERT_EQ(hero->GetAttackActionId(), c.action);
        EXPECT_NEAR(hero->GetAttackMoveX(), c.moveX, 1e-4) << "action " << c.action;
        if (c.jumps) EXPECT_NEAR(hero->GetJumpMoveY(), c.jumpY, 1e-4) << "action " << c.action;
        else EXPECT_FALSE(hero->IsJumping()) << "action " << c.action;
    }
    hero->UseWeaponParam(nullptr);
}

TEST_F(HeroAttack, ArrowsMissWithoutChargeAndFireWithIt) {
    Equip(WeaponId::WOODBOW);
    BulletManager* bullets = world->BULLET_MANAGER;
    // A charge of exactly 0.1 is still too little for an arrow; 0.11 further down is enough. The
    // two calls pin the limit from both sides.
    hero->DoAttack(1.0f, 0.0f, 0.1f);
    EXPECT_EQ(hero->GetAttackActionId(), AttackActionId::SHOOT_ARROW);
    EXPECT_EQ(bullets->CountLiveBullets(), 0);
    // A miss leaves this tiny speed in place of a recoil. It is not zero, but so small that
    // friction uses it up on the next ground frame.
    EXPECT_FLOAT_EQ(hero->GetAttackMoveX(), 0.0001f);
    EXPECT_EQ(sound.Count(SoundId::SE_MISS), 1);
    hero->UpdateObj(1.0f / 60.0f); // friction ends it on the next ground frame
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);

    hero->DoAttack(1.0f, 0.0f, 0.11f);
    ASSERT_EQ(bullets->CountLiveBullets(), 1);
    ObjBullet* arrow = nullptr;
    // Exactly one bullet is live at this point, so the loop can only find the arrow just fired and
    // the pointer is set before it is used.
    for (ObjBullet* b : bullets->LIST_BULLET)
        if (b->IsObjEnable()) arrow = b;
    EXPECT_EQ(arrow->GetBulletId(), BulletId::ARROW);
    EXPECT_TRUE(arrow->CheckBulletType(BulletTypeId::HERO_ATTACK));
    EXPECT_GT(arrow->GetMoveX(), 1.0f); // radial speed 1.8 along the launch
    // The bow's option 4052500 has 05 in places 5 and 4: five tenths of the launch power, against
    // the shot, hence the minus sign.
    EXPECT_NEAR(hero->GetAttackMoveX(), -0.5f, 1e-5); // recoil of 5 tenths backwards

    // Three arrows with the multiple-arrow skill at value 3.
    st->SetTrialSkillPoint(SkillId::MARROW, 20);
    // Skill values are worked out from the points during the refresh, so without this call the new
    // points would not show up in GetSkillValue.
    st->RefreshHeroStatusData();
    ASSERT_EQ(st->GetSkillValue(SkillId::MARROW), 3);
    // Empties the pool of the first arrow, so the count below covers this release alone.
    bullets->InitBulletManager();
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(bullets->CountLiveBullets(), 3);
}

TEST_F(HeroAttack, ShotsMissOnBadKindsAndStillRecoilOnAnEmptyPool) {
    // Kinds just outside both ends of the usable range: 0 and 58.
    for (int id : {0, 58}) {
        hero->InitHero(nullptr);
        WeaponParamData trial = WeaponParamMaster::GetParam(WeaponId::STAFF);
        // The bullet kind sits in places 3 and 2 and the recoil in places 5 and 4. For kind 58 the
        // option is 2605845, so a valid kind would have recoiled at (60 - 50) * 0.1 = 1. The tiny
        // speed expected below proves that the miss replaces the recoil.
        trial.mActionSideGround = 1000000000 + AttackActionId::SHOOT_BULLET_THRUST * 10000000 + 2600000 + id * 100 + 45;
        hero->UseWeaponParam(&trial);
        // The list of played sounds is emptied on each pass, so one miss per kind is counted and
        // not a running total.
        sound.played.clear();
        engine::Time::Advance(0.1f); // the same effect twice in a moment plays once
        hero->DoAttack(1.0f, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(hero->GetAttackMoveX(), 0.0001f) << id;
        EXPECT_EQ(sound.Count(SoundId::SE_MISS), 1) << id;
    }
    // The staff's side shot (a fire shot, recoil digits 60: one power forwards)
    // from a pool whose bullets were all just set up still recoils.
    hero->UseWeaponParam(nullptr);
    Equip(WeaponId::STAFF);
    BulletManager* bullets = world->BULLET_MANAGER;
    // Every bullet is switched on and freshly set up, which leaves the pool with none to hand out.
    for (ObjBullet* b : bullets->LIST_BULLET) {
        b->SetObjEnable(true);
        b->InitMaterial(MaterialId::COIN, 0.5f, 0.5f, 0.0f); // lifetime 0: none can be taken
    }
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetAttackActionId(), AttackActionId::SHOOT_BULLET_THRUST);
    // The sound list has not been emptied since kind 58 missed, so the 1 is that earlier miss. A
    // miss here would make it 2.
    EXPECT_EQ(sound.Count(SoundId::SE_MISS), 1); // not a miss
    EXPECT_NEAR(hero->GetAttackMoveX(), (60 - 50) * 0.1f, 1e-5);
    // The swing timer starts at its full length even though no bullet left the pool.
    EXPECT_FLOAT_EQ(hero->GetAttackCount(), UnitHero::SWING_TIME);
}

TEST_F(HeroAttack, MagicActionsNameTheirHitBullet) {
    WeaponParamData trial = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
    // Magic actions read the bullet made on a hit from places 5 and 4, unlike shots, which read
    // places 3 and 2. Here places 3 and 2 hold the speed: 20 * 0.05 = 1.
    trial.mActionSideGround = 1000000000 + AttackActionId::RUSH_MAGIC * 10000000 + 3072000; // N54 = 07
    hero->UseWeaponParam(&trial);
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetHitCreateBulletId(), BulletId::BLAST_L);
    EXPECT_NEAR(hero->GetAttackMoveX(), 20 * 0.05f, 1e-5);
    // 58 is out of range for a hit bullet as well. The action still starts, but with ZERO in place
    // of a bullet, and it must also overwrite the BLAST_L left by the attack before.
    trial.mActionSideGround = 1000000000 + AttackActionId::RUSH_MAGIC * 10000000 + 3582000; // N54 = 58
    hero->UseWeaponParam(&trial);
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetHitCreateBulletId(), BulletId::ZERO);
    hero->UseWeaponParam(nullptr);
    Equip(WeaponId::WOODSWORD);
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetHitCreateBulletId(), BulletId::ZERO); // not a magic action
}

TEST_F(HeroAttack, RollingJumpBouncesOnAHardLandingAndStandsOnASoftOne) {
    Equip(WeaponId::HAND); // bottom: rolling jump, bounce 50 %
    hero->SetPos(1.4f, 0.0f);
    hero->DoAttack(1.0f, -90.0f, 1.0f);
    ASSERT_EQ(hero->GetAttackActionId(), AttackActionId::ROLLING_JUMP);
    float vUp = hero->GetJumpMoveY();
    EXPECT_GT(vUp, 0.0f);
    engine::SceneObject* rotate = hero->ROTATE_GROUP;
    // One long step of 0.05 seconds makes the turn easy to check: 0.05 * -1200 = -60 degrees.
    hero->UpdateObj(0.05f);
    EXPECT_NEAR(rotate->GetLocalEuler().z, -60.0f, 1e-3); // spins at -1200 degrees a second
    int landings = 0;
    float prevVy = hero->GetJumpMoveY();
    for (int i = 0; i < 600 && hero->IsAttacking(); ++i) {
        hero->UpdateObj(1.0f / 60.0f);
        // Gravity alone can never turn a falling speed into a rising one, so this change of sign
        // from one frame to the next marks a bounce.
        if (prevVy < 0.0f && hero->GetJumpMoveY() > 0.0f) ++landings; // bounced
        prevVy = hero->GetJumpMoveY();
    }
    // The hero lands about as fast as it took off, since both happen at ground height, so the
    // take-off speed tells whether the landing is hard. A bounce keeps half the speed; the second
    // landing is therefore soft unless the take-off was above 1.5 times the jump power.
    EXPECT_EQ(landings, vUp > 0.75f * st->mJumpPower ? 1 : 0);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
}

namespace {
// Puts one action on every direction of a trial weapon, ground and air.
WeaponParamData TrialWeapon(int action, int option) {
    // The row is returned by value. Callers keep it in a local and pass its address to the hero,
    // so that local has to outlive the attack being tested.
    WeaponParamData trial = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
    int field = 1000000000 + action * 10000000 + option;
    trial.mActionTopGround = trial.mActionTopSideGround = trial.mActionSideGround = trial.mActionBottomSideGround =
        trial.mActionBottomGround = field;
    trial.mActionTopAir = trial.mActionTopSideAir = trial.mActionSideAir = trial.mActionBottomSideAir =
        trial.mActionBottomAir = 0;
    return trial;
}
} // namespace

// Every action's start pose: weapon angle and mirror, weapon group position,
// push, boots, armor, helmet and shield, from reach 3, wide weapon x digit 4
// and wide weapon y digit 6, released at 30 degrees (drawing angle -15).
TEST_F(HeroAttack, EveryActionTakesItsStartPose) {
    using A = AttackActionId;
    // th is the release angle of 30 turned by -45. b is the basic push of the weapon, 0.01 for
    // each step of reach, so 0.03 for reach 3.
    const float th = -15.0f, b = 0.03f;
    // The wide actions map a digit from 0 to 9 onto a range: x runs from -0.06 to 0.06 and y from
    // 0.12 down to -0.06. Digit 4 gives x = 0.0533 - 0.06 = -0.0067, and digit 6 gives y = -0.12 +
    // 0.12 = 0.
    const float wideAngle = 135.0f - 60.0f, wideX = 4 * 0.12f / 9.0f - 0.06f, wideY = -0.18f * 6 / 9.0f + 0.12f;
    // No drawn angle comes near 1000, so it can serve as a marker; the check loop swaps it for 0.
    const float kKeep = 1000.0f; // the angle the hero had (standing: 0)
    // Offsets as x and y pairs in the order left boot, right boot, armor, helmet, shield. The want
    // and slots arrays in the loop rely on this order.
    struct Pose {
        float bLx, bLy, bRx, bRy, ax, ay, hx, hy, sx, sy;
    };
    const Pose pushUp{-0.01f, 0.01f, 0.01f, 0, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0.01f};
    const Pose dash{0, 0, 0.02f, 0, 0, 0, 0.01f, 0, 0, 0.01f};
    const Pose jumpSlash{0, 0.01f, 0.01f, 0, 0, 0.01f, 0, 0.01f, -0.01f, 0.01f};
    const Pose zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        std::vector<int> actions;
        // Angles are compared as set, without wrapping to a full turn: WIDE_BACKHAND expects 75 -
        // 180 - 90 = -195, not 165.
        float angle; // as drawn (mirrored angles already turned by -90)
        bool mirrored;
        // wx and wy place the weapon group, while push moves the weapon slot inside it by the same
        // amount in x and y. Most pushes grow with the reach; sliding uses 0.04 - b and draws the
        // weapon back as the reach grows.
        float wx, wy, push;
        Pose pose;
    } cases[] = {
        {{A::PUSH_UP, A::PUSH_UP_MAGIC}, th, false, -0.04f, 0, b - 0.01f, pushUp},
        {{A::RUSH, A::RUSH_MAGIC}, th, false, 0, 0.01f, b - 0.03f, dash},
        {{A::DASH_SLASH_DOWN, A::DASH_SLASH_UP, A::DASH_SLASH_DOWN_MAGIC, A::DASH_SLASH_UP_MAGIC}, kKeep, false, 0,
         0.01f, b - 0.03f, dash},
        {{A::GLIDING, A::GLIDING_MAGIC}, th, false, 0, 0, b - 0.05f,
         {0.01f, 0, -0.01f, 0.01f, 0.01f, 0, 0.01f, 0, 0, 0.03f}},
        {{A::SLIDING, A::SLIDING_MAGIC}, -90.0f, false, 0, 0.03f, 0.04f - b,
         {0.03f, 0, -0.02f, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0, -0.01f}},
        {{A::ROLLING_JUMP, A::ROLLING_JUMP_MAGIC}, 25.0f, false, 0, -0.03f, b - 0.03f,
         {-0.01f, 0.01f, -0.02f, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0.02f, 0}},
        {{A::FRONT_STEP}, th - 90.0f, true, 0, 0, b - 0.05f, {0, 0.01f, 0.01f, 0, 0, 0, 0.01f, 0, 0, 0.01f}},
        {{A::BACK_STEP}, th, false, 0, 0, b - 0.05f, {0.01f, 0, -0.01f, 0.01f, 0, 0, 0.01f, 0, 0.01f, 0}},
        {{A::HOPPING, A::HOPPING_MAGIC}, th, false, -0.04f, 0, b - 0.05f,
         {0, 0.01f, 0.01f, 0.01f, -0.01f, 0, 0, 0, 0.02f, -0.01f}},
        {{A::SHOOT_BULLET_SWING}, th, false, 0, 0, b - 0.03f, zero},
        {{A::WIDE_FOREHAND}, wideAngle, false, wideX, wideY, 0, pushUp},
        {{A::WIDE_BACKHAND}, wideAngle - 180.0f - 90.0f, true, wideX, wideY, 0, pushUp},
        {{A::WIDE_RUSH}, wideAngle, false, wideX, wideY, 0, dash},
        {{A::HEAD_BREAK}, -45.0f, false, -0.04f, 0, b - 0.01f, jumpSlash},
        {{A::JUMP_SLASH_DOWN, A::JUMP_SLASH_UP, A::JUMP_SLASH_DOWN_MAGIC, A::JUMP_SLASH_UP_MAGIC}, kKeep, false, -0.04f,
         0, b - 0.01f, jumpSlash},
        {{A::SHOOT_BULLET_THRUST}, th, false, -0.02f, 0, b - 0.01f,
         {0, 0.01f, 0.01f, 0, 0, 0.01f, 0, 0, -0.01f, 0.01f}},
        {{A::SHOOT_ARROW}, th, false, 0, 0, 0, zero},
    };
    auto slot = [this](int i) { return hero->LIST_EQUIP_SLOT[static_cast<size_t>(i)]->GetLocalPosition(); };
    // Collects the distinct actions covered. An action missing from the table, or one listed twice
    // in place of another, makes the final count fall short of 29.
    std::set<int> seen;
    for (const Case& c : cases) {
        for (int action : c.actions) {
            seen.insert(action);
            WeaponParamData trial = TrialWeapon(action, 3460000);
            // Starting each action from a freshly initialised hero is what makes 0 the right angle
            // for actions that keep the current one.
            hero->InitHero(nullptr);
            hero->UseWeaponParam(&trial);
            hero->SetPos(1.4f, 0.0f);
            hero->DoAttack(1.0f, 30.0f, 1.0f);
            ASSERT_EQ(hero->GetAttackActionId(), action);
            // The expected angles are built on th, so a wrong drawing angle stops the test here
            // instead of failing every pose after it.
            ASSERT_FLOAT_EQ(hero->GetAttackActionDeg(), th);
            engine::SceneObject* w = hero->WEAPON_GROUP;
            float angle = c.angle == kKeep ? 0.0f : c.angle;
            EXPECT_NEAR(w->GetLocalEuler().z, angle, 1e-3) << "action " << action;
            EXPECT_FLOAT_EQ(w->GetLocalScale().x, c.mirrored ? -1.0f : 1.0f) << "action " << action;
            EXPECT_NEAR(w->GetLocalPosition().x, c.wx, 1e-5) << "action " << action;
            EXPECT_NEAR(w->GetLocalPosition().y, c.wy, 1e-5) << "action " << action;
            EXPECT_NEAR(slot(UnitHero::SLOT_WEAPON).x, c.push, 1e-5) << "action " << action;
            EXPECT_NEAR(slot(UnitHero::SLOT_WEAPON).y, c.push, 1e-5) << "action " << action;
            const Pose& p = c.pose;
            const float want[10] = {p.bLx, p.bLy, p.bRx, p.bRy, p.ax, p.ay, p.hx, p.hy, p.sx, p.sy};
            const int slots[5] = {UnitHero::SLOT_BOOTS_L, UnitHero::SLOT_BOOTS_R, UnitHero::SLOT_ARMOR,
                                  UnitHero::SLOT_HELMET, UnitHero::SLOT_SHIELD};
            for (int k = 0; k < 5; ++k) {
                EXPECT_NEAR(slot(slots[k]).x, want[k * 2], 1e-5) << "action " << action << " slot " << slots[k];
                EXPECT_NEAR(slot(slots[k]).y, want[k * 2 + 1], 1e-5) << "action " << action << " slot " << slots[k];
            }
        }
    }
    EXPECT_EQ(seen.size(), 29u); // every action but ZERO
    hero->UseWeaponParam(nullptr);
}

// The landing rules: which actions bounce off a hard landing (and how high),
// which stand up on a soft one, which put the boots down and keep attacking,
// and which do nothing.
TEST_F(HeroAttack, LandingRulesBounceStandOrPutTheBootsDown) {
    using A = AttackActionId;
    // The bounce height comes from one of two sources: BOUNCE_N10_OR_STAND reads the last two
    // option digits as a percentage, and the other two bouncing rules keep a fixed 20 percent.
    // What follows OR happens on a soft landing. BOOTS applies at either speed.
    enum Rule { BOUNCE_N10_OR_STAND, BOUNCE_OR_STAND, BOUNCE_OR_BOOTS, BOOTS, NOTHING };
    struct Case {
        int action;
        Rule rule;
        int option = 3460040; // rush 60 (or 46) outlasts the landing frame's friction; bounce 40 %
    } cases[] = {
        {A::ROLLING_JUMP, BOUNCE_N10_OR_STAND}, {A::HOPPING, BOUNCE_N10_OR_STAND},
        {A::ROLLING_JUMP_MAGIC, BOUNCE_OR_STAND}, {A::HOPPING_MAGIC, BOUNCE_OR_STAND},
        {A::WIDE_FOREHAND, BOUNCE_OR_BOOTS},     {A::WIDE_BACKHAND, BOUNCE_OR_BOOTS},
        {A::HEAD_BREAK, BOUNCE_OR_BOOTS},        {A::PUSH_UP, BOOTS},
        {A::GLIDING, BOOTS},                     {A::JUMP_SLASH_DOWN, BOOTS},
        {A::JUMP_SLASH_UP, BOOTS},               {A::SHOOT_BULLET_THRUST, BOOTS, 3600733},
        {A::PUSH_UP_MAGIC, BOOTS},               {A::GLIDING_MAGIC, BOOTS},
        {A::JUMP_SLASH_DOWN_MAGIC, BOOTS},       {A::JUMP_SLASH_UP_MAGIC, BOOTS},
        {A::RUSH, NOTHING},                      {A::WIDE_RUSH, NOTHING},
        {A::DASH_SLASH_DOWN, NOTHING},           {A::SLIDING, NOTHING},
    };
    // The step is tiny, so gravity barely changes the falling speed, yet long enough to land: from
    // a height of 0.0001 even the soft speed covers 0.5 * 0.001 = 0.0005.
    const float dt = 0.001f;
    const float g = st->mMyGravity;
    const float j = st->mJumpPower;
    for (const Case& c : cases) {
        for (float v : {-0.5f, -3.0f}) { // soft and hard, around 0.75 x jump power
            // Guards for the two speeds: if the jump power changed so that both fell on the same
            // side of the limit, the table would no longer test both landings.
            ASSERT_LT(0.5f, 0.75f * j);
            ASSERT_GT(3.0f, 0.75f * j);
            // The shot: recoil one power forwards, a fire shot from the hero's own position.
            WeaponParamData trial = TrialWeapon(c.action, c.option);
            hero->InitHero(nullptr);
            hero->UseWeaponParam(&trial);
            hero->SetPos(1.4f, 0.0f);
            hero->DoAttack(1.0f, 30.0f, 1.0f);
            ASSERT_EQ(hero->GetAttackActionId(), c.action);
            // Four different values, left x and y and then right x and y, so the checks can tell
            // which coordinate changed. They are set after DoAttack because the start pose moves
            // the boots too.
            hero->SetBootsPos(0.01f, 0.02f, 0.015f, 0.03f);
            // The hero is put just above the ground and given its falling speed by hand. This
            // gives every action the same landing, whatever its own jump would have done.
            hero->SetPos(1.4f, 0.0001f);
            hero->SetJumpMoveY(v);
            hero->UpdateObj(dt);
            // Gravity is applied within the step before the landing is judged, so both the limit
            // and the bounce use this speed and not v itself.
            const float kept = std::fabs(v - g * dt);
            const bool hard = kept > 0.75f * j;
            auto bootsL = hero->LIST_EQUIP_SLOT[UnitHero::SLOT_BOOTS_L]->GetLocalPosition();
            auto bootsR = hero->LIST_EQUIP_SLOT[UnitHero::SLOT_BOOTS_R]->GetLocalPosition();
            // A negative value means that no bounce is expected.
            float bounce = -1.0f;
            bool boots = false, stands = false;
            switch (c.rule) {
            // A fall at about 3 comes back up at about 1.2 with the 40 percent from the option,
            // and at about 0.6 with the fixed 20 percent.
            case BOUNCE_N10_OR_STAND: bounce = hard ? kept * 0.4f : -1.0f; stands = !hard; break;
            case BOUNCE_OR_STAND: bounce = hard ? kept * 0.2f : -1.0f; stands = !hard; break;
            case BOUNCE_OR_BOOTS: bounce = hard ? kept * 0.2f : -1.0f; boots = !hard; break;
            case BOOTS: boots = true; break;
            case NOTHING: break;
            }
            // Landing takes the jump attack bonus away under every rule, even where the landing
            // changes nothing else.
            EXPECT_FALSE(hero->GetAttackData().mJumpAttackBonusFlg);
            EXPECT_EQ(hero->GetState(), stands ? UnitHero::STAND : UnitHero::ATTACK) << "action " << c.action << " v " << v;
            if (bounce >= 0.0f) {
                EXPECT_TRUE(hero->IsJumping()) << "action " << c.action;
                EXPECT_NEAR(hero->GetJumpMoveY(), bounce, 1e-3) << "action " << c.action;
            } else {
                EXPECT_FALSE(hero->IsJumping()) << "action " << c.action << " v " << v;
            }
            if (stands) continue; // standing takes the idle pose
            EXPECT_FLOAT_EQ(bootsL.x, 0.01f) << "action " << c.action;
            EXPECT_FLOAT_EQ(bootsR.x, 0.015f) << "action " << c.action;
            // Putting the boots down clears only their height and keeps x. After a bounce, or
            // where landing does nothing, the height set by hand has to survive.
            EXPECT_FLOAT_EQ(bootsL.y, boots ? 0.0f : 0.02f) << "action " << c.action << " v " << v;
            EXPECT_FLOAT_EQ(bootsR.y, boots ? 0.0f : 0.03f) << "action " << c.action << " v " << v;
        }
    }
    hero->UseWeaponParam(nullptr);
}

// The weapon's swing while an action lasts, frame by frame, from the speeds
// the hero has after each step (drawing angle -15, wobble digit 4).
TEST_F(HeroAttack, SwingsFollowTheSpeedsOfEachAction) {
    using A = AttackActionId;
    const float th = -15.0f;
    const float w = 4.0f;
    struct Case {
        int action, option;
        bool air;
    } cases[] = {
        {A::RUSH, 3460000, false},          {A::PUSH_UP, 3460000, false},     {A::GLIDING, 3462020, true},
        {A::FRONT_STEP, 3460020, false},    {A::BACK_STEP, 3460020, false},   {A::JUMP_SLASH_DOWN, 3462000, true},
        {A::JUMP_SLASH_DOWN, 3460000, false}, {A::JUMP_SLASH_UP, 3462000, false},
        {A::JUMP_SLASH_DOWN_MAGIC, 3072000, true}, {A::JUMP_SLASH_UP_MAGIC, 3072000, false},
        {A::DASH_SLASH_DOWN, 3460000, false}, {A::DASH_SLASH_UP, 3100000, false},
        {A::DASH_SLASH_DOWN_MAGIC, 3079000, false}, {A::DASH_SLASH_UP_MAGIC, 3079000, false},
        {A::SHOOT_BULLET_SWING, 3500733, false}, {A::SLIDING, 3460000, false},
    };
    for (const Case& c : cases) {
        WeaponParamData trial = TrialWeapon(c.action, c.option);
        hero->InitHero(nullptr);
        hero->UseWeaponParam(&trial);
        hero->SetPos(1.4f, c.air ? 0.5f : 0.0f);
        hero->DoAttack(1.0f, 30.0f, 1.0f);
        ASSERT_EQ(hero->GetAttackActionId(), c.action);
        // Counts the frames that were really compared, so an action that ends at once cannot pass
        // without a single check.
        int framesSeen = 0;
        for (int f = 0; f < 6 && hero->IsAttacking(); ++f) {
            hero->UpdateObj(1.0f / 60.0f);
            // The frame that ends the attack no longer shows a swing, so it is left out.
            if (!hero->IsAttacking()) break;
            // Speeds are read after the step because the pose is drawn from the speeds that step
            // produced.
            const float vy = hero->GetJumpMoveY(), mx = hero->GetAttackMoveX();
            const bool inAir = hero->IsJumping();
            float angle = 0.0f;
            bool mirrored = false;
            switch (c.action) {
            case A::RUSH:
            case A::PUSH_UP:
            case A::GLIDING:
            case A::FRONT_STEP:
            case A::BACK_STEP:
                // The digit sets both the width and the pace of the wobble. With 4 it reaches 40
                // degrees to either side of th, at a rate of 10.5 times the vertical speed in the
                // air and 15.5 times the horizontal speed on the ground.
                angle = inAir ? th + w * 10.0f * std::sin((12.5f - 0.5f * w) * vy)
                              : th + w * 10.0f * std::sin((21.5f - 1.5f * w) * mx);
                break;
            case A::JUMP_SLASH_DOWN:
            case A::JUMP_SLASH_DOWN_MAGIC: {
                // Falling drives the downward slash: at the top, with a speed of 0, the angle is
                // th + 50 = 35, and from -0.5 on it is th - 60 = -75. On the ground it holds that
                // same end angle, so the landing causes no jump in the drawing.
                float v = std::clamp(vy, -0.5f, 0.0f);
                angle = inAir ? th + 50.0f - 110.0f * (1.0f - (v + 0.5f) * 2.0f) : th - 60.0f;
                break;
            }
            case A::JUMP_SLASH_UP:
            case A::JUMP_SLASH_UP_MAGIC: {
                // The upward slash follows the rise: at 0.8 or faster the angle is -15 + 60 - 120
                // - 90 = -165, and it reaches -45 when the rise has died out. The -90 is the extra
                // turn of a mirrored weapon.
                float v = std::clamp(vy, 0.0f, 0.8f);
                angle = th + 60.0f - 120.0f * v / 0.8f - 90.0f;
                mirrored = true;
                break;
            }
            case A::DASH_SLASH_DOWN:
            case A::DASH_SLASH_DOWN_MAGIC:
            case A::DASH_SLASH_UP:
            case A::DASH_SLASH_UP_MAGIC: {
                // A dash swings as it slows down. At a speed of 0.7 or more k is 0, and at 0.2 or
                // less it is 1. The downward slash goes from 135 to -45 and the mirrored upward
                // one from -285 to -45. The absolute value makes dashes to the left swing the same
                // way.
                float m = std::clamp(std::fabs(mx), 0.2f, 0.7f);
                float k = 1.0f - (m - 0.2f) * 2.0f;
                bool down = c.action == A::DASH_SLASH_DOWN || c.action == A::DASH_SLASH_DOWN_MAGIC;
                angle = down ? th + 150.0f - 180.0f * k : th - 180.0f + 240.0f * k - 90.0f;
                mirrored = !down;
                break;
            }
            case A::SHOOT_BULLET_SWING:
                // This swing follows the timer and not a speed: a full count gives th - 60 = -75,
                // and a count of 0 gives th + 50 = 35.
                angle = th + 50.0f - 110.0f * (hero->GetAttackCount() / UnitHero::SWING_TIME);
                break;
            default: angle = -90.0f; // sliding keeps its start pose
            }
            EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalEuler().z, angle, 1e-2) << "action " << c.action << " frame " << f;
            EXPECT_FLOAT_EQ(hero->WEAPON_GROUP->GetLocalScale().x, mirrored ? -1.0f : 1.0f) << "action " << c.action;
            ++framesSeen;
        }
        EXPECT_GE(framesSeen, 2) << "action " << c.action << " ended before its swing could be seen";
    }
    hero->UseWeaponParam(nullptr);
}
