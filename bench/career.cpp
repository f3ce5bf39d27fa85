// SPDX-License-Identifier: MIT
// The self-playing career's pace: one whole 1-1 quest played by the pilot,
// from the town to the end of the quest (results saved as the game does) and
// back, without drawing.
#include "bots/AutoPilot.h"
#include "battle/WorldManager.h"
#include "bots/AutoOutfitter.h"
#include "ids/GameConst.h"
#include "quests/QuestResultData.h"
#include "save/SaveFileStore.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

namespace {
benchutil::HeadlessQuest& TheTown() {
    static benchutil::HeadlessQuest q = benchutil::StartHeadlessQuest("tocklark_bench_career", 0, 1);
    return q;
}

void BM_PilotQuest(benchmark::State& state) {
    benchutil::HeadlessQuest& q = TheTown();
    if (!q.app || !q.world) {
        state.SkipWithError("no application");
        return;
    }
    SaveFileStore::SetDurable(state.range(0) != 0);
    AutoPilot::SetEnabled(true);
    long frames = 0, kills = 0;
    for (auto _ : state) {
        AutoOutfitter::Outfit();
        q.world->InitWorldManager(1, 1, false);
        while (!q.world->IsFinished()) {
            q.app->RunFrame();
            ++frames;
        }
        kills += q.world->GetQuestResult()->mTotalKillNum;
        q.world->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, false);
    }
    AutoPilot::SetEnabled(false);
    SaveFileStore::SetDurable(true);
    state.counters["quests/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/quest"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["kills/quest"] = static_cast<double>(kills) / static_cast<double>(state.iterations());
}
// Argument 1: files synced to the disk as the game does; 0: not synced.
BENCHMARK(BM_PilotQuest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace
