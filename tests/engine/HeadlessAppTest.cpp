// SPDX-License-Identifier: MIT
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/ScriptPlayer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

#include <gtest/gtest.h>
#include "common/TestImage.h"

#include <cstdio>
#include <filesystem>
#include <vector>
#include <unistd.h>

using engine::App;
using engine::AppConfig;
using engine::SceneObject;

namespace {
// Remembers where the pointer touched it, in its own local coordinates.
class TouchPad : public engine::Component {
    ENGINE_COMPONENT(TouchPad)
public:
    // Makes the pad the receiver of the events; the UiImage beside it gives it the area that
    // catches the pointer.
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override { mDown = e.ToLocal(GetObject()); ++mDowns; }
    void OnDrag(const engine::PointerEvent& e) override { mDrag = e.ToLocal(GetObject()); ++mDrags; }
    void OnPointerUp(const engine::PointerEvent& e) override { ++mUps; }
    // These hold only the latest positions, so the counters are what tells a missing event from
    // one at (0, 0).
    engine::Vec2 mDown, mDrag;
    int mDowns = 0, mDrags = 0, mUps = 0;
};

// Set by BuildTestScene on each load. They point into the running App's scene and must not be used
// once that scene is gone.
TouchPad* gPad = nullptr;
engine::UiButton* gButton = nullptr;
int gClicks = 0;

// The pad is 40 x 40 under a parent scaled by 2, so it covers x 10 to 90 and y -140 to -60 on the
// canvas. The button covers x -110 to -50 and y 140 to 160. They do not overlap, so a press meant
// for one cannot reach the other.
void BuildTestScene(engine::Scene& scene) {
    SceneObject* cam = scene.CreateRoot("Camera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(1.0f);
    cam->GetComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0.1f, 0.2f, 0.9f));
    SceneObject* box = scene.CreateRoot("Box");
    auto* sr = box->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Resources::WhiteSprite());
    sr->SetSize(0.5f, 0.5f);
    sr->SetColor(engine::Color(1, 0, 0));

    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* group = canvas->CreateChild("Group");
    group->SetLocalPosition(50, -100);
    group->SetLocalScale(2, 2);
    SceneObject* pad = group->CreateChild("Pad");
    pad->AddComponent<engine::UiImage>()->SetSize(40, 40);
    gPad = pad->AddComponent<TouchPad>();
    SceneObject* button = canvas->CreateChild("Button");
    button->SetLocalPosition(-80, 150);
    button->AddComponent<engine::UiImage>()->SetSize(60, 20);
    gButton = button->AddComponent<engine::UiButton>();
    gButton->AddOnClick([] { ++gClicks; });
}

// The position defaults to (0, 0) for events that have none, such as Back.
engine::ScriptEvent Ev(long frame, engine::ScriptEvent::Type type, float x = 0, float y = 0) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

struct Headless : ::testing::Test {
    std::unique_ptr<App> app;
    // The scene must be registered before it is loaded by name. This first load runs at once, so
    // gPad and gButton are valid when Start returns. The click count is a global and is cleared
    // here so that no test inherits clicks from another.
    void Start(std::vector<engine::ScriptEvent> script = {}) {
        engine::SceneRegistry::Register("EngineTestScene", BuildTestScene);
        AppConfig c;
        c.headless = true;
        c.script = std::move(script);
        app = std::make_unique<App>(c);
        ASSERT_TRUE(app->Init());
        gClicks = 0;
        app->LoadScene("EngineTestScene");
    }
};

} // namespace

TEST_F(Headless, PointerPositionsArriveInTheElementsLocalSpace) {
    Start();
    app->RunFrame();
    // The pad's centre is at canvas (50, -100); scaled by 2, local (5, 3) is canvas (60, -94).
    app->InjectPointer(engine::ScriptEvent::Type::Down, 60, -94);
    // Local position: (40 - 50) / 2 = -5 and (-110 + 100) / 2 = -5.
    app->InjectPointer(engine::ScriptEvent::Type::Move, 40, -110);
    app->InjectPointer(engine::ScriptEvent::Type::Up, 40, -110);
    EXPECT_EQ(gPad->mDowns, 1);
    EXPECT_NEAR(gPad->mDown.x, 5.0f, 1e-4);
    EXPECT_NEAR(gPad->mDown.y, 3.0f, 1e-4);
    // Drags keep going to the pressed element even past its edge.
    EXPECT_EQ(gPad->mDrags, 1);
    EXPECT_NEAR(gPad->mDrag.x, -5.0f, 1e-4);
    EXPECT_NEAR(gPad->mDrag.y, -5.0f, 1e-4);
    EXPECT_EQ(gPad->mUps, 1);
}

TEST_F(Headless, ScriptedWindowPixelsMapToTheCanvas) {
    // Window pixel (270 + 2 x, 480 - 2 y) of the 540 x 960 window is canvas (x, y):
    // canvas (60, -100) is local (5, 0) of the pad.
    Start({Ev(2, engine::ScriptEvent::Type::Down, 270 + 120, 480 + 200),
           Ev(3, engine::ScriptEvent::Type::Up, 270 + 120, 480 + 200)});
    // Frames count from 0, so five runs cover frames 0 to 4 and take in the press at 2 and the
    // release at 3.
    for (int i = 0; i < 5; ++i) app->RunFrame();
    EXPECT_EQ(gPad->mDowns, 1);
    EXPECT_NEAR(gPad->mDown.x, 5.0f, 1e-3);
    EXPECT_NEAR(gPad->mDown.y, 0.0f, 1e-3);
}

TEST_F(Headless, ButtonPressesOnlyWhenReleasedOverIt) {
    Start();
    app->RunFrame();
    app->InjectPointer(engine::ScriptEvent::Type::Down, -80, 150);
    app->InjectPointer(engine::ScriptEvent::Type::Up, -80, 150);
    EXPECT_EQ(gClicks, 1);
    // The press starts on the button again, but the release at (100, 0) is well outside it, so the
    // count must stay at 1.
    app->InjectPointer(engine::ScriptEvent::Type::Down, -80, 150);
    app->InjectPointer(engine::ScriptEvent::Type::Move, 100, 0);
    app->InjectPointer(engine::ScriptEvent::Type::Up, 100, 0);
    EXPECT_EQ(gClicks, 1); // slid off before release
    // The same press and release that clicked at first must now do nothing.
    gButton->SetInteractable(false);
    app->InjectPointer(engine::ScriptEvent::Type::Down, -80, 150);
    app->InjectPointer(engine::ScriptEvent::Type::Up, -80, 150);
    EXPECT_EQ(gClicks, 1);
}

TEST_F(Headless, ScriptedBackKeyIsHeldForOneFrame) {
    Start({Ev(1, engine::ScriptEvent::Type::Back)});
    // This is frame 0, before the scripted key. The next run is frame 1, where the key is down,
    // and the one after shows that it was let go without a release event in the script.
    app->RunFrame();
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape));
    app->RunFrame();
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Escape));
    app->RunFrame();
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape));
}

// Backs from outside the frame (the browser's back gestures) are each a
// press, whether they come alone, several before one frame, or in the frame
// of a scripted back.
TEST_F(Headless, BacksFromOutsideTheFrameAreEachCountedAsAPress) {
    struct Case {
        const char* what;
        int outside;   // PressBackNextFrame calls before the frame
        bool scripted; // a scripted back in that frame too
        long presses;
    };
    const Case cases[] = {
        {"one back", 1, false, 1},
        {"two backs in one frame", 2, false, 2},
        {"three backs in one frame", 3, false, 3},
        {"a back beside a scripted one", 1, true, 2},
        {"none", 0, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<engine::ScriptEvent> events;
        if (c.scripted) events.push_back(Ev(1, engine::ScriptEvent::Type::Back));
        Start(events);
        app->RunFrame();
        const long before = engine::Input::KeyPressCount(engine::Key::Escape);
        for (int i = 0; i < c.outside; ++i) app->PressBackNextFrame();
        app->RunFrame();
        EXPECT_EQ(engine::Input::KeyPressCount(engine::Key::Escape) - before, c.presses) << c.what;
        EXPECT_EQ(engine::Input::GetKey(engine::Key::Escape), c.presses > 0) << c.what << ": held for the frame";
        app->RunFrame();
        app->RunFrame();
        EXPECT_EQ(engine::Input::KeyPressCount(engine::Key::Escape) - before, c.presses) << c.what << ": no more after";
        EXPECT_FALSE(engine::Input::GetKey(engine::Key::Escape)) << c.what << ": let go the frame after";
    }
}

TEST_F(Headless, ScreenshotShowsTheWorldAndIsNotBlank) {
    Start();
    app->RunFrame();
    // The process id keeps test processes running at the same time from writing to the same
    // picture.
    std::string path =
        (std::filesystem::temp_directory_path() / ("tocklark_engine_test_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(app->SaveScreenshot(path));
    testutil::Image img;
    ASSERT_TRUE(testutil::ReadPng(path, img));
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    // Points at the pixel's four bytes in RGBA order, so index 0 is red and index 2 is blue.
    auto at = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; };
    // The red box is in the middle; the camera's blue fills the rest.
    unsigned char* mid = at(270, 480);
    // The bounds leave room for rounding: the box's red is 255 and its blue 0, while the
    // background's red 0.1 is about 25 and its blue 0.9 about 229.
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[2], 60);
    unsigned char* corner = at(10, 10);
    EXPECT_LT(corner[0], 60);
    EXPECT_GT(corner[2], 200);
    std::filesystem::remove(path);
}

namespace {
// Two roots, of which the test keeps one, show that the others go with their scene. The child
// shows that a kept object brings its subtree along.
void BuildSceneA(engine::Scene& scene) {
    scene.CreateRoot("Kept")->CreateChild("Child");
    scene.CreateRoot("Dropped");
}
void BuildSceneB(engine::Scene& scene) { scene.CreateRoot("OnlyInB"); }
} // namespace

TEST(SceneLoading, LoadsByNameAtTheFrameEndAndKeepsPersistentObjects) {
    engine::SceneRegistry::Register("TestSceneA", BuildSceneA);
    engine::SceneRegistry::Register("TestSceneB", BuildSceneB);
    AppConfig c;
    c.headless = true;
    App app(c);
    ASSERT_TRUE(app.Init());
    app.LoadScene("TestSceneA"); // the first load happens at once
    ASSERT_NE(app.GetScene(), nullptr);
    SceneObject* kept = app.GetScene()->Find("Kept");
    ASSERT_NE(kept, nullptr);
    // Has to come before the next load takes effect, or the object would go with its scene.
    app.KeepAcrossLoads(kept);
    app.LoadScene("TestSceneB");
    EXPECT_EQ(app.GetScene()->GetName(), "TestSceneA"); // still, until the frame ends
    app.RunFrame();
    EXPECT_EQ(app.GetScene()->GetName(), "TestSceneB");
    EXPECT_NE(app.GetScene()->Find("OnlyInB"), nullptr);
    EXPECT_EQ(app.GetScene()->Find("Dropped"), nullptr);
    // The kept object lives on, at the same address, with its children.
    EXPECT_EQ(app.GetPersistentScene()->Find("Kept"), kept);
    // Reads through the old pointer on purpose: code that holds a kept object relies on it staying
    // valid after the load.
    EXPECT_NE(kept->FindChild("Child"), nullptr);
    app.LoadScene("NoSuchScene");
    app.RunFrame();
    // The current scene has to survive a failed load, so the App is never left without one.
    ASSERT_NE(app.GetScene(), nullptr); // an unknown name loads nothing (and is logged)
    EXPECT_EQ(app.GetScene()->GetName(), "TestSceneB");
}

// The page's tests touch targets where the game says they are: each shown
// button's centre in window points, and a touch there presses it.
TEST_F(Headless, TapTargetsAreListedWhereATouchPressesThem) {
    Start();
    app->RunFrame();
    auto centres = engine::ScriptPlayer::ShownButtonCentres({app->GetScene(), app->GetPersistentScene()});
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(centres[0].first, "Button");
    EXPECT_NEAR(centres[0].second.x, -80.0f, 1e-3);
    EXPECT_NEAR(centres[0].second.y, 150.0f, 1e-3);
    const engine::Vec2 p = app->CanvasToWindowPoint(centres[0].second);
    // 540 x 960 is the canvas at twice its size, with no bars.
    EXPECT_NEAR(p.x, (135.0f - 80.0f) * 2, 1e-3);
    EXPECT_NEAR(p.y, (240.0f - 150.0f) * 2, 1e-3);

    // A scripted touch at that window point is a click of the button.
    Start({Ev(2, engine::ScriptEvent::Type::Down, p.x, p.y), Ev(3, engine::ScriptEvent::Type::Up, p.x, p.y)});
    for (int i = 0; i < 5; ++i) app->RunFrame();
    EXPECT_EQ(gClicks, 1);

    // A hidden button is no target.
    gButton->GetObject()->SetActive(false);
    app->RunFrame();
    EXPECT_TRUE(engine::ScriptPlayer::ShownButtonCentres({app->GetScene(), app->GetPersistentScene()}).empty());
}
