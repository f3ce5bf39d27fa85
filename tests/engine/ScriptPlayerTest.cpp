// SPDX-License-Identifier: MIT
// Scripted taps and drags: a tap waits until its target is shown, still and
// uncovered, then presses its centre; +N frames count from the moment the
// previous event was carried out; a target never shown ends the run with
// status 3.
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ScriptPlayer.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using engine::ScriptEvent;
using engine::SceneObject;

namespace {
struct Log {
    std::vector<std::pair<std::string, long>> presses; // button, frame
    std::vector<std::chrono::steady_clock::time_point> when; // of each press
};
Log gLog;
engine::App* gApp = nullptr;
SceneObject* gLate = nullptr;   // shown from frame 10
SceneObject* gSlider = nullptr; // slides in over frames 0..20
SceneObject* gCover = nullptr;  // a dimmer over BtnCovered until frame 15
engine::UiScrollView* gScroll = nullptr;
engine::UiTextInput* gInput = nullptr;  // a name field
engine::UiTextInput* gHidden = nullptr; // a field on a closed board

// Moves and shows things by the frame.
struct Director : engine::Component {
    ENGINE_COMPONENT(Director)
public:
    void Update(float) override {
        long f = gApp->GetFrame();
        gLate->SetActive(f >= 10);
        gSlider->SetLocalPosition(f < 20 ? -200.0f + 10.0f * f : 0.0f, -100);
        gCover->SetActive(f < 15);
    }
};

SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, const char* label) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    o->AddComponent<engine::UiImage>()->SetSize(60, 20);
    auto* b = o->AddComponent<engine::UiButton>();
    std::string n = name;
    b->AddOnClick([n] {
        gLog.presses.push_back({n, gApp->GetFrame()});
        gLog.when.push_back(std::chrono::steady_clock::now());
    });
    if (label) o->CreateChild("Label")->AddComponent<engine::UiText>()->SetText(label);
    return o;
}

void BuildScriptScene(engine::Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    AddButton(canvas, "BtnStill", -80, 150, "Start");
    gLate = AddButton(canvas, "BtnLate", 80, 150, "後で");
    gLate->SetActive(false);
    gSlider = AddButton(canvas, "BtnSlide", -200, -100, nullptr);
    AddButton(canvas, "BtnCovered", 0, 0, nullptr);
    gCover = canvas->CreateChild("Dimmer");
    gCover->AddComponent<engine::UiImage>()->SetSize(270, 60);
    // A list whose second row lies below its window.
    SceneObject* view = canvas->CreateChild("List");
    view->SetLocalPosition(0, -200);
    gScroll = view->AddComponent<engine::UiScrollView>();
    gScroll->SetSize(100, 30);
    gScroll->CONTENT = view->CreateChild("Content");
    AddButton(gScroll->CONTENT, "Row0", 0, -12, nullptr);
    AddButton(gScroll->CONTENT, "Row1", 0, -85, nullptr);
    gScroll->SetContentHeight(100);
    SceneObject* field = canvas->CreateChild("InputName");
    field->SetLocalPosition(0, 80);
    gInput = field->AddComponent<engine::UiTextInput>();
    gInput->SetSize(100, 20);
    field->AddComponent<engine::UiText>();
    SceneObject* closed = canvas->CreateChild("ClosedBoard");
    closed->SetActive(false);
    SceneObject* hidden = closed->CreateChild("InputHidden");
    hidden->SetLocalPosition(0, 200);
    gHidden = hidden->AddComponent<engine::UiTextInput>();
    gHidden->SetSize(100, 20);
    scene.CreateRoot("Director")->AddComponent<Director>()->SetTicked(true);
}

ScriptEvent Tap(long frame, const std::string& target, bool relative = false, bool byText = false) {
    ScriptEvent e;
    e.frame = frame;
    e.type = ScriptEvent::Type::Tap;
    e.target = target;
    e.relative = relative;
    e.textTarget = byText;
    return e;
}

struct Script : ::testing::Test {
    std::unique_ptr<engine::App> app;
    int Run(std::vector<ScriptEvent> script, long frames, float dt = 1.0f / 60.0f) {
        engine::SceneRegistry::Register("ScriptScene", BuildScriptScene);
        engine::AppConfig c;
        c.headless = true;
        c.maxFrames = frames;
        c.fixedDeltaTime = dt;
        c.script = std::move(script);
        app = std::make_unique<engine::App>(c);
        gApp = app.get();
        gLog = {};
        EXPECT_TRUE(app->Init());
        app->LoadScene("ScriptScene");
        return app->Run();
    }
};
} // namespace

TEST_F(Script, TapsWaitForTheirTargetAndRelativeFramesFollowThem) {
    EXPECT_EQ(Run({Tap(0, "BtnLate"), Tap(3, "BtnStill", true), Tap(0, "\u5f8c\u3067", true, true),
                   Tap(1, "Start", true, true)},
                  60),
              0);
    ASSERT_EQ(gLog.presses.size(), 4u);
    EXPECT_EQ(gLog.presses[0].first, "BtnLate");
    EXPECT_GE(gLog.presses[0].second, 10); // not before it was shown
    EXPECT_EQ(gLog.presses[1].first, "BtnStill");
    // Due 3 frames after the first press; pressed once seen standing still
    // (one frame) and released (the next).
    EXPECT_GE(gLog.presses[1].second, gLog.presses[0].second + 3);
    EXPECT_LE(gLog.presses[1].second, gLog.presses[0].second + 5);
    EXPECT_EQ(gLog.presses[2].first, "BtnLate"); // by the text it shows
    EXPECT_EQ(gLog.presses[3].first, "BtnStill");
}

TEST_F(Script, ATapWaitsUntilItsTargetStandsStillAndIsUncovered) {
    EXPECT_EQ(Run({Tap(0, "BtnSlide"), Tap(0, "BtnCovered")}, 60), 0);
    ASSERT_EQ(gLog.presses.size(), 2u);
    EXPECT_GE(gLog.presses[0].second, 20); // it slid until frame 20
    EXPECT_GE(gLog.presses[1].second, 15); // the dimmer lay over it until 15
}

TEST_F(Script, ARowOutsideItsListsWindowIsNotShownUntilScrolledTo) {
    std::vector<engine::Scene*> scenes;
    Run({}, 1);
    scenes.push_back(app->GetScene());
    EXPECT_NE(engine::ScriptPlayer::FindTapTarget(scenes, "Row0", false), nullptr);
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "Row1", false), nullptr);
    gScroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NE(engine::ScriptPlayer::FindTapTarget(scenes, "Row1", false), nullptr);
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "NoSuchButton", false), nullptr);
}

ScriptEvent Typed(const std::string& text) {
    ScriptEvent e;
    e.type = ScriptEvent::Type::TypeText;
    e.target = text;
    e.relative = true;
    return e;
}

TEST_F(Script, ATapOnATextInputGivesItTheKeyboard) {
    // Typed before the tap, the text has no field to go to.
    EXPECT_EQ(Run({Typed("lost"), Tap(0, "InputName", true), Typed("Ann"), Typed("\u30a2"), Tap(0, "BtnStill", true)},
                  60),
              0);
    EXPECT_EQ(gInput->GetText(), "Ann\u30a2");
    EXPECT_EQ(gInput->GetObject()->GetComponent<engine::UiText>()->GetText(), "Ann\u30a2");
    ASSERT_EQ(gLog.presses.size(), 1u); // the script went on after the field's tap
    EXPECT_EQ(gLog.presses[0].first, "BtnStill");
}

TEST_F(Script, ShownTextInputsAreListedAndFoundAsTapTargets) {
    Run({}, 1);
    std::vector<engine::Scene*> scenes{app->GetScene()};
    std::vector<std::string> names = engine::ScriptPlayer::ListShownButtons(scenes);
    EXPECT_NE(std::find(names.begin(), names.end(), "InputName"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "InputHidden"), names.end());
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "InputName", false), gInput->GetObject());
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "InputHidden", false), nullptr);
    // A field that takes no touches is no target.
    gInput->SetRaycastTarget(false);
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "InputName", false), nullptr);
    gHidden->GetObject()->GetParent()->SetActive(true);
    EXPECT_EQ(engine::ScriptPlayer::FindTapTarget(scenes, "InputHidden", false), gHidden->GetObject());
}

TEST_F(Script, ATargetNeverShownEndsTheRunWithStatusThree) {
    // One-second frames: the 120 s wait is over after about 121 frames.
    EXPECT_EQ(Run({Tap(0, "BtnNowhere"), Tap(0, "BtnStill", true)}, 1000, 1.0f), 3);
    EXPECT_LT(app->GetFrame(), 200);
    EXPECT_TRUE(gLog.presses.empty()); // nothing after the failed tap runs
}

TEST_F(Script, ADragMovesInAStraightLineOverItsFramesThenReleases) {
    ScriptEvent d;
    d.type = ScriptEvent::Type::Drag;
    d.frame = 1;
    d.x = 270;
    d.y = 880; // canvas (0, -200): the list
    d.x2 = 270;
    d.y2 = 800; // 40 interface pixels up
    d.frames = 4;
    ScriptEvent q;
    q.type = ScriptEvent::Type::Quit;
    q.frame = 0;
    q.relative = true;
    EXPECT_EQ(Run({d, q}, 100), 0);
    EXPECT_LT(app->GetFrame(), 10); // quit right after the drag
    EXPECT_FALSE(engine::Input::IsPointerDown());
    // Content 100 high in a 30 window: 40 px up is 40 / 70 of the way down.
    EXPECT_NEAR(gScroll->GetVerticalNormalizedPosition(), 1.0f - 40.0f / 70.0f, 1e-3);
    EXPECT_TRUE(gLog.presses.empty()); // a drag from a row is no press
}

// A wait in milliseconds holds the script for that much real time while the
// frames go on: the next event comes no sooner, and frames ran meanwhile.
TEST_F(Script, ARealTimeWaitHoldsTheScriptWhileFramesGoOn) {
    ScriptEvent wait;
    wait.type = ScriptEvent::Type::Wait;
    wait.relative = true;
    wait.frames = 0;
    wait.realMs = 60;
    EXPECT_EQ(Run({Tap(0, "BtnStill"), wait, Tap(0, "BtnStill", true)}, 5000), 0);
    ASSERT_EQ(gLog.presses.size(), 2u);
    EXPECT_GE(gLog.when[1] - gLog.when[0], std::chrono::milliseconds(60));
    // A press and its release take two frames; the hold added more.
    EXPECT_GT(gLog.presses[1].second, gLog.presses[0].second + 2);
}
