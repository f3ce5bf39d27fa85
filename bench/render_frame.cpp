// SPDX-License-Identifier: MIT
// Drawn frames of the busiest field, headless: the underwater field (land,
// a see-through wall, the sky gradient, the distant view and decorations, the
// most layers of the field catalog) on stage 2-10, with the stage's most
// monsters alive, the bullet pool full, the damage labels in play and the
// HUD shown. Each frame is drawn by the software renderer into the 540 x 960
// picture; the counters give the draw calls (batches of one sheet) and quads.
// Set TOCKLARK_BENCH_SHOT to a PNG path to keep the last frame as a picture,
// TOCKLARK_BENCH_FRAME_DIR to a folder to write its quads and pictures there
// (what bench_bare_frame --frame draws).
#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "battle/MonsterManager.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {
benchutil::HeadlessQuest gQuest;

bool StartBusiestField() {
    if (gQuest.app) return gQuest.world != nullptr;
    gQuest = benchutil::StartBusiestField("tocklark_bench_render");
    return gQuest.world != nullptr;
}

void Report(benchmark::State& state, double monsters, double frames) {
    engine::App& app = *gQuest.app;
    int bullets = 0;
    for (ObjBullet* b : gQuest.world->BULLET_MANAGER->LIST_BULLET) bullets += b->IsObjEnable();
    state.counters["drawCalls"] = app.LastDrawCalls();
    state.counters["quads"] = app.LastQuadCount();
    state.counters["monstersInPlay"] = frames > 0 ? monsters / frames : 0;
    state.counters["bulletsInPlay"] = bullets;
    if (const char* shot = std::getenv("TOCKLARK_BENCH_SHOT")) app.SaveScreenshot(shot);
    // The frame's quads and pictures, for the bare SDL2 program to draw the same.
    if (const char* dir = std::getenv("TOCKLARK_BENCH_FRAME_DIR")) {
        std::string error;
        if (!app.SaveFrameDump(dir, error)) state.SkipWithError(("frame not written: " + error).c_str());
    }
}

// The whole frame: the game's tick, then the drawing.
void BM_BusiestFieldFrameDrawn(benchmark::State& state) {
    if (!StartBusiestField()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    double monsters = 0, frames = 0;
    for (auto _ : state) {
        benchutil::KeepMonstersUp(gQuest.world);
        benchutil::KeepQuestBusy(gQuest.world);
        gQuest.app->RunFrame();
        gQuest.app->DrawFrame();
        monsters += gQuest.world->MONSTER_MANAGER->CountMonsterNum();
        frames += 1;
    }
    Report(state, monsters, frames);
}
// A fixed number of frames, so that the standing frame below is the same one
// on every run.
BENCHMARK(BM_BusiestFieldFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

// The drawing alone, of one standing frame.
void BM_BusiestFieldDrawOnly(benchmark::State& state) {
    if (!StartBusiestField()) {
        state.SkipWithError("no headless renderer");
        return;
    }
    benchutil::KeepMonstersUp(gQuest.world);
    benchutil::KeepQuestBusy(gQuest.world);
    gQuest.app->RunFrame();
    for (auto _ : state) gQuest.app->DrawFrame();
    Report(state, gQuest.world->MONSTER_MANAGER->CountMonsterNum(), 1);
}
BENCHMARK(BM_BusiestFieldDrawOnly)->Unit(benchmark::kMillisecond);
} // namespace
