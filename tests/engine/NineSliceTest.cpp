// SPDX-License-Identifier: MIT
// A nine-sliced interface image keeps its border bands at their size and
// stretches only the middle; a copied button calls the copy's own component.
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

#include <gtest/gtest.h>
#include "common/TestImage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using engine::SceneObject;

namespace {
constexpr unsigned RED = 0xFF0000FFu, GREEN = 0x00FF00FFu, BLUE = 0x0000FFFFu, BLACK = 0x000000FFu;
engine::Sprite gFrame;

// A 3 x 3 picture: red corners, green edges, a blue middle; its border is
// one texel drawn 5 interface pixels wide (10 picture pixels at 540 wide).
void BuildSliceScene(engine::Scene& scene) {
    gFrame = engine::Resources::MakeTexture(3, 3, {RED, GREEN, RED, GREEN, BLUE, GREEN, RED, GREEN, RED});
    SceneObject* cam = scene.CreateRoot("Camera");
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0, 0, 0));
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* board = canvas->CreateChild("Board");
    board->SetLocalPosition(0, 200); // picture pixels: centre (270, 80), 120 x 40
    auto* img = board->AddComponent<engine::UiImage>();
    img->SetSprite(&gFrame);
    img->SetSize(60, 20);
    img->SetSliceBorder(1, 1, 1, 1, 5.0f);
    // Smaller than its borders: they shrink to fit, nothing is drawn twice.
    SceneObject* tiny = canvas->CreateChild("Tiny");
    tiny->SetLocalPosition(0, 0); // centre (270, 480), 8 x 8
    auto* t = tiny->AddComponent<engine::UiImage>();
    t->SetSprite(&gFrame);
    t->SetSize(4, 4);
    t->SetSliceBorder(1, 1, 1, 1, 5.0f);
}

std::string PixelRun(const testutil::Image& img, int x0, int x1, int y) {
    std::string s;
    for (int x = x0; x < x1; ++x) {
        unsigned p = img.At(x, y);
        s += p == RED ? 'R' : p == GREEN ? 'G' : p == BLUE ? 'B' : p == BLACK ? '.' : '?';
    }
    return s;
}
} // namespace

TEST(NineSlice, BordersKeepTheirSizeAndTheMiddleStretches) {
    engine::SceneRegistry::Register("SliceScene", BuildSliceScene);
    engine::AppConfig c;
    c.headless = true;
    engine::App app(c);
    ASSERT_TRUE(app.Init());
    app.LoadScene("SliceScene");
    app.RunFrame();
    std::string path =
        (std::filesystem::temp_directory_path() / ("tocklark_slice_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(app.SaveScreenshot(path));
    testutil::Image img;
    ASSERT_TRUE(testutil::ReadPng(path, img));
    std::filesystem::remove(path);
    // The top band (rows 60..69), the middle (70..89) and the bottom band.
    EXPECT_EQ(PixelRun(img, 208, 332, 64), ".." + std::string(10, 'R') + std::string(100, 'G') + std::string(10, 'R') + "..");
    EXPECT_EQ(PixelRun(img, 208, 332, 80), ".." + std::string(10, 'G') + std::string(100, 'B') + std::string(10, 'G') + "..");
    EXPECT_EQ(PixelRun(img, 208, 332, 95), ".." + std::string(10, 'R') + std::string(100, 'G') + std::string(10, 'R') + "..");
    EXPECT_EQ(img.At(270, 59), BLACK);
    EXPECT_EQ(img.At(270, 100), BLACK);
    // The tiny one: four corners of 4 x 4 picture pixels, no middle.
    EXPECT_EQ(PixelRun(img, 264, 276, 478), "..RRRRRRRR..");
    EXPECT_EQ(PixelRun(img, 264, 276, 482), "..RRRRRRRR..");
}

namespace {
struct Counter : engine::Component {
    ENGINE_COMPONENT(Counter)
public:
    int presses = 0;
    void BtnCount() { ++presses; }
};
} // namespace

TEST(ButtonCopy, ACopiedRowsButtonCallsTheCopysComponent) {
    engine::Scene scene("S");
    SceneObject* list = scene.CreateRoot("List");
    SceneObject* row = list->CreateChild("Row");
    auto* counter = row->AddComponent<Counter>();
    SceneObject* btnObj = row->CreateChild("Btn");
    auto* btn = btnObj->AddComponent<engine::UiButton>();
    btn->AddOnClick(counter, &Counter::BtnCount);
    int plain = 0;
    btn->AddOnClick([&plain] { ++plain; });

    SceneObject* copy = row->Copy();
    auto* copyCounter = copy->GetComponent<Counter>();
    auto* copyBtn = copy->FindChild("Btn")->GetComponent<engine::UiButton>();
    ASSERT_NE(copyCounter, counter);
    EXPECT_EQ(copyBtn->GetOnClickTarget(0), copyCounter);
    copyBtn->Press();
    EXPECT_EQ(copyCounter->presses, 1);
    EXPECT_EQ(counter->presses, 0); // the template row was not touched
    EXPECT_EQ(plain, 1);            // a handler bound to nothing runs as before
    btn->Press();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(copyCounter->presses, 1);
    // A handler bound to a component outside the copied tree stays bound to it.
    Counter* outside = scene.CreateRoot("Outside")->AddComponent<Counter>();
    btn->ClearOnClick();
    btn->AddOnClick(outside, &Counter::BtnCount);
    row->Copy()->FindChild("Btn")->GetComponent<engine::UiButton>()->Press();
    EXPECT_EQ(outside->presses, 1);
}
