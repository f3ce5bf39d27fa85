// SPDX-License-Identifier: MIT
// The damage formulas: the attack's own parts, the monster side (combo bonus,
// critical, weakness) and the hero side (critical, lethal hits).
#include "TestWorld.h"
#include "battle/AttackData.h"
#include "battle/ComboBoard.h"
#include "battle/FlashScreen.h"
#include "battle/UnitHero.h"
#include "equipment/HeroStatusData.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "quests/QuestResultData.h"

using testworld::World;

// Checks damage arithmetic in both directions with exact numbers. The first tests work on a bare
// AttackData; the MonsterDamage tests hit a slime either straight through AddDamage or through the
// collision inbox, and the HeroDamage tests hit a hero whose HP is set to 30. Both fixtures start
// a wide quest on the shared test World, so the combo board, flash screen, hit-stop and shake
// counters and quest result carry over from one hit to the next within a test. Expected values
// therefore depend on the calls made before them.
TEST(AttackDataFormula, NormalAndElementPartsRoundHalfUp) {
    struct Case {
        float motion;
        int atk, elm;
        bool jump;
        int normal, element;
    } cases[] = {
        {1.0f, 10, 0, false, 10, 0},  // plain
        {1.0f, 10, 0, true, 12, 0},   // jump attack x 1.2
        {0.5f, 25, 7, false, 13, 4},  // 12.5 -> 13, 3.5 -> 4
        {0.5f, 25, 7, true, 15, 4},   // the bonus is on the normal part only
        {0.3f, 10, 5, false, 3, 2},   // 3.0 and 1.5 -> 2
        {0.25f, 9, 1, false, 2, 0},   // 2.25 -> 2, 0.25 -> 0
        {0.0f, 99, 99, true, 0, 0},   // no motion, no damage
    };
    for (const Case& c : cases) {
        AttackData a;
        a.InitAttackData(false, c.motion, c.atk, ElementId::FIRE, c.elm, 0.0f, SoundId::SE_SLASH);
        // The flag goes in after InitAttackData because the full set-up clears it. In the fourth
        // case 0.5 x 25 x 1.2 gives exactly 15; rounding 12.5 to 13 before applying the bonus
        // would give 15.6 and so 16.
        a.mJumpAttackBonusFlg = c.jump;
        EXPECT_EQ(a.CalcNormalDamageValue(), c.normal) << c.motion << " x " << c.atk;
        EXPECT_EQ(a.CalcElementDamageValue(), c.element) << c.motion << " x " << c.elm;
    }
}

TEST(AttackDataFormula, HasDamageNeedsMotionAndNoThrough) {
    AttackData a;
    EXPECT_FALSE(a.HasDamage());
    EXPECT_EQ(a.mHitSoundId, SoundId::SE_ZERO);
    // Motion 0.1 on attack 1 rounds to zero damage, yet HasDamage is true: it depends on the
    // motion ratio, not on the rounded result.
    a.InitAttackData(false, 0.1f, 1, ElementId::NORMAL, 0, 0.0f, SoundId::SE_ZERO);
    EXPECT_TRUE(a.HasDamage());
    a.mThroughFlg = true;
    EXPECT_FALSE(a.HasDamage());
    a.mJumpAttackBonusFlg = true;
    a.InitAttackData(false, 1.0f, 1, ElementId::NORMAL, 0, 0.0f, SoundId::SE_ZERO);
    EXPECT_FALSE(a.mJumpAttackBonusFlg); // the full set-up clears the bonus
}

TEST(AttackDataFormula, CriticalRollFollowsTheRatio) {
    AttackData a;
    a.mCriticalRatio = 0.0f;
    AttackData b;
    // A ratio above 1 makes every roll a critical without leaning on whether the random value can
    // reach 1.
    b.mCriticalRatio = 1.01f;
    int half = 0;
    AttackData c;
    c.mCriticalRatio = 0.5f;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(a.IsCritical());
        EXPECT_TRUE(b.IsCritical());
        half += c.IsCritical();
    }
    // 2000 rolls at one half average 1000 with a standard deviation of about 22, so a window of
    // 150 either way practically never fails by chance.
    EXPECT_GT(half, 850);
    EXPECT_LT(half, 1150);
}

namespace {
struct MonsterDamage : World {
    BaseMonster* mns = nullptr;
    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        mns = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
        mns->InitMonster(MonsterId::SLIME, 50, false); // plenty of HP
        mns->SetPos(1.0f, 0.0f);
    }
    // Returns the HP that really went, measured around AddDamage. The call also counts a combo hit
    // and starts the hit effects, so callers that need a fixed bonus set the combo board up again
    // first.
    int HpLoss(int dmg, bool crit, ElementId::ID elm, int elmValue) {
        int before = mns->GetStatus().mNowHp;
        mns->AddDamage(dmg, crit, elm, elmValue, SoundId::SE_ZERO, 0.0f, false);
        return before - mns->GetStatus().mNowHp;
    }
};
} // namespace

TEST_F(MonsterDamage, ComboBonusCriticalAndWeaknessInTheirOrder) {
    ElementId::ID weak = mns->GetStatus().mWeakElementId;
    ASSERT_NE(weak, ElementId::NORMAL);
    // The second element must differ from the weak one and must not be NORMAL, so fire gives way
    // to water when the slime is weak to fire.
    ElementId::ID other = weak == ElementId::FIRE ? ElementId::WATER : ElementId::FIRE;
    ComboBoard* combo = world->COMBO_BOARD;
    struct Case {
        int comboHits; // hits counted before this one (2 % each)
        int dmg;
        bool crit;
        bool weakElm;
        int elm;
        int loss;
    } cases[] = {
        {0, 12, false, false, 0, 12},
        {5, 12, false, false, 0, 13},  // +10 %: 13.2 -> 13
        {5, 12, true, false, 0, 20},   // 13 x 1.5 = 19.5 -> 20
        {0, 0, false, true, 7, 14},    // weakness doubles the element part
        {5, 10, true, true, 7, 17 + 14},  // 11 -> 16.5 -> 17; the element part takes no bonus nor critical
        {0, 10, false, false, 7, 17},  // another element: not doubled
        {60, 10, false, false, 0, 20}, // the bonus caps at 100 %
    };
    for (const Case& c : cases) {
        // Starts the count again for each case, since the hit in the case before added one of its
        // own. The slime is not healed in between: the seven losses add up to 127 HP, which it has
        // to survive.
        combo->InitComboBoard(2);
        // In the last case 60 hits at 2 % would be 120 %; capped at 100 % they turn 10 into 20.
        for (int i = 0; i < c.comboHits; ++i) combo->DoCountUp();
        EXPECT_EQ(HpLoss(c.dmg, c.crit, c.weakElm ? weak : other, c.elm), c.loss)
            << "combo " << c.comboHits << " dmg " << c.dmg << " crit " << c.crit;
    }
}

TEST_F(MonsterDamage, AHitStartsHitStopShakeAndCountsTheCombo) {
    world->COMBO_BOARD->InitComboBoard(2);
    HpLoss(5, false, ElementId::NORMAL, 0);
    EXPECT_FLOAT_EQ(world->mHitStopCount, 0.1f);
    EXPECT_FLOAT_EQ(world->mShakeCount, 0.2f);
    EXPECT_EQ(world->COMBO_BOARD->GetComboNum(), 1);
    EXPECT_EQ(world->COMBO_BOARD->GetBonusValue(), 2);
    HpLoss(5, true, ElementId::NORMAL, 0);
    EXPECT_FLOAT_EQ(world->mHitStopCount, 0.2f); // longer after a critical
    // A critical on a monster flashes white, one on the hero flashes red.
    EXPECT_EQ(world->FLASH_SCREEN->GetFlashColor(), engine::Color::White());
}

TEST_F(MonsterDamage, TheHerosAttackDealsDamageOnlyWhileAttacking) {
    hero->SetPos(1.0f, 0.0f);
    mns->SetPos(1.0f, 0.0f);
    // Let the monster finish rising out of its magic circle (1.5 s).
    for (int i = 0; i < 95; ++i) mns->UpdateObj(1.0f / 60.0f);
    // 95 frames of 1/60 s are about 1.58 s, just past the rise.
    ASSERT_EQ(mns->GetState(), BaseMonster::BATTLE);
    int hp = mns->GetStatus().mNowHp;
    mns->AddCollideReserveAttacker(hero);
    mns->DoCollideProcess();
    EXPECT_EQ(mns->GetStatus().mNowHp, hp); // standing: motion ratio 0
    hero->GetStatus()->mCriticalRatio = 0.0f;
    // Both the status and the attack data lose their critical chance, so no roll can multiply the
    // exact damage expected below.
    hero->GetAttackData().mCriticalRatio = 0.0f;
    hero->DoAttack(1.0f, 0.0f, 1.0f); // a full side rush
    ASSERT_TRUE(hero->IsAttacking());
    mns->AddCollideReserveAttacker(hero);
    // The first entry leaves the slime invincible, which is what drops the second.
    mns->AddCollideReserveAttacker(hero); // the same attacker twice in one frame
    mns->DoCollideProcess();
    EXPECT_EQ(mns->GetStatus().mNowHp, hp - hero->GetStatus()->mAttackPower); // one hit only
    EXPECT_TRUE(mns->IsMuteki());
    EXPECT_EQ(mns->GetState(), BaseMonster::DAMAGE);
}

TEST_F(MonsterDamage, AFallenMonsterCountsItsKillAndDropsCoins) {
    for (int i = 0; i < 95; ++i) mns->UpdateObj(1.0f / 60.0f);
    // Waiting out the rise first means the kill is made on a slime that is already fighting.
    mns->AddDamage(100000, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
    EXPECT_EQ(mns->GetState(), BaseMonster::DEATH);
    EXPECT_FALSE(mns->IsLive());
    EXPECT_EQ(world->GetQuestResult()->mKillMonsterMap[MonsterId::SLIME], 1);
    for (int i = 0; i < 100; ++i) mns->UpdateObj(1.0f / 60.0f);
    EXPECT_FALSE(mns->IsObjEnable()); // gone after the death animation
}

namespace {
struct HeroDamage : World {
    HeroStatusData* st = nullptr;
    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        st = hero->GetStatus();
        // Only the current HP is lowered; the expected values below subtract from this 30.
        st->mNowHp = 30;
    }
};
} // namespace

TEST_F(HeroDamage, CriticalSevenBecomesElevenWithARedFlash) {
    hero->AddDamage(7, true, SoundId::SE_DAMAGE);
    // 7 x 1.5 = 10.5, rounded half up to 11; the quest total takes the same rounded value.
    EXPECT_EQ(st->mNowHp, 30 - 11);
    EXPECT_EQ(world->GetQuestResult()->mTotalDamage, 11);
    EXPECT_EQ(world->FLASH_SCREEN->GetFlashColor(), engine::Color(1, 0, 0));
    EXPECT_FLOAT_EQ(world->mHitStopCount, 0.1f);
    EXPECT_FLOAT_EQ(world->mShakeCount, 0.2f);
    EXPECT_EQ(sound.Count(SoundId::SE_DAMAGE), 1);
}

TEST_F(HeroDamage, AHitOfTheRemainingHpKillsWithoutHitStop) {
    hero->AddDamage(30, false, SoundId::SE_DAMAGE);
    EXPECT_EQ(st->mNowHp, 0);
    EXPECT_EQ(world->GetQuestResult()->mTotalDamage, 30);
    EXPECT_FLOAT_EQ(world->mHitStopCount, 0.0f);
    EXPECT_FLOAT_EQ(world->mShakeCount, 0.0f);
    // An overkill counts only the HP there was.
    st->mNowHp = 5;
    world->GetQuestResult()->mTotalDamage = 0;
    // AddDamage takes effect although the hero was hit a moment ago: invincibility is checked in
    // DoCollideProcess, not here.
    hero->AddDamage(50, false, SoundId::SE_ZERO);
    EXPECT_EQ(world->GetQuestResult()->mTotalDamage, 5);
}

TEST_F(HeroDamage, AttackDataAddsBothPartsAndResetsTheCombo) {
    world->COMBO_BOARD->DoCountUp();
    world->COMBO_BOARD->DoCountUp();
    AttackData a;
    a.InitAttackData(false, 1.0f, 4, ElementId::FIRE, 3, 0.0f, SoundId::SE_BLOW);
    hero->AddDamage(a);
    // Attack 4 and element 3 at motion 1.0 give 4 + 3 = 7.
    EXPECT_EQ(st->mNowHp, 30 - 7);
    EXPECT_EQ(world->COMBO_BOARD->GetComboNum(), 0);
    // Being hit ends the running combo but keeps the best count reached.
    EXPECT_EQ(world->COMBO_BOARD->GetMaxComboNum(), 2);
}
