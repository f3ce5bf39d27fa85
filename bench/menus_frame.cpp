// A frame of the main scene with the longest stage list open (rank 4 lists
// all its stages), headless: the frame's update, and its update and drawing
// into the 540 x 960 picture.
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "menus/PopupManager.h"
#include "quests/StageParamMaster.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

namespace {
std::unique_ptr<engine::App> StartWithStageList() {
    auto app = benchutil::StartHeadlessQuest("tocklark_bench_menus", 0, 1).app;
    if (!app) return app;
    for (int i = 0; i < 50; ++i) app->RunFrame(); // the town's curtain is longer
    engine::SceneObject* o = app->GetScene()->Find("Canvas/PopupManager");
    auto* popups = o ? o->GetComponent<PopupManager>() : nullptr;
    if (!popups) return nullptr;
    popups->OpenPopupSelectQuestStage(StageParamMaster::CountRankNum());
    for (int i = 0; i < 30; ++i) app->RunFrame(); // past the opening animation
    return app;
}

void BM_StageListFrame(benchmark::State& state) {
    auto app = StartWithStageList();
    if (!app) {
        state.SkipWithError("no headless renderer or no popup manager");
        return;
    }
    for (auto _ : state) app->RunFrame();
}
BENCHMARK(BM_StageListFrame)->Unit(benchmark::kMicrosecond);

void BM_StageListFrameDrawn(benchmark::State& state) {
    auto app = StartWithStageList();
    if (!app) {
        state.SkipWithError("no headless renderer or no popup manager");
        return;
    }
    for (auto _ : state) {
        app->RunFrame();
        app->DrawFrame();
    }
    state.counters["drawCalls"] = app->LastDrawCalls();
    state.counters["quads"] = app->LastQuadCount();
}
BENCHMARK(BM_StageListFrameDrawn)->Unit(benchmark::kMillisecond);
} // namespace
