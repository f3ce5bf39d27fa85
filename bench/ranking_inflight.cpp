// SPDX-License-Identifier: MIT
// A frame's cost with a ranking request in flight against one without: the
// request is held by its transport for the whole run, so every measured
// frame is one where the answer has not come; the frame must not wait.
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "ids/BuildInfo.h"
#include "app/MainSceneBuilder.h"
#include "save/Global.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

void RunFrames(benchmark::State& state, bool inFlight) {
    engine::Resources::SetAssetDir(BuildInfo::AssetDir());
    auto dir = std::filesystem::temp_directory_path() / ("tocklark_bench_rank_" + std::to_string(::getpid()));
    engine::DataFolder::SetPath(dir.string());
    Global::ResetInstance();
    engine::SceneRegistry::Register("BenchRankScene", BuildMainScene);
    engine::AppConfig c;
    c.headless = true;
    engine::App app(c);
    app.Init();
    app.LoadScene("BenchRankScene");
    app.RunFrame();
    std::atomic<bool> release{false};
    engine::WorkerHttpClient http(
        [&](const engine::HttpRequest&, const engine::HttpGiveUp&) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return engine::HttpResponse{503, "", ""};
        },
        engine::MainThreadQueue::Main());
    if (inFlight) http.Send({"GET", "http://127.0.0.1:1/1/classes/RankingDataClassVer1", {}, "", 1000}, {}, nullptr);
    for (auto _ : state) app.RunFrame();
    release = true;
    http.WaitIdle();
    engine::MainThreadQueue::Main().Clear();
    Global::ResetInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_TownFrameIdle(benchmark::State& state) { RunFrames(state, false); }
void BM_TownFrameRequestInFlight(benchmark::State& state) { RunFrames(state, true); }

} // namespace

BENCHMARK(BM_TownFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownFrameRequestInFlight)->Unit(benchmark::kMicrosecond);
