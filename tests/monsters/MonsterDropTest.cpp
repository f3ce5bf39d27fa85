// SPDX-License-Identifier: MIT
// What a fallen monster leaves: how many pickups, which kinds by its drop
// materials and their rates, and a kill by the hero's own hit whose drops
// end in the material record.
#include "MonsterFixture.h"

#include "battle/WorldSaveLink.h"
#include "equipment/MaterialParamMaster.h"
#include "bestiary/MonsterParamMaster.h"

#include <map>

using namespace monstertest;
using MonsterDrop = MonsterWorld;

namespace {
// Kills monsters, mostly slimes spawned afresh, and tallies the pickups they leave by material.
// The first two tests deal the damage directly and reset the bullet and monster managers before
// each kill, so that a tally holds the drops of that kill alone. One checks the bounds on every
// single kill, the other the averages over many. The last test takes the whole path: the hero's
// hit, the drops, their collection and the two records that count them.
std::map<MaterialId::ID, int> Kinds(const std::vector<ObjBullet*>& pickups) {
    std::map<MaterialId::ID, int> out;
    for (ObjBullet* b : pickups) ++out[b->GetMaterialId()];
    return out;
}
} // namespace

TEST_F(MonsterDrop, HowManyPickupsAFallenMonsterLeaves) {
    // The sums give material rolls first and coins last. A plain slime leaves 3 + 2 = 5, a drop-up
    // of 2 makes it 5 + 2 = 7, a sure gem 3 + 1 + 2 = 6, and a boss 9 + 10 = 19, or 20 with a
    // ring.
    struct Case {
        bool boss;
        int dropUp;
        float seek;
        int least, most; // the ring chance of a boss adds one
        int coinsAtLeast;
    } cases[] = {
        {false, 0, 0.0f, 3 + 2, 3 + 2, 2},
        {false, 2, 0.0f, 5 + 2, 5 + 2, 2},
        {false, 0, 1.0f, 3 + 1 + 2, 3 + 1 + 2, 2}, // a sure seek-recovery gem
        {true, 0, 0.0f, 9 + 10, 9 + 10 + 1, 10},
    };
    for (const Case& c : cases) {
        // Drops are drawn by chance, so each case is repeated and the bounds must hold in every
        // round.
        for (int round = 0; round < 20; ++round) {
            world->BULLET_MANAGER->InitBulletManager();
            mgr->InitMonstertManager();
            // Both values are set for each case because the hero is not reset here; otherwise the
            // sure gem of the third case would carry over to the boss.
            hero->GetStatus()->mDropUpNum = c.dropUp;
            hero->GetStatus()->mSeekRecoveryRatio = c.seek;
            MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true, c.boss);
            m->AddDamage(100000, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.3f, true);
            std::vector<ObjBullet*> p = Pickups();
            EXPECT_GE(static_cast<int>(p.size()), c.least) << "boss " << c.boss << " up " << c.dropUp;
            EXPECT_LE(static_cast<int>(p.size()), c.most) << "boss " << c.boss << " up " << c.dropUp;
            auto kinds = Kinds(p);
            // Indexing the map adds a zero entry for an absent kind. Only kinds that the loop
            // below accepts are looked up this way.
            EXPECT_GE(kinds[MaterialId::COIN], c.coinsAtLeast);
            if (c.seek >= 1.0f) {
                EXPECT_GE(kinds[MaterialId::LIFEGEM], 1);
            }
            // Only the slime's own materials, gems, coins (and a boss's ring).
            const MonsterParamData& row = *m->GetStatus().mParam;
            for (const auto& [id, n] : kinds) {
                bool own = id == row.GetDropMaterial(0) || id == row.GetDropMaterial(1) || id == row.GetDropMaterial(2);
                EXPECT_TRUE(own || id == MaterialId::COIN || id == MaterialId::LIFEGEM ||
                            (c.boss && id == MaterialId::RING))
                    << "unexpected material " << id;
            }
            // Every pickup starts at the monster.
            for (ObjBullet* b : p) EXPECT_NEAR(b->GetPosX(), 1.0f, 0.05f);
        }
    }
}

TEST_F(MonsterDrop, MaterialsGemsAndRingsComeAtTheirRates) {
    const MonsterParamData& row = MonsterParamMaster::GetParam(MonsterId::SLIME);
    std::map<MaterialId::ID, double> expected; // per kill
    for (int i = 0; i < 3; ++i) {
        const MaterialParamData& mat = MaterialParamMaster::GetParam(row.GetDropMaterial(i));
        // Nine rolls in ten are left for materials, and a ratio of n means one in n: a ratio of 3
        // gives 0.9 / 3 = 0.3 per kill, or 450 in 1500 kills. Slots that share a material add up.
        // A ratio below 1 is left out, which also keeps zero from the division.
        if (mat.GetRatio() >= 1) expected[mat.GetMaterialId()] += 0.9 / mat.GetRatio();
    }
    ASSERT_FALSE(expected.empty());
    // Enough kills to steady the averages: 1500 × 3 × 0.1 gives 450 gems, accepted within 112.5
    // either way.
    const int kills = 1500;
    std::map<MaterialId::ID, int> got;
    for (int k = 0; k < kills; ++k) {
        world->BULLET_MANAGER->InitBulletManager();
        mgr->InitMonstertManager();
        MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true);
        m->AddDamage(100000, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
        for (const auto& [id, n] : Kinds(Pickups())) got[id] += n;
    }
    // Three rolls a kill, one in ten a gem.
    EXPECT_NEAR(got[MaterialId::LIFEGEM], kills * 3 * 0.1, kills * 3 * 0.1 * 0.25);
    // The flat 8 widens the band for rare materials, where chance weighs more: 20 expected allows
    // 7 + 8 = 15 either way.
    for (const auto& [id, perKill] : expected)
        EXPECT_NEAR(got[id], kills * perKill, kills * perKill * 0.35 + 8) << "material " << id;
    EXPECT_EQ(got[MaterialId::RING], 0); // rings only from bosses

    int rings = 0;
    for (int k = 0; k < 400; ++k) {
        world->BULLET_MANAGER->InitBulletManager();
        mgr->InitMonstertManager();
        MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true, true);
        m->AddDamage(100000000, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
        rings += Kinds(Pickups())[MaterialId::RING];
    }
    // One boss in ten leaves a ring, so 400 kills give about 40; 18 to 62 pass.
    EXPECT_NEAR(rings, 40, 22);
}

TEST_F(MonsterDrop, TheHerosHitKillsAndItsDropsReachTheMaterialRecord) {
    hero->SetPos(1.0f, 0.0f);
    MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true);
    Born(m);
    hero->GetStatus()->mAttackPower = 500;
    // Critical hits are ruled out in both the status and the attack data, so chance does not alter
    // the damage.
    hero->GetStatus()->mCriticalRatio = 0.0f;
    hero->GetAttackData().mCriticalRatio = 0.0f;
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(hero->IsAttacking());
    // Set after DoAttack, so it replaces whatever damage the attack was started with.
    hero->GetAttackData().mDamageValue = 500; // far above the slime's 30 HP
    // The hit is queued by hand and then processed, so the test does not depend on collision
    // detection.
    m->AddCollideReserveAttacker(hero);
    m->DoCollideProcess();
    ASSERT_EQ(m->GetState(), BaseMonster::DEATH);
    EXPECT_EQ(world->GetQuestResult()->mKillMonsterMap[MonsterId::SLIME], 1);
    std::vector<ObjBullet*> p = Pickups();
    ASSERT_GE(p.size(), 5u);
    auto kinds = Kinds(p);
    std::map<MaterialId::ID, int> before;
    // The saved record may already hold materials, so its counts are read before collecting and
    // only the gain is compared.
    for (const auto& [id, n] : kinds) before[id] = WorldSaveLink::GetMaterialHasNum(id);
    // The pickups can be taken once they have settled.
    for (int i = 0; i < 60; ++i) world->BULLET_MANAGER->UpdateBulletManager(kFrame);
    for (ObjBullet* b : p) {
        // Each pickup must still be waiting when its turn comes; one already taken would upset the
        // counts.
        ASSERT_TRUE(b->IsObjEnable());
        hero->AddCollideReserveAttacker(b);
        hero->DoCollideProcess();
    }
    for (const auto& [id, n] : kinds) {
        if (id == MaterialId::LIFEGEM) continue; // heals instead
        EXPECT_EQ(WorldSaveLink::GetMaterialHasNum(id) - before[id], n) << "material " << id;
        // The quest result is compared with n directly, not as a gain, because it is expected to
        // start without materials.
        EXPECT_EQ(world->GetQuestResult()->mGetMaterialMap[id], n) << "material " << id;
    }
}
