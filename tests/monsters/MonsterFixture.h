// SPDX-License-Identifier: MIT
#pragma once
// A quest world without spawning (the world loop is not run) in which single
// monsters are created and driven frame by frame.
#include "battle/TestWorld.h"

#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "equipment/HeroStatusData.h"
#include "monsters/DebugMonsterOption.h"
#include "battle/MonsterManager.h"
#include "monsters/MonsterSimple.h"
#include "engine/SpriteRenderer.h"
#include "quests/QuestResultData.h"

namespace monstertest {

constexpr float kFrame = 1.0f / 60.0f;

struct MonsterWorld : testworld::World {
    MonsterManager* mgr = nullptr;

    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        mgr = world->MONSTER_MANAGER;
        mgr->InitMonstertManager();
        world->BULLET_MANAGER->InitBulletManager();
        hero->SetPos(world->GetFieldWidth() * 0.5f, 0.0f);
        hero->GetStatus()->mDropUpNum = 0;
        hero->GetStatus()->mSeekRecoveryRatio = 0.0f;
    }
    void TearDown() override {
        DebugMonsterOption::Reset();
        World::TearDown();
    }
    MonsterSimple* Spawn(MonsterId::ID id, int level, float x, bool left, bool boss = false) {
        auto* m = dynamic_cast<MonsterSimple*>(mgr->GetFreeMonster(true, id));
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        m->InitMonster(id, level, boss);
        m->SetPos(x, 0.0f);
        m->SetLeftFlg(left, true);
        return m;
    }
    // Runs the monster alone for a time, one frame at a time.
    static void Run(BaseMonster* m, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
            engine::Time::Advance(kFrame);
            m->UpdateObj(kFrame);
        }
    }
    // Frames until the condition holds (at most `limit` seconds); -1 if never.
    template <class F> static int RunUntil(BaseMonster* m, float limit, F cond) {
        for (int i = 0, n = static_cast<int>(limit / kFrame); i < n; ++i) {
            engine::Time::Advance(kFrame);
            m->UpdateObj(kFrame);
            if (cond()) return i + 1;
        }
        return -1;
    }
    // Past the birth: 1.5 s in the magic circle.
    static void Born(BaseMonster* m) { Run(m, 1.5f + kFrame); }

    // The material pickups now in the field.
    std::vector<ObjBullet*> Pickups() const {
        std::vector<ObjBullet*> out;
        for (ObjBullet* b : world->BULLET_MANAGER->LIST_BULLET)
            if (b->IsObjEnable() && b->GetBulletId() == BulletId::MATERIAL) out.push_back(b);
        return out;
    }
};

} // namespace monstertest
