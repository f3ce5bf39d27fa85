// SPDX-License-Identifier: MIT
// One frame of a quest, headless: the hero attacking back and forth among ten
// monsters of the stage, with its hits, damage numbers, drops and respawns.
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"
#include "battle/MonsterManager.h"
#include "quests/QuestResultData.h"
#include "save/DebugStartOption.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using Quest = benchutil::HeadlessQuest;

// One application for the whole run.
Quest& TheQuest() {
    static Quest q = [] {
        Quest q = benchutil::StartHeadlessQuest("tocklark_bench_world", 1, 1);
        if (!q.world) return q;
        // Ten monsters asked for, kept up by the respawn: both counts in the
        // stage's packed field set (the minimum has one digit).
        q.world->mStageParam.mFieldPosSizeMinMaxBgm =
            benchutil::WithMonsterCounts(q.world->mStageParam.mFieldPosSizeMinMaxBgm, 9, 10);
        for (int i = 0; i < 10; ++i) q.world->CreateMonster();
        return q;
    }();
    return q;
}

// Keeps the hero attacking: a full side fling whenever the last one ended,
// turning at the walls (where the knocked-back monsters gather); the quest
// clock is held so that it never ends.
void KeepAttacking(WorldManager* w) {
    UnitHero* hero = w->UNIT_HERO;
    w->mQuestTimer = 30.0f;
    if (hero->IsAttacking()) return;
    float r = hero->GetPosRatioX();
    bool left = r > 0.97f ? true : (r < 0.03f ? false : hero->IsLeft());
    hero->SetLeftFlg(left, false);
    hero->DoAttack(1.0f, left ? 180.0f : 0.0f, 1.0f);
}

void BM_QuestFrame(benchmark::State& state) {
    Quest& q = TheQuest();
    if (!q.app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    double pairs = 0, frames = 0;
    int kills = q.world->GetQuestResult()->GetTotalKillNum();
    for (auto _ : state) {
        KeepAttacking(q.world);
        q.app->RunFrame();
        pairs += q.app->LastOverlapPairs();
        frames += 1;
    }
    state.counters["monsters"] = q.world->MONSTER_MANAGER->CountMonsterNum();
    state.counters["pairsPerFrame"] = frames > 0 ? pairs / frames : 0;
    state.counters["kills"] = q.world->GetQuestResult()->GetTotalKillNum() - kills;
}
// The whole frame as the game ticks it (physics, interface and world).
BENCHMARK(BM_QuestFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldUpdateOnly(benchmark::State& state) {
    Quest& q = TheQuest();
    if (!q.app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        KeepAttacking(q.world);
        q.world->UpdateWorldManager(1.0f / 60.0f);
    }
    state.counters["monsters"] = q.world->MONSTER_MANAGER->CountMonsterNum();
}
// The world's own step alone (UpdateWorldManager).
BENCHMARK(BM_WorldUpdateOnly)->Unit(benchmark::kMicrosecond);
} // namespace
