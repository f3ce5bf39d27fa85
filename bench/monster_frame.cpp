// SPDX-License-Identifier: MIT
// The heaviest quest frame: a stage's monsters (1, 5, 10, 20), the bullet
// pool full (50: the monsters' shots and dropped items) and the ten damage
// labels in play, with the hero attacking back and forth and kept alive.
#include "battle/BulletManager.h"
#include "battle/DamageLabelManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"
#include "battle/MonsterManager.h"
#include "save/DebugStartOption.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
benchutil::HeadlessQuest gQuest;
engine::App* gApp = nullptr;
WorldManager* gWorld = nullptr;

// One application for the whole run, in a quest on a three-screen stage.
bool StartQuest() {
    if (!gQuest.app) {
        gQuest = benchutil::StartHeadlessQuest("tocklark_bench_monsters", 1, 3);
        gApp = gQuest.app.get();
        gWorld = gQuest.world;
    }
    return gWorld != nullptr;
}


void BM_HeaviestQuestFrame(benchmark::State& state) {
    if (!StartQuest()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    const int monsters = static_cast<int>(state.range(0));
    gWorld->InitWorldManager(1, 3, false);
    for (int i = 0; i < 80; ++i) gApp->RunFrame(); // the curtain again
    gWorld->mStageParam.mFieldPosSizeMinMaxBgm =
        benchutil::WithMonsterCounts(gWorld->mStageParam.mFieldPosSizeMinMaxBgm, std::min(monsters, 9), monsters);
    // The pool holds at most ten of a class; past that a creation takes over a
    // monster in play, so the count tops out there.
    for (int tries = 0; tries < 2 * monsters && gWorld->MONSTER_MANAGER->CountMonsterNum() < monsters; ++tries)
        gWorld->CreateMonster();
    for (int i = 0; i < 120; ++i) {
        benchutil::KeepQuestBusy(gWorld);
        gApp->RunFrame(); // born and fighting
    }
    double inPlay = 0, bullets = 0, frames = 0;
    for (auto _ : state) {
        benchutil::KeepQuestBusy(gWorld);
        gApp->RunFrame();
        inPlay += gWorld->MONSTER_MANAGER->CountMonsterNum();
        int used = 0;
        for (ObjBullet* b : gWorld->BULLET_MANAGER->LIST_BULLET) used += b->IsObjEnable();
        bullets += used;
        frames += 1;
    }
    state.counters["monstersInPlay"] = frames > 0 ? inPlay / frames : 0;
    state.counters["bulletsInPlay"] = frames > 0 ? bullets / frames : 0;
}
BENCHMARK(BM_HeaviestQuestFrame)->Arg(1)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
} // namespace
