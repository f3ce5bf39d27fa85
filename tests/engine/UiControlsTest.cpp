// SPDX-License-Identifier: MIT
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextMeasure.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <gtest/gtest.h>

using engine::SceneObject;

namespace {
// BuildControls sets these again on each load, so they belong to the current test's app and mean
// nothing once it is gone.
engine::UiSlider* gSlider = nullptr;
engine::UiTextInput* gInput = nullptr;
engine::UiScrollView* gScroll = nullptr;
engine::UiButton* gRowButton = nullptr;
int gRowPresses = 0;

void BuildControls(engine::Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* slider = canvas->CreateChild("Slider");
    slider->SetLocalPosition(0, 200);
    gSlider = slider->AddComponent<engine::UiSlider>();
    // Centred on x 0, the track runs from -50 to 50, so with the range 0 to 100 a value v puts the
    // handle at v - 50.
    gSlider->SetSize(100, 10);
    gSlider->HANDLE = slider->CreateChild("Handle");
    gSlider->SetRange(0, 100, true);

    SceneObject* input = canvas->CreateChild("Name");
    input->SetLocalPosition(0, 100);
    input->AddComponent<engine::UiText>();
    gInput = input->AddComponent<engine::UiTextInput>();
    gInput->SetSize(120, 20);
    gInput->SetCharacterLimit(5);

    SceneObject* view = canvas->CreateChild("List");
    view->SetLocalPosition(0, -100);
    gScroll = view->AddComponent<engine::UiScrollView>();
    gScroll->SetSize(100, 100); // window from y -50 to 50 around (0, -100)
    gScroll->CONTENT = view->CreateChild("Content");
    SceneObject* row = gScroll->CONTENT->CreateChild("Row");
    row->SetLocalPosition(0, -150); // below the window until scrolled
    row->AddComponent<engine::UiImage>()->SetSize(100, 20);
    gRowButton = row->AddComponent<engine::UiButton>();
    gRowButton->AddOnClick([] { ++gRowPresses; });
    // 300 of content in a window of 100 leaves 200 to scroll.
    gScroll->SetContentHeight(300);
}

struct Controls : ::testing::Test {
    std::unique_ptr<engine::App> app;
    void SetUp() override {
        engine::SceneRegistry::Register("ControlsScene", BuildControls);
        engine::AppConfig c;
        c.headless = true;
        app = std::make_unique<engine::App>(c);
        ASSERT_TRUE(app->Init());
        app->LoadScene("ControlsScene");
        app->RunFrame();
        // The count is a global that the builder doesn't touch, so it would otherwise carry over
        // from the test before.
        gRowPresses = 0;
    }
    void Tap(float x, float y) {
        app->InjectPointer(engine::ScriptEvent::Type::Down, x, y);
        app->InjectPointer(engine::ScriptEvent::Type::Up, x, y);
    }
};
} // namespace

TEST_F(Controls, SliderFollowsThePointerInWholeSteps) {
    std::vector<float> seen;
    gSlider->AddOnValueChanged([&seen](float v) { seen.push_back(v); });
    app->InjectPointer(engine::ScriptEvent::Type::Down, 20.4f, 200); // 70.4 % along
    EXPECT_FLOAT_EQ(gSlider->GetValue(), 70.0f);
    // The handle sits at the rounded value, -50 + 70 = 20, not under the pointer at 20.4.
    EXPECT_NEAR(gSlider->HANDLE->GetLocalPosition().x, 20.0f, 1e-4);
    app->InjectPointer(engine::ScriptEvent::Type::Move, 500, 0); // far past the end, still dragging
    EXPECT_FLOAT_EQ(gSlider->GetValue(), 100.0f);
    app->InjectPointer(engine::ScriptEvent::Type::Up, 500, 0);
    // The release at the same place adds no third call.
    EXPECT_EQ(seen, (std::vector<float>{70.0f, 100.0f}));
    gSlider->SetValue(100.0f);
    EXPECT_EQ(seen.size(), 2u); // no change, no call
}

TEST_F(Controls, TextInputTakesTypingUpToItsLimitAndEndsOnATapElsewhere) {
    std::string ended;
    gInput->AddOnEndEdit([&ended](const std::string& s) { ended = s; });
    gInput->TypeText("x");
    EXPECT_EQ(gInput->GetText(), ""); // not focused yet
    Tap(0, 100);
    ASSERT_TRUE(gInput->IsFocused());
    // These two characters take six bytes in UTF-8, so a limit of five counted in bytes would
    // already cut them.
    gInput->TypeText("トク");
    gInput->TypeText("lark!");
    EXPECT_EQ(gInput->GetText(), "トクlar"); // five characters, not bytes
    gInput->Backspace();
    EXPECT_EQ(gInput->GetText(), "トクla");
    gInput->Backspace();
    gInput->Backspace();
    gInput->Backspace();
    EXPECT_EQ(gInput->GetText(), "ト"); // a whole character each time
    EXPECT_EQ(gInput->GetObject()->GetComponent<engine::UiText>()->GetText(), "ト");
    // Empty canvas: the input covers only x -60 to 60 and y 90 to 110. Losing focus is what
    // delivers the final text.
    Tap(-120, -230);
    EXPECT_FALSE(gInput->IsFocused());
    EXPECT_EQ(ended, "ト");
}

TEST_F(Controls, AnInputMethodsCompositionShowsUnderlinedAfterTheTextUntilTyped) {
    auto* shown = gInput->GetObject()->GetComponent<engine::UiText>();
    shown->SetFontSize(11);
    gInput->SetCharacterLimit(16);
    gInput->SetComposition("そら");
    EXPECT_EQ(gInput->GetComposition(), ""); // not focused: nothing composes
    Tap(0, 100);
    ASSERT_TRUE(gInput->IsFocused());
    gInput->TypeText("Ann");
    gInput->SetComposition("そらの");
    EXPECT_EQ(gInput->GetText(), "Ann");
    EXPECT_EQ(shown->GetText(), "Annそらの");
    // The underline runs from the end of the typed text to the end of the
    // block, which is centred on the field.
    SceneObject* line = gInput->GetCompositionLine();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->IsActiveSelf());
    const engine::TextExtent all = engine::MeasureText("Annそらの", 11, 0.0f, false);
    const engine::TextExtent typed = engine::MeasureText("Ann", 11, 0.0f, false);
    ASSERT_TRUE(all.measured);
    const float width = line->GetComponent<engine::UiImage>()->GetSize().x;
    const float left = line->GetLocalPosition().x - width * 0.5f;
    EXPECT_NEAR(left, -all.width * 0.5f + typed.width, 0.5f);
    EXPECT_NEAR(left + width, all.width * 0.5f, 0.5f);
    EXPECT_GT(width, typed.width); // three wide kana against three letters
    // Under the text, not through it.
    EXPECT_LT(line->GetLocalPosition().y, 0.0f);
    // The keys belong to the input method while it composes.
    gInput->Backspace();
    EXPECT_EQ(gInput->GetText(), "Ann");
    // The result is typed: the composition ends and the line goes.
    gInput->TypeText("空の");
    EXPECT_EQ(gInput->GetText(), "Ann空の");
    EXPECT_EQ(gInput->GetComposition(), "");
    EXPECT_EQ(shown->GetText(), "Ann空の");
    EXPECT_FALSE(line->IsActiveSelf());
    // A composition given up, or cut off by the end of the edit, leaves the
    // text as typed.
    gInput->SetComposition("たび");
    gInput->SetComposition("");
    EXPECT_EQ(shown->GetText(), "Ann空の");
    gInput->SetComposition("たび");
    std::string ended;
    gInput->AddOnEndEdit([&ended](const std::string& s) { ended = s; });
    gInput->EndEdit();
    EXPECT_EQ(ended, "Ann空の");
    EXPECT_EQ(shown->GetText(), "Ann空の");
    EXPECT_FALSE(line->IsActiveSelf());
}

TEST_F(Controls, ScrollViewMovesItsContentAndHidesWhatIsOutside) {
    // At the top: the row (canvas y -100 + 50 - 150 = -200) is below the window.
    Tap(0, -200);
    EXPECT_EQ(gRowPresses, 0);
    // Position 1 is the top and 0 the bottom. Half way lifts the content by 100, from y 50 to 150,
    // which puts the row at -100 + 150 - 150 = -100, the middle of the window.
    gScroll->SetVerticalNormalizedPosition(0.5f); // 100 of the 200 of scroll range
    Tap(0, -100);
    EXPECT_EQ(gRowPresses, 1);
    // Dragging up by 100 shows the bottom.
    app->InjectPointer(engine::ScriptEvent::Type::Down, 0, -140);
    // 100 already scrolled plus 100 dragged reaches the full 200, hence position 0.
    app->InjectPointer(engine::ScriptEvent::Type::Move, 0, -40);
    app->InjectPointer(engine::ScriptEvent::Type::Up, 0, -40);
    EXPECT_FLOAT_EQ(gScroll->GetVerticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(gScroll->CONTENT->GetLocalPosition().y, 50.0f + 200.0f);
}

TEST_F(Controls, DraggingAListFromOneOfItsButtonsScrollsInsteadOfPressing) {
    gScroll->SetVerticalNormalizedPosition(0.5f); // the row is at canvas y -100
    app->InjectPointer(engine::ScriptEvent::Type::Down, 0, -100);
    app->InjectPointer(engine::ScriptEvent::Type::Move, 0, -80);
    // Back at the starting point, so the release lands on the button again; having dragged must
    // still cancel the press.
    app->InjectPointer(engine::ScriptEvent::Type::Move, 0, -100);
    app->InjectPointer(engine::ScriptEvent::Type::Up, 0, -100);
    EXPECT_EQ(gRowPresses, 0);
    // The list moved down and back with the finger.
    EXPECT_FLOAT_EQ(gScroll->GetVerticalNormalizedPosition(), 0.5f);
    // The cancelling lasts for that one gesture: a plain tap presses again.
    Tap(0, -100);
    EXPECT_EQ(gRowPresses, 1);
}

#include "engine/Browser.h"

TEST(Browser, OpensOnlyWebAddressesWithoutSpacesOrControls) {
    EXPECT_TRUE(engine::Browser::IsOpenableUrl("https://tocklark.example/privacy"));
    EXPECT_TRUE(engine::Browser::IsOpenableUrl("http://a.example/?q=1&r=2"));
    EXPECT_FALSE(engine::Browser::IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(engine::Browser::IsOpenableUrl("javascript:alert(1)"));
    EXPECT_FALSE(engine::Browser::IsOpenableUrl("https://a.example/ --new-window"));
    EXPECT_FALSE(engine::Browser::IsOpenableUrl("https://a.example/\n"));
    // The scheme has to come first, so a leading dash, which a command could take for an option,
    // is refused.
    EXPECT_FALSE(engine::Browser::IsOpenableUrl("-https://a.example"));
}

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

// An opener of our own on the PATH writes the address it was given: with
// opening off (every headless run and test) it must never start.
TEST(Browser, HeadlessRunsOnlyLogTheAddressAndAWindowedRunStartsTheOpener) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("tocklark_browser_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path marker = dir / "opened.txt";
    {
        // The inner block closes the stream, so the script is completely written before it can be
        // run.
        std::ofstream opener(dir / "xdg-open");
        opener << "#!/bin/sh\necho \"$1\" > '" << marker.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Our directory goes first so that its xdg-open is found before an installed one.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    ASSERT_FALSE(engine::Browser::IsOpenEnabled());
    // True means the address was accepted, even though nothing is started while opening is off.
    EXPECT_TRUE(engine::Browser::OpenUrl("https://tocklark.example/share?text=a%20b"));
    EXPECT_EQ(engine::Browser::GetLastUrl(), "https://tocklark.example/share?text=a%20b");
    EXPECT_FALSE(engine::Browser::OpenUrl("file:///etc/passwd"));
    // A refused address leaves the last one in place.
    EXPECT_EQ(engine::Browser::GetLastUrl(), "https://tocklark.example/share?text=a%20b");
    // Gives an opener started by mistake time to write its file; checking at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(marker));

    engine::Browser::SetOpenEnabled(true);
    EXPECT_TRUE(engine::Browser::OpenUrl("https://tocklark.example/store"));
    engine::Browser::SetOpenEnabled(false);
    // The opener runs on its own; wait for its file (bounded).
    std::string got;
    // At most 200 waits of 10 ms, about two seconds. The shell creates the file before echo fills
    // it, so the loop waits for text rather than for the file to exist.
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(marker);
        std::getline(in, got);
    }
    EXPECT_EQ(got, "https://tocklark.example/store");
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
}
