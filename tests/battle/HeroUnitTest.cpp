// SPDX-License-Identifier: MIT
// The hero's states, sling pose, jumps, hits received and pickups.
#include "TestWorld.h"
#include "battle/BulletManager.h"
#include "battle/LifeBar.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "quests/QuestResultData.h"
#include "save/Global.h"
#include "ui/HeroSpriteMaster.h"
#include "ids/CollaboId.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

using testworld::World;

namespace {
// Drives one hero by direct calls such as DoAttack, DoSling, DoHeroJump and AddDamage, then steps
// UpdateObj by hand and compares state, speeds, HP and the local positions of the equipment slots.
// Contacts take two calls: AddCollideReserveAttacker puts the other object in the inbox and
// DoCollideProcess works through it. The fixture starts each test on the ground in a wide quest,
// and InitHero(nullptr) serves as the reset between phases of one test. Tests that change trial
// skill points or the global collaboration id set them back at their end.
constexpr float kFrame = 1.0f / 60.0f;

// The st pointer is borrowed from the hero, so writing through it changes the values the hero
// itself uses.
struct Hero : World {
    HeroStatusData* st = nullptr;
    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        st = hero->GetStatus();
        hero->SetPos(1.4f, 0.0f);
    }
    // Takes a free bullet from the world's manager; the caller has to initialise it before putting
    // it in an inbox.
    ObjBullet* Bullet() { return world->BULLET_MANAGER->GetFreeBullet(); }
};
} // namespace

TEST_F(Hero, StartingSetNumbers) {
    EXPECT_EQ(st->GetWeaponId(), WeaponId::WOODSWORD);
    EXPECT_EQ(st->mAttackPower, 20);
    // Face 20 + clothes 40 + hand 20 + cloth shoes 20.
    EXPECT_EQ(st->mMaxHp, 100);
    EXPECT_EQ(st->mNowHp, 100);
    // Weights 80 + 250 + 110 + 50 + 75 = 565: 600 - round(0.165 x 200).
    EXPECT_EQ(st->mJumpValue, 567);
    // The jump value counts in thousandths: 0.567 x 2.2 + 0.2 = 1.447.
    EXPECT_NEAR(st->mJumpPower, 0.567f * 2.2f + 0.2f, 1e-5);
    // 0.47 x 3 + 0.5 = 1.91, the deceleration that the ground attack test relies on.
    EXPECT_NEAR(st->mFrictionPower, 0.47f * 3.0f + 0.5f, 1e-5); // the cloth shoes' friction 47
    EXPECT_FLOAT_EQ(st->mCriticalRatio, 0.0f); // the wood sword has no critical value
    EXPECT_EQ(st->mRecoveryPower, 5); // 5 % of 100
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
    EXPECT_FLOAT_EQ(hero->LIFE_BAR->GetFrontRatio(), 1.0f);
}

TEST_F(Hero, SkillLevelsAndValues) {
    struct Case {
        int points, level, value;
    } cases[] = {{9, 0, 0}, {10, 1, 20}, {25, 2, 30}, {55, 4, 50}};
    for (const Case& c : cases) {
        // The worn equipment already brings 8 points, so the trial points only fill up to the
        // total in the table: a total of 9 needs 1. The levels start at 10, 25 and 55 points in
        // these cases, and from level 1 the value is 10 x level + 10.
        st->SetTrialSkillPoint(SkillId::HPUP, c.points - 8); // sword 4, clothes 2, shoes 2
        st->RefreshHeroStatusData();
        EXPECT_EQ(st->GetSkillLevel(SkillId::HPUP), c.level) << c.points;
        EXPECT_EQ(st->GetSkillValue(SkillId::HPUP), c.value) << c.points;
    }
    // Takes the trial points out again and recalculates, so the status ends as it began.
    st->SetTrialSkillPoint(SkillId::HPUP, 0);
    st->RefreshHeroStatusData();
}

TEST_F(Hero, ATapDoesNothingAndAFlingAttacks) {
    hero->DoAttack(0.19f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
    // The threshold of 0.2 itself counts as a fling.
    hero->DoAttack(0.2f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::ATTACK);
    // At 0 degrees the whole power lies along x.
    EXPECT_FLOAT_EQ(hero->GetAttackPowerX(), 0.2f);
}

TEST_F(Hero, FrictionEndsAGroundAttack) {
    hero->DoAttack(1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(hero->GetAttackData().mMotionRatio, 0.5f); // motion x charge
    float x0 = hero->GetPosX();
    int frames = 0;
    // The frame limit ends the loop after 10 s if friction never stops the hero.
    while (hero->IsAttacking() && frames < 600) {
        hero->UpdateObj(kFrame);
        ++frames;
    }
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
    EXPECT_FLOAT_EQ(hero->GetAttackMoveX(), 0.0f);
    // v^2 / 2f, about 0.7 units for the sword's rush.
    float v = 1.4f, f = st->mFrictionPower;
    // With the starting friction of 1.91 this is 1.96 / 3.82, about 0.51 units, reached after 1.4
    // / 1.91, about 0.73 s. At this speed one frame covers at most 0.023 units, which the
    // tolerance allows for.
    EXPECT_NEAR(hero->GetPosX() - x0, v * v / (2 * f), 0.03f);
    EXPECT_NEAR(frames * kFrame, v / f, 0.03f);
    // A hero at rest must carry no motion, or merely touching a monster would hurt it.
    EXPECT_FLOAT_EQ(hero->GetAttackData().mMotionRatio, 0.0f);
}

TEST_F(Hero, SlingCancelsAnAttackAndItsDamage) {
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(hero->GetAttackData().HasDamage());
    hero->DoSling(0.5f, 170.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::SLING);
    // The damage goes at once, although the hero is still sliding with the speed of the rush.
    EXPECT_FALSE(hero->GetAttackData().HasDamage());
    EXPECT_TRUE(hero->IsLeft()); // aiming left
    EXPECT_GT(hero->GetAttackMoveX(), 0.0f); // the old speed is kept, worn down by friction
    EXPECT_TRUE(hero->IsScrollStop());
}

TEST_F(Hero, SlingPoseInterpolatesInQuarters) {
    engine::SceneObject* weaponGroup = hero->WEAPON_GROUP;
    engine::SceneObject* armor = hero->LIST_EQUIP_SLOT[UnitHero::SLOT_ARMOR];
    engine::SceneObject* weapon = hero->LIST_EQUIP_SLOT[UnitHero::SLOT_WEAPON];
    // deg 0: a = 180, the end of the second quarter.
    hero->DoSling(1.0f, 0.0f);
    // The pose angle a is deg + 180, cut into quarters of 90 degrees. 180 is also the start of the
    // third quarter, and both quarters give the same values there.
    EXPECT_NEAR(weaponGroup->GetLocalPosition().x, 0.0f, 1e-6);
    EXPECT_NEAR(weaponGroup->GetLocalPosition().y, 0.01f, 1e-6);
    EXPECT_NEAR(weapon->GetLocalPosition().x, -0.05f, 1e-6);
    EXPECT_NEAR(armor->GetLocalPosition().x, -0.03f, 1e-6);
    // Aiming right, the weapon turns to deg - 45.
    EXPECT_NEAR(weaponGroup->GetLocalEuler().z, -45.0f, 1e-4);
    // deg 45: a = 225, half way through the third quarter; half power.
    hero->DoSling(0.5f, 45.0f);
    EXPECT_NEAR(weaponGroup->GetLocalPosition().x, -0.02f, 1e-6); // unscaled by power
    EXPECT_NEAR(weaponGroup->GetLocalPosition().y, 0.02f, 1e-6);
    // The push runs from -0.05 to -0.02 in this quarter, so half way is -0.035, then times the
    // power of 0.5. Slots are scaled by the power, the weapon group above is not.
    EXPECT_NEAR(weapon->GetLocalPosition().x, -0.035f * 0.5f, 1e-6);
    EXPECT_NEAR(armor->GetLocalPosition().y, -0.005f * 0.5f, 1e-6);
    EXPECT_NEAR(weaponGroup->GetLocalEuler().z, 0.0f, 1e-4);
    // The helmet tilts by a fifth of the aim: 45 x 0.2 = 9.
    EXPECT_NEAR(hero->LIST_EQUIP_SLOT[UnitHero::SLOT_HELMET]->GetLocalEuler().z, 9.0f, 1e-4);
    // Aiming left: mirrored facing, angle 180 - deg - 45.
    hero->DoSling(1.0f, 150.0f);
    EXPECT_TRUE(hero->IsLeft());
    EXPECT_NEAR(weaponGroup->GetLocalEuler().z, -15.0f, 1e-4);
    // Aiming left the tilt uses the mirrored angle: (180 - 150) x 0.2 = 6.
    EXPECT_NEAR(hero->LIST_EQUIP_SLOT[UnitHero::SLOT_HELMET]->GetLocalEuler().z, 6.0f, 1e-4);
}

TEST_F(Hero, InTheAirTheSlingSlowsAndTheJumpsWearOut) {
    hero->SetPos(1.4f, 0.3f);
    hero->DoSling(1.0f, 90.0f);
    EXPECT_FLOAT_EQ(hero->GetMoveSpeedRatio(), st->mSlingFloatRatio);
    hero->InitHero(nullptr);
    hero->SetPos(1.4f, 0.0f);
    // A single allowed jump makes the very next one a weakened one.
    st->mJumpNum = 1;
    hero->DoHeroJump(1.0f);
    EXPECT_FLOAT_EQ(hero->GetJumpMoveY(), 1.0f);
    hero->DoHeroJump(1.0f);
    EXPECT_FLOAT_EQ(hero->GetJumpMoveY(), 0.2f); // one fifth once the jumps are used
    // The weakened jump is counted as well, so the count can go past mJumpNum.
    EXPECT_EQ(hero->GetJumpCnt(), 2);
    hero->DoHeroJump(-0.5f); // a pull down is not counted
    EXPECT_EQ(hero->GetJumpCnt(), 2);
    for (int i = 0; i < 120 && hero->IsJumping(); ++i) hero->UpdateObj(kFrame);
    EXPECT_EQ(hero->GetJumpCnt(), 0); // landing restores them
    hero->DoHeroJump(1.0f);
    EXPECT_FLOAT_EQ(hero->GetJumpMoveY(), 1.0f);
    st->RefreshHeroStatusData();
}

TEST_F(Hero, AFullPowerDownwardAttackFromAFallGetsTheJumpBonus) {
    hero->SetPos(1.4f, 0.5f);
    // The hero must already be falling, as the bonus is for an attack out of a fall.
    hero->SetJumpMoveY(-0.3f);
    hero->UseWeaponParam(nullptr);
    hero->DoAttack(1.0f, -90.0f, 1.0f); // the sword's bottom air attack
    EXPECT_TRUE(hero->GetAttackData().mJumpAttackBonusFlg);
    for (int i = 0; i < 200 && hero->IsJumping(); ++i) hero->UpdateObj(kFrame);
    EXPECT_FALSE(hero->GetAttackData().mJumpAttackBonusFlg); // cleared on landing
    hero->SetPos(1.4f, 0.5f);
    // Height and falling speed are set as before, so the missing bonus comes from the power of
    // 0.9.
    hero->SetJumpMoveY(-0.3f);
    hero->DoAttack(0.9f, -90.0f, 1.0f); // not full power
    EXPECT_FALSE(hero->GetAttackData().mJumpAttackBonusFlg);
}

TEST_F(Hero, AHitKnocksBackGivesASecondOfInvincibilityAndBlinks) {
    BaseMonster* mns = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
    mns->InitMonster(MonsterId::SLIME, 1, false);
    mns->SetPos(1.2f, 0.0f); // to the hero's left
    // Fixed attack values make the loss exactly 6, whatever the slime's own numbers are.
    mns->GetAttackData().InitAttackData(false, 1.0f, 6, ElementId::NORMAL, 0, 0.0f, SoundId::SE_DAMAGE);
    // Facing away from the slime at first makes the turn towards it visible.
    hero->SetLeftFlg(false, false);
    hero->AddCollideReserveAttacker(mns);
    hero->DoCollideProcess();
    EXPECT_EQ(st->mNowHp, 94);
    EXPECT_TRUE(hero->IsLeft()); // turned to the monster
    EXPECT_FLOAT_EQ(hero->GetAttackMoveX(), 0.4f); // knocked away from it
    // The knock-back also throws the hero upwards, so it is in the air during the damage pose.
    EXPECT_FLOAT_EQ(hero->GetJumpMoveY(), 0.75f);
    EXPECT_EQ(hero->GetState(), UnitHero::DAMAGE);
    EXPECT_FLOAT_EQ(hero->GetMutekiCount(), 1.0f);
    EXPECT_FLOAT_EQ(hero->LIFE_BAR->GetFrontRatio(), 94.0f / 100.0f);
    EXPECT_FLOAT_EQ(hero->LIFE_BAR->GetBackRatio(), 1.0f); // the back bar waits
    // A second hit while invincible is dropped, and the ring does nothing.
    hero->AddCollideReserveAttacker(mns);
    hero->DoCollideProcess();
    EXPECT_EQ(st->mNowHp, 94);
    // Aiming is refused in the damage state, which would otherwise be cut short.
    hero->DoSling(1.0f, 0.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::DAMAGE);
    // Blinking switches the body on and off, so one look could miss it; this gathers any hidden
    // frame out of 20.
    bool hidden = false;
    for (int i = 0; i < 20; ++i) {
        hero->UpdateObj(kFrame);
        hidden |= !hero->BODY_GROUP->IsActiveSelf();
    }
    EXPECT_TRUE(hidden);
    // These bring the total to 50 frames, about 0.83 s: past the damage pose but still within the
    // second of invincibility.
    for (int i = 0; i < 30; ++i) hero->UpdateObj(kFrame);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND); // 0.5 s of damage pose
    // 70 frames are about 1.17 s, so the invincibility is over and the body must be left visible.
    for (int i = 0; i < 20; ++i) hero->UpdateObj(kFrame);
    EXPECT_FALSE(hero->IsMuteki());
    EXPECT_TRUE(hero->BODY_GROUP->IsActiveSelf());
}

TEST_F(Hero, ALethalHitEndsInDeath) {
    st->mNowHp = 5;
    hero->AddDamage(5, false, SoundId::SE_ZERO);
    // The hero first goes through the 0.5 s damage pose; death follows only when that ends with no
    // HP left.
    for (int i = 0; i < 60; ++i) hero->UpdateObj(kFrame);
    EXPECT_EQ(hero->GetState(), UnitHero::DEATH);
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::DEATH); // nothing moves a fallen hero
    BaseMonster* mns = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
    mns->GetAttackData().InitAttackData(false, 1.0f, 6, ElementId::NORMAL, 0, 0.0f, SoundId::SE_DAMAGE);
    hero->AddCollideReserveAttacker(mns);
    hero->DoCollideProcess();
    // The dead hero ignores the attack, so its HP does not drop below zero.
    EXPECT_EQ(st->mNowHp, 0);
}

TEST_F(Hero, ItemsAreCollectedEvenWhileInvincible) {
    // One point of damage is just the means to make the hero invincible.
    hero->AddDamage(1, false, SoundId::SE_ZERO);
    ASSERT_TRUE(hero->IsMuteki());
    ObjBullet* coin = Bullet();
    coin->InitMaterial(MaterialId::COIN, 1.4f, 0.0f, 0.0f);
    hero->AddCollideReserveAttacker(coin);
    hero->DoCollideProcess();
    EXPECT_EQ(WorldSaveLink::GetMaterialHasNum(MaterialId::COIN), 0); // not collectable in its first 0.6 s
    // 40 frames are about 0.67 s, just beyond the time in which the coin cannot be taken.
    for (int i = 0; i < 40; ++i) coin->UpdateObj(kFrame);
    hero->AddCollideReserveAttacker(coin);
    hero->DoCollideProcess();
    EXPECT_EQ(WorldSaveLink::GetMaterialHasNum(MaterialId::COIN), 1);
    // A pickup is booked twice, in the saved stock and in the result of this quest.
    EXPECT_EQ(world->GetQuestResult()->mGetMaterialMap[MaterialId::COIN], 1);
    // The same bullet object turns into the pickup effect, so no separate one is needed for it.
    EXPECT_EQ(coin->GetBulletId(), BulletId::MATERIAL_EFFECT);
    EXPECT_EQ(sound.Count(SoundId::SE_GET_COIN), 1);
    // A life gem restores the recovery power, capped at the maximum.
    st->mNowHp = 98;
    ObjBullet* gem = Bullet();
    gem->InitMaterial(MaterialId::LIFEGEM, 1.4f, 0.0f, 0.0f);
    for (int i = 0; i < 40; ++i) gem->UpdateObj(kFrame);
    hero->AddCollideReserveAttacker(gem);
    hero->DoCollideProcess();
    // 98 + 5 would be 103.
    EXPECT_EQ(st->mNowHp, 100);
    EXPECT_EQ(sound.Count(SoundId::SE_GET_RECOVERY), 1);
}

TEST_F(Hero, MonsterBulletsHurtFromTheSideTheyComeFrom) {
    ObjBullet* b = Bullet();
    b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::SHURIKEN, 4, 1.0f, ElementId::NORMAL, 0, 1.0f, 0.1f, 1.0f,
                  0.0f, false, false, 0.0f, 1.0f);
    ASSERT_GT(b->GetMoveX(), 0.0f);
    // The hero looks away from the shot first, so that the turn can be seen.
    hero->SetLeftFlg(false, false);
    hero->AddCollideReserveAttacker(b);
    hero->DoCollideProcess();
    EXPECT_EQ(st->mNowHp, 96);
    EXPECT_TRUE(hero->IsLeft()); // faces the shot coming from the left
    // The hero's own bullets do not hurt it.
    hero->InitHero(nullptr);
    ObjBullet* own = Bullet();
    own->InitBullet(BulletTypeId::HERO_ATTACK, BulletId::ARROW, 4, 1.0f, ElementId::NORMAL, 0, 1.4f, 0.1f, 1.0f, 0.0f,
                    false, false, 0.0f, 1.0f);
    // InitHero has ended the invincibility left by the shuriken, so the arrow is ignored for its
    // type and not because the hero cannot be hit. The HP still being 96 also shows that
    // InitHero(nullptr) does not heal.
    hero->AddCollideReserveAttacker(own);
    hero->DoCollideProcess();
    EXPECT_EQ(st->mNowHp, 96);
}

namespace {
// Compares texture and rectangle, because two sprite objects can show the same picture. A null on
// either side counts as different, so two missing sprites never pass as a match.
bool SameSprite(const engine::Sprite* a, const engine::Sprite* b) {
    return a && b && a->texture == b->texture && a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}
} // namespace

TEST_F(Hero, ACollaborationHeadgearReplacesTheHelmetOnTheFirstSetOnly) {
    const int helmet = UnitHero::SLOT_HELMET;
    // The helmet's own pictures are looked up before any collaboration is set and serve as the
    // reference for all cases.
    const engine::Sprite* ownPicture = HeroSpriteMaster::GetHelmetSprite(st->GetEquipmentPicNo(EquipPartId::HELMET));
    const engine::Sprite* ownOutline = HeroSpriteMaster::GetHelmetSprite(st->GetEquipmentFrameNo(EquipPartId::HELMET));
    ASSERT_EQ(st->mEquipSetIndex, 0);
    // No collaboration: the helmet's own pictures.
    hero->InitHero(nullptr);
    EXPECT_TRUE(SameSprite(hero->LIST_EQUIP_OBJECT[helmet]->GetSprite(), ownPicture));
    EXPECT_TRUE(SameSprite(hero->LIST_EQUIP_FRAME[helmet]->GetSprite(), ownOutline));

    struct Case {
        int collabo, setIndex;
        bool headgear;
    } cases[] = {{CollaboId::MOSSEL, 0, true}, {1, 0, true}, {CollaboId::MOSSEL, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        Global::Instance().GetShareData().mCollaboId = static_cast<CollaboId::ID>(c.collabo);
        st->mEquipSetIndex = c.setIndex;
        // The headgear is chosen while the hero is set up, so a new id or set index shows only
        // after this call.
        hero->InitHero(nullptr);
        const engine::Sprite* picture = hero->LIST_EQUIP_OBJECT[helmet]->GetSprite();
        const engine::Sprite* outline = hero->LIST_EQUIP_FRAME[helmet]->GetSprite();
        if (c.headgear) {
            // Each collaboration has a pair of sprites, outline first: id 1 uses 2 for the outline
            // and 3 for the picture.
            EXPECT_TRUE(SameSprite(picture, HeroSpriteMaster::GetCollaboSprite(c.collabo * 2 + 1))) << c.collabo;
            EXPECT_TRUE(SameSprite(outline, HeroSpriteMaster::GetCollaboSprite(c.collabo * 2))) << c.collabo;
            // Guards against a headgear that looks like the helmet, which would make the two
            // checks above prove nothing.
            EXPECT_FALSE(SameSprite(picture, ownPicture));
        } else {
            // Writing only the set index does not change what is worn, so the helmet expected here
            // is still that of the first set.
            EXPECT_TRUE(SameSprite(picture, ownPicture)) << c.collabo << " set " << c.setIndex;
            EXPECT_TRUE(SameSprite(outline, ownOutline)) << c.collabo << " set " << c.setIndex;
        }
        // The other parts keep their own pictures.
        EXPECT_TRUE(SameSprite(hero->LIST_EQUIP_OBJECT[UnitHero::SLOT_ARMOR]->GetSprite(),
                               HeroSpriteMaster::GetArmorSprite(st->GetEquipmentPicNo(EquipPartId::ARMOR))));
    }
    // Global outlives the fixture, so an id left here would dress the hero of later tests.
    Global::Instance().GetShareData().mCollaboId = CollaboId::ZERO;
    st->mEquipSetIndex = 0;
}

namespace {
struct SlotPos {
    float x, y;
};
// The position is local to the slot's parent, so the hero's place in the field does not enter into
// it.
SlotPos PosOf(UnitHero* h, int slot) {
    const auto& p = h->LIST_EQUIP_SLOT[static_cast<size_t>(slot)]->GetLocalPosition();
    return {p.x, p.y};
}
// Helmet, armor, shield, left boot, right boot, then the weapon group.
void ExpectPose(UnitHero* h, const float (&want)[12], const std::string& what) {
    const int slots[5] = {UnitHero::SLOT_HELMET, UnitHero::SLOT_ARMOR, UnitHero::SLOT_SHIELD, UnitHero::SLOT_BOOTS_L,
                          UnitHero::SLOT_BOOTS_R};
    // The array holds x and y in pairs in the order of slots: the shield at k = 2 reads entries 4
    // and 5. Changing the order here means changing every pose table that is passed in.
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(PosOf(h, slots[k]).x, want[k * 2], 1e-5) << what << " slot " << slots[k];
        EXPECT_NEAR(PosOf(h, slots[k]).y, want[k * 2 + 1], 1e-5) << what << " slot " << slots[k];
    }
    EXPECT_NEAR(h->WEAPON_GROUP->GetLocalPosition().x, want[10], 1e-5) << what << " weapon";
    EXPECT_NEAR(h->WEAPON_GROUP->GetLocalPosition().y, want[11], 1e-5) << what << " weapon";
}
} // namespace

// The idle bob of 0.6 s in four steps, the damage pose, and the fall of the
// death pose over 0.3 s.
TEST_F(Hero, StandBobsDamageFlinchesAndDeathSinks) {
    struct Phase {
        // Each time lies inside a different step of 0.15 s, except the last, which is 0.1 s into
        // the second round and so repeats the first pose.
        float t; // time since standing began
        float pose[12];
    } bob[] = {
        {0.1f, {0, 0, 0, 0, 0, 0, -0.01f, 0, 0, 0, 0, -0.01f}},
        {0.2f, {0, -0.01f, 0, -0.01f, 0, -0.01f, 0, 0, 0.01f, 0, 0, -0.01f}},
        {0.35f, {0, -0.01f, 0, -0.01f, 0, -0.01f, 0, 0, 0, 0, 0, -0.02f}},
        {0.5f, {0, 0, 0, 0, 0, -0.01f, 0, 0, 0, 0, 0, -0.02f}},
        {0.7f, {0, 0, 0, 0, 0, 0, -0.01f, 0, 0, 0, 0, -0.01f}}, // looped
    };
    hero->InitHero(nullptr);
    float t = 0.0f;
    for (const Phase& p : bob) {
        // The time runs on from one phase to the next. The small slack stops rounding in the
        // summed 0.05 steps from causing one update too many.
        while (t + 1e-4f < p.t) {
            hero->UpdateObj(0.05f);
            t += 0.05f;
        }
        ExpectPose(hero, p.pose, "stand at " + std::to_string(p.t));
    }
    EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalEuler().z, 0.0f, 1e-5);

    st->mNowHp = 3;
    // The hit takes all 3 HP, so the flinch is checked on a hero that is already lost.
    hero->AddDamage(3, false, SoundId::SE_ZERO);
    ASSERT_EQ(hero->GetState(), UnitHero::DAMAGE);
    const float flinch[12] = {0.01f, 0, 0, 0, 0.01f, 0, 0.01f, 0.01f, -0.02f, 0, -0.02f, 0};
    // The pose is in place as soon as AddDamage returns, without an update.
    ExpectPose(hero, flinch, "damage");
    EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalEuler().z, 20.0f, 1e-5);
    EXPECT_FLOAT_EQ(hero->WEAPON_GROUP->GetLocalScale().x, 1.0f);
    // Half a second later the fallen hero dies; its pose sinks with b = 1 - ratio.
    for (int i = 0; i < 10; ++i) hero->UpdateObj(0.05f);
    ASSERT_EQ(hero->GetState(), UnitHero::DEATH);
    // Six steps cover the 0.3 s of the fall; the seventh checks that the pose then holds and does
    // not sink further.
    for (int step = 1; step <= 7; ++step) {
        hero->UpdateObj(0.05f);
        // At step 3 the ratio is 0.15 / 0.3 = 0.5, so b is 0.5 as well, the weapon stands at 20 -
        // 32.5 = -12.5 degrees and the helmet at -10.
        float ratio = std::max(0.0f, 0.3f - 0.05f * static_cast<float>(step)) / 0.3f;
        float b = 1.0f - ratio;
        const float sink[12] = {0.01f * ratio, -0.01f * b, 0, -0.01f * b, 0.01f * ratio, -0.01f * b,
                                0.01f,         0.01f * ratio, -0.02f * ratio, 0,   -0.02f, -0.02f * b};
        ExpectPose(hero, sink, "death step " + std::to_string(step));
        EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalEuler().z, 20.0f - 65.0f * b, 1e-3) << step;
        EXPECT_NEAR(hero->LIST_EQUIP_SLOT[UnitHero::SLOT_HELMET]->GetLocalEuler().z, -20.0f * b, 1e-3) << step;
    }
    EXPECT_EQ(hero->GetState(), UnitHero::DEATH);
}

// The sling pose in every quarter of (angle + 180), a quarter of the way in,
// at power 0.8: the weapon group unscaled, everything else times the power;
// in the air the body takes the fixed pose and only the weapon values move.
TEST_F(Hero, SlingPoseFollowsItsTableInEveryQuarter) {
    // first, second: weapon x, weapon y, push, left boot x, right boot x,
    // armor x, armor y, helmet x, helmet y, shield x, shield y.
    const float table[4][11][2] = {
        {{0, -0.03f}, {0.01f, -0.01f}, {-0.05f, -0.04f}, {-0.01f, 0}, {0.02f, 0}, {-0.03f, 0}, {0, 0.01f},
         {-0.02f, 0}, {0, 0.01f}, {0.01f, 0.01f}, {0, 0.01f}},
        {{-0.03f, 0}, {-0.01f, 0.01f}, {-0.04f, -0.05f}, {0, -0.01f}, {0, 0.02f}, {0, -0.03f}, {0.01f, 0},
         {0, -0.02f}, {0.01f, 0}, {0.01f, 0.01f}, {0.01f, 0}},
        {{0, -0.04f}, {0.01f, 0.03f}, {-0.05f, -0.02f}, {-0.01f, 0}, {0.02f, 0.01f}, {-0.03f, 0}, {0, -0.01f},
         {-0.02f, -0.01f}, {0, -0.01f}, {0.01f, 0}, {0, -0.01f}},
        {{-0.04f, 0}, {0.03f, 0.01f}, {-0.02f, -0.05f}, {0, -0.01f}, {0.01f, 0.02f}, {0, -0.03f}, {-0.01f, 0},
         {-0.01f, -0.02f}, {-0.01f, 0}, {0, 0.01f}, {-0.01f, 0}},
    };
    // A power other than 1 is needed to tell scaled values from unscaled ones.
    const float power = 0.8f;
    // 22.5 of 90 degrees is a quarter of the way: from 0 to -0.03 gives -0.0075.
    auto at = [](const float (&v)[2]) { return v[0] + (v[1] - v[0]) * 0.25f; };
    // In every row the second value of one quarter is the first of the next, and the last quarter
    // ends where the first begins. An edit to the table has to keep this, or the pose would jump
    // as the aim crosses a quarter.
    for (int q = 0; q < 4; ++q) {
        // Undoes the + 180 of the pose angle: quarter 0 is aimed at -157.5 degrees, quarter 2 at
        // 22.5. The outer two aim left, and the same table holds because only the facing is
        // mirrored.
        const float deg = 90.0f * static_cast<float>(q) + 22.5f - 180.0f;
        const auto& t = table[q];
        for (bool air : {false, true}) {
            // A fresh set-up for each pass keeps the pose and state of the previous sling out of
            // this one.
            hero->InitHero(nullptr);
            hero->SetPos(1.4f, air ? 0.5f : 0.0f);
            hero->DoSling(power, deg);
            const std::string what = "quarter " + std::to_string(q) + (air ? " air" : " ground");
            EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalPosition().x, at(t[0]), 1e-5) << what;
            EXPECT_NEAR(hero->WEAPON_GROUP->GetLocalPosition().y, at(t[1]), 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_WEAPON).x, at(t[2]) * power, 1e-5) << what;
            // One push value moves the weapon along both axes. In quarter 0 it is -0.0475, times
            // 0.8 gives -0.038.
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_WEAPON).y, at(t[2]) * power, 1e-5) << what;
            if (air) {
                // These values do not depend on the angle but still scale with the power: the
                // helmet's -0.01 becomes -0.008.
                const float fixed[10] = {-0.01f, 0, 0, 0, 0, 0, -0.01f, 0.01f, 0, 0};
                const int slots[5] = {UnitHero::SLOT_HELMET, UnitHero::SLOT_ARMOR, UnitHero::SLOT_SHIELD,
                                      UnitHero::SLOT_BOOTS_L, UnitHero::SLOT_BOOTS_R};
                for (int k = 0; k < 5; ++k) {
                    EXPECT_NEAR(PosOf(hero, slots[k]).x, fixed[k * 2] * power, 1e-5) << what << " slot " << slots[k];
                    EXPECT_NEAR(PosOf(hero, slots[k]).y, fixed[k * 2 + 1] * power, 1e-5) << what << " slot " << slots[k];
                }
                // The remaining rows of the table describe the body on the ground and do not apply
                // in the air.
                continue;
            }
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_BOOTS_L).x, at(t[3]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_BOOTS_R).x, at(t[4]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_ARMOR).x, at(t[5]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_ARMOR).y, at(t[6]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_HELMET).x, at(t[7]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_HELMET).y, at(t[8]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_SHIELD).x, at(t[9]) * power, 1e-5) << what;
            EXPECT_NEAR(PosOf(hero, UnitHero::SLOT_SHIELD).y, at(t[10]) * power, 1e-5) << what;
        }
    }
}
