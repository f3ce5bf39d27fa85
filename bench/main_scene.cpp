// SPDX-License-Identifier: MIT
// Frames of the main scene, headless: the town as it stands, and the town with
// 500 trigger areas in the field (half attacks, half bodies, spread along it).
#include "battle/Colliders.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/TriggerArea.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
std::unique_ptr<engine::App> StartTown() {
    auto app = benchutil::StartHeadlessQuest("tocklark_bench_data", 0, 1).app;
    if (app)
        for (int i = 0; i < 50; ++i) app->RunFrame(); // the town's curtain is longer
    return app;
}

void AddAreas(engine::App& app, int count) {
    FieldLayer::SetUpCollisions();
    engine::SceneObject* scroll = app.GetScene()->Find("WorldManager/ScrollGroup");
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* o = scroll->CreateChild("Area");
        o->SetLocalPosition(0.02f * static_cast<float>(i), 0.1f * static_cast<float>(i % 3));
        auto* t = o->AddComponent<engine::TriggerArea>();
        t->SetBox(0, 0, 0.08f, 0.08f);
        t->SetLayer(i % 2 ? FieldLayer::HERO_ATTACK : FieldLayer::MONSTER_BODY);
    }
}

void BM_TownFrame(benchmark::State& state) {
    auto app = StartTown();
    if (!app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    AddAreas(*app, static_cast<int>(state.range(0)));
    for (auto _ : state) app->RunFrame();
    state.counters["overlapPairs"] = app->LastOverlapPairs();
}

// One frame of the loop as the game ticks it; headless, nothing is drawn
// unless asked, so this is the update cost.
BENCHMARK(BM_TownFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_TownFrameDrawn(benchmark::State& state) {
    auto app = StartTown();
    if (!app) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        app->RunFrame();
        app->DrawFrame();
    }
    state.counters["drawCalls"] = app->LastDrawCalls();
}
// The same frame drawn by the software renderer into the 540 x 960 picture.
BENCHMARK(BM_TownFrameDrawn)->Unit(benchmark::kMillisecond);
} // namespace
