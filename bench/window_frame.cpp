// SPDX-License-Identifier: MIT
// The busiest field (see render_frame.cpp) in the game's window, frame after
// frame: the game's tick, the drawing on the window's renderer and the
// present, as a windowed run does each frame (at a fixed time step, without
// waiting for the next frame's turn). The renderer is the one SDL picks, or
// the one SDL_RENDER_DRIVER names (software, opengl, opengles2); the label
// says which was used. Needs a display (DISPLAY); skipped without one.
// bench_bare_frame --frame draws the same quads with bare SDL2 calls.
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "battle/MonsterManager.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
benchutil::HeadlessQuest gQuest;

void BM_BusiestFieldWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display to open the window on");
        return;
    }
    if (!gQuest.app) gQuest = benchutil::StartBusiestField("tocklark_bench_window", false);
    if (!gQuest.world) {
        state.SkipWithError("the window did not open");
        return;
    }
    for (auto _ : state) {
        benchutil::KeepMonstersUp(gQuest.world);
        benchutil::KeepQuestBusy(gQuest.world);
        gQuest.app->RunFrame();
    }
    state.SetLabel(gQuest.app->RendererName());
    state.counters["drawCalls"] = gQuest.app->LastDrawCalls();
    state.counters["quads"] = gQuest.app->LastQuadCount();
}
BENCHMARK(BM_BusiestFieldWindowFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
} // namespace
