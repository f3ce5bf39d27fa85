// One frame of a quest, headless: the hero attacking back and forth among ten
// monsters of the stage, with its hits, damage numbers, drops and respawns.
#include "battle/DebugStartOption.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "frame/BuildInfo.h"
#include "frame/GameScenes.h"
#include "monsters/MonsterManager.h"
#include "quests/QuestResultData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
// The stage's packed field with its monster counts replaced: the minimum is
// one digit (100s place), the maximum two (1s and 10s of the thousands).
int WithMonsterCounts(int packed, int minNum, int maxNum) {
    int minPart = (packed / 10000) % 10, maxPart = (packed / 100) % 100;
    return packed - minPart * 10000 - maxPart * 100 + minNum * 10000 + maxNum * 100;
}

struct Quest {
    std::unique_ptr<engine::App> app;
    WorldManager* world = nullptr;
};

// One application for the whole run: the sound manager keeps the sources it
// made in the first application's persistent scene.
Quest& TheQuest() {
    static Quest q = [] {
    Quest q;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tocklark_bench_world";
    std::filesystem::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    engine::Resources::SetAssetDir(BuildInfo::AssetDir());
    RegisterGameScenes();
    DebugStartOption::SetStartStage(1, 1);
    engine::AppConfig c;
    c.headless = true;
    q.app = std::make_unique<engine::App>(c);
    if (!q.app->Init()) {
        q.app.reset();
        return q;
    }
    q.app->LoadScene("MainScene");
    for (int i = 0; i < 70; ++i) q.app->RunFrame(); // past the opening curtain
    q.world = q.app->GetScene()->Find("WorldManager")->GetComponent<WorldManager>();
    // Ten monsters asked for, kept up by the respawn.
    // Stage size, minimum and maximum of monsters sit in one packed field:
    // keep the rest, set both counts to 10.
    q.world->mStageParam.mFieldPosSizeMinMaxBgm = WithMonsterCounts(q.world->mStageParam.mFieldPosSizeMinMaxBgm, 9, 10);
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
