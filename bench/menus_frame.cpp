// SPDX-License-Identifier: MIT
// A frame of the main scene with the longest stage list open (the rank with
// the most stages, every one of them cleared so that all are listed),
// headless: the frame's update, and its update and drawing into the 540 x 960
// picture.
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "save/StarSaveData.h"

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
    int longest = 1;
    for (int r = 1; r <= StageParamMaster::CountRankNum(); ++r)
        if (StageParamMaster::CountStageNum(r) > StageParamMaster::CountStageNum(longest)) longest = r;
    StarSaveData& stars = Global::Instance().GetStarSD();
    for (int no = 1; no <= StageParamMaster::CountStageNum(longest); ++no) stars.UpdateStarNum(longest, no - 1, 1);
    stars.UpdateStarSum(longest);
    popups->OpenPopupSelectQuestStage(longest);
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
    int rows = 0;
    auto* list = app->GetScene()->Find("Canvas/PopupManager/AllGroup/PopupGeneralButtonList");
    if (auto* l = list ? list->GetComponent<PopupGeneralButtonList>() : nullptr)
        for (const PopupGeneralButton* b : l->LIST_BTN) rows += b->GetObject()->IsActiveSelf() ? 1 : 0;
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StageListFrameDrawn)->Unit(benchmark::kMillisecond);
} // namespace
