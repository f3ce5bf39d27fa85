// SPDX-License-Identifier: MIT
// What a long run must not do: grow with its frames, or crash at its end.
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/StartSteps.h"
#include "engine/TriggerArea.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/sdl/TextureStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void BuildLongRunScene(engine::Scene& scene) {
    engine::SceneObject* cam = scene.CreateRoot("Camera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(1.0f);
    engine::SceneObject* box = scene.CreateRoot("Box");
    box->AddComponent<engine::TriggerArea>();
    engine::SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* button = canvas->CreateChild("Button");
    button->AddComponent<engine::UiImage>()->SetSize(60, 20);
    button->AddComponent<engine::UiButton>();
    canvas->CreateChild("Name")->AddComponent<engine::UiTextInput>();
}

std::unique_ptr<engine::App> StartLongRunApp() {
    engine::SceneRegistry::Register("LongRunScene", BuildLongRunScene);
    engine::AppConfig c;
    c.headless = true;
    auto app = std::make_unique<engine::App>(c);
    if (!app->Init()) return nullptr;
    app->LoadScene("LongRunScene");
    return app;
}

// Made before main, so before any function static of the engine: its
// application goes after them all at the process's end, as one kept in a
// global of a benchmark does.
std::unique_ptr<engine::App> gKeptApp;

} // namespace

TEST(StartSteps, MarksAfterTheRecordClosesChangeNothing) {
    engine::StartSteps s;
    s.Mark("SDL");
    s.Mark("window");
    s.Close();
    const std::string line = s.Line();
    EXPECT_EQ(s.Steps(), 2);
    EXPECT_NE(line.find("SDL "), std::string::npos);
    EXPECT_NE(line.find(", window "), std::string::npos);
    for (int i = 0; i < 1000; ++i) s.Mark("first frame's work");
    EXPECT_EQ(s.Line(), line);
    EXPECT_EQ(s.Steps(), 2);
}

TEST(StartSteps, ARecordNeverClosedStillStopsGrowing) {
    engine::StartSteps s;
    for (int i = 0; i < 100000; ++i) s.Mark("first frame's work");
    EXPECT_EQ(s.Steps(), engine::StartSteps::MAX_STEPS);
    // A step is at most a long name and its time.
    EXPECT_LT(s.Line().size(), static_cast<size_t>(engine::StartSteps::MAX_STEPS) * 80);
}

TEST(LongRun, HeadlessStartRecordEndsWithTheFirstFrame) {
    auto app = StartLongRunApp();
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->StartRecord().IsClosed());
    app->RunFrame();
    ASSERT_TRUE(app->StartRecord().IsClosed());
    const size_t afterFirst = app->StartRecord().Line().size();
    EXPECT_NE(app->StartRecord().Line().find("first frame's work"), std::string::npos);
    for (int i = 0; i < 2000; ++i) app->RunFrame();
    EXPECT_EQ(app->StartRecord().Line().size(), afterFirst);
}

TEST(LongRunDeathTest, AnApplicationKeptInAGlobalEndsTheProcessCleanly) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            gKeptApp = StartLongRunApp();
            if (!gKeptApp) std::_Exit(7);
            // The resources' caches are function statics too.
            engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
            if (!engine::Resources::LoadSound("Sounds/se_ok") ||
                !engine::Resources::LoadSheet("Sprites/Ui/menu_frame16x16"))
                std::_Exit(8);
            for (int i = 0; i < 3; ++i) gKeptApp->RunFrame();
            // The registries of shown elements and areas are function
            // statics; the application is destroyed after them.
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LongRun, ARunThatDrawsNothingKeepsTheSlicesButNotThePixels) {
    // Two sheets no other test of this program loads: one read with its
    // pixels kept (as any headless run does), one in a run that never draws.
    const std::string before = engine::Resources::GetAssetDir();
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    auto& store = engine::sdl::TextureStore::Get();
    struct Run {
        bool drawsNothing;
        const char* sheet;
    };
    std::vector<engine::Sprite> kept;
    for (Run run : {Run{false, "Sprites/Unit/monster16x16"}, Run{true, "Sprites/Unit/monster32x32"}}) {
        engine::AppConfig c;
        c.headless = true;
        c.drawsNothing = run.drawsNothing;
        engine::App app(c);
        ASSERT_TRUE(app.Init());
        const size_t bytes = store.SurfaceBytes();
        const engine::SpriteSheet* sheet = engine::Resources::LoadSheet(run.sheet);
        ASSERT_NE(sheet, nullptr) << run.sheet;
        ASSERT_FALSE(sheet->sprites.empty());
        int empty = 0;
        for (const engine::Sprite& sp : sheet->sprites) empty += sp.empty ? 1 : 0;
        // Some slices are drawn and some are blank in either sheet: the
        // emptiness was read from the pixels before they went.
        EXPECT_GT(empty, 0) << run.sheet;
        EXPECT_LT(empty, static_cast<int>(sheet->sprites.size())) << run.sheet;
        if (run.drawsNothing) EXPECT_EQ(store.SurfaceBytes(), bytes);
        else EXPECT_GT(store.SurfaceBytes(), bytes);
        EXPECT_TRUE(store.Has(sheet->sprites[0].texture));
    }
    // The next application draws again and keeps what it loads.
    EXPECT_TRUE(store.KeepsPixels());
    engine::Resources::SetAssetDir(before);
}

namespace {
engine::ScriptEvent At(long frame, engine::ScriptEvent::Type type, int frames = 1) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.type = type;
    e.frames = frames;
    e.x = 270;
    e.y = 480;
    return e;
}

// The frame at which a headless run of that script ends by itself (or the
// budget when it does not).
long FramesRun(std::vector<engine::ScriptEvent> script, float grace, long budget = 5000) {
    engine::SceneRegistry::Register("LongRunScene", BuildLongRunScene);
    engine::AppConfig c;
    c.headless = true;
    c.script = std::move(script);
    c.scriptEndGrace = grace;
    c.maxFrames = budget;
    engine::App app(c);
    if (!app.Init()) return -1;
    app.LoadScene("LongRunScene");
    EXPECT_EQ(app.Run(), 0);
    return app.GetFrame();
}
} // namespace

TEST(LongRun, AScriptThatIsOverEndsTheRunAfterItsGrace) {
    using T = engine::ScriptEvent::Type;
    struct Case {
        const char* what;
        std::vector<engine::ScriptEvent> script;
        float grace;
        long low, high; // the frames the run lasts
    };
    const Case cases[] = {
        // 10 s of game time at 60 frames a second after the last event.
        {"pointer events", {At(5, T::Down), At(30, T::Up)}, 10.0f, 30 + 600, 30 + 602},
        {"a back press", {At(100, T::Back)}, 10.0f, 100 + 600, 100 + 602},
        // A last wait says how long the run goes on.
        {"a last wait", {At(5, T::Down), At(6, T::Up), At(10, T::Wait, 300)}, 10.0f, 10 + 300, 10 + 302},
        // A last quit ends it there.
        {"a last quit", {At(5, T::Down), At(40, T::Quit)}, 10.0f, 41, 41},
        // Without a grace (a window, or a frame budget) it runs its budget.
        {"no grace", {At(5, T::Down), At(30, T::Up)}, -1.0f, 5000, 5000},
    };
    for (const Case& c : cases) {
        const long frames = FramesRun(c.script, c.grace);
        EXPECT_GE(frames, c.low) << c.what;
        EXPECT_LE(frames, c.high) << c.what;
    }
}
