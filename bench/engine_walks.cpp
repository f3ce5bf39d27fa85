// SPDX-License-Identifier: MIT
// The engine's per-frame walks alone, on scenes shaped like the game's: the
// pointer's hit test over an interface of many elements (most hidden, as
// pooled rows and closed screens are), and the trigger-area step over a field
// whose scrolling group moves every frame.
#include "engine/EventSystem.h"
#include "engine/Scene.h"
#include "engine/TriggerArea.h"
#include "engine/Ui.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
// Screens of rows of buttons with an icon and a label each; all but one screen
// hidden.
void BM_HitTest(benchmark::State& state) {
    const int screens = static_cast<int>(state.range(0));
    engine::Scene scene("Bench");
    engine::SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int s = 0; s < screens; ++s) {
        engine::SceneObject* screen = canvas->CreateChild("Screen" + std::to_string(s));
        screen->AddComponent<engine::UiImage>()->SetSize(270, 480);
        for (int r = 0; r < 10; ++r) {
            engine::SceneObject* row = screen->CreateChild("Row" + std::to_string(r));
            row->SetLocalPosition(0, 200.0f - 40.0f * static_cast<float>(r));
            row->AddComponent<engine::UiImage>()->SetSize(240, 36);
            row->AddComponent<engine::UiButton>();
            engine::SceneObject* icon = row->CreateChild("Icon");
            icon->SetLocalPosition(-100, 0);
            icon->AddComponent<engine::UiImage>()->SetSize(30, 30);
            row->CreateChild("Label")->AddComponent<engine::UiText>()->SetSize(180, 30);
        }
        screen->SetActive(s == screens - 1);
    }
    std::vector<engine::Scene*> scenes{&scene};
    float y = -240;
    long hits = 0;
    for (auto _ : state) {
        y = y > 240 ? -240 : y + 7.3f;
        engine::SceneObject* hit = engine::EventSystem::HitTest(scenes, {-100, y});
        hits += hit != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitTest)->Arg(1)->Arg(8)->Arg(32);

// A scrolling group that moves every frame holds monsters of three levels of
// parts, each with a trigger area; most of the pool is hidden.
void BM_FieldStep(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    engine::Physics::ResetLayerCollisions();
    engine::Physics::SetLayerCollision(1, 2, true);
    engine::Scene scene("Bench");
    engine::SceneObject* world = scene.CreateRoot("World");
    engine::SceneObject* scroll = world->CreateChild("Scroll");
    for (int m = 0; m < monsters; ++m) {
        engine::SceneObject* monster = scroll->CreateChild("Monster");
        monster->SetLocalPosition(0.3f * static_cast<float>(m), 0.1f * static_cast<float>(m % 5));
        engine::SceneObject* body = monster->CreateChild("Body");
        body->SetLocalEuler(0, 0, 15.0f * static_cast<float>(m % 4));
        engine::SceneObject* part = body->CreateChild("Part");
        part->SetLocalScale(1.2f, 0.8f);
        auto* area = part->AddComponent<engine::TriggerArea>();
        area->SetBox(0, 0, 0.4f, 0.4f);
        area->SetLayer(1 + m % 2);
        for (int h = 0; h < 6; ++h) part->CreateChild("Hidden")->SetActive(false);
        monster->SetActive(m % 4 == 0); // a pool: a quarter shown
    }
    std::vector<engine::SceneObject*> roots{world};
    float x = 0;
    int pairs = 0;
    for (auto _ : state) {
        x -= 0.01f;
        scroll->SetLocalPosition(x, 0);
        pairs += engine::Physics::Step(roots);
    }
    benchmark::DoNotOptimize(pairs);
    engine::Physics::ResetLayerCollisions();
}
BENCHMARK(BM_FieldStep)->Arg(40)->Arg(200);
} // namespace
