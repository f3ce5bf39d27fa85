// SPDX-License-Identifier: MIT
// A small scene drawn headless: tiled and mirrored sprites land on the
// pixels they should, a scroll view cuts its content, and sprites of one
// picture drawn in a row share a draw call.
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <gtest/gtest.h>
#include "common/TestImage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using engine::SceneObject;

namespace {
constexpr unsigned RED = 0xFF0000FFu, GREEN = 0x00FF00FFu, BLUE = 0x0000FFFFu, BLACK = 0x000000FFu,
                   YELLOW = 0xFFFF00FFu;

engine::Sprite gSheetA, gSheetB, gBox;

// Camera: orthographic size 2.4 in a 960-pixel-high picture, so one world
// unit is 200 pixels and one sprite texel (0.01 units) is two pixels.
void BuildDrawingScene(engine::Scene& scene) {
    gSheetA = engine::Resources::MakeTexture(2, 1, {RED, GREEN});
    gSheetB = engine::Resources::MakeTexture(3, 1, {RED, GREEN, BLUE});
    gBox = engine::Resources::MakeTexture(1, 1, {YELLOW});
    SceneObject* cam = scene.CreateRoot("Camera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(2.4f);
    cam->GetComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0, 0, 0));

    auto sprite = [&](const char* name, const engine::Sprite* s, float x, float y, int order) {
        SceneObject* o = scene.CreateRoot(name);
        o->SetLocalPosition(x, y);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(s);
        r->SetSortingOrder(order);
        return o;
    };
    // Four repeats of the two-texel pattern, 16 pixels wide, 2 high.
    auto* tiled = sprite("Tiled", &gSheetA, 0, 0, 1)->GetComponent<engine::SpriteRenderer>();
    tiled->SetDrawMode(engine::SpriteRenderer::DrawMode::Tiled);
    tiled->SetSize(0.08f, 0.01f);
    // Mirrored by a negative scale.
    sprite("Mirrored", &gSheetB, 0, 0.5f, 2)->SetLocalScale(-1, 1);
    // Two more of sheet A, one after the other.
    sprite("A1", &gSheetA, 0.5f, 0, 3);
    sprite("A2", &gSheetA, 0.6f, 0, 3);

    // A scroll window of 40 x 20 interface pixels with a 100 x 100 box in it.
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    SceneObject* window = canvas->CreateChild("Window");
    window->SetLocalPosition(0, -150);
    auto* scroll = window->AddComponent<engine::UiScrollView>();
    scroll->SetSize(40, 20);
    SceneObject* box = window->CreateChild("Box");
    auto* img = box->AddComponent<engine::UiImage>();
    img->SetSprite(&gBox);
    img->SetSize(100, 100);
    // A gauge of a one-texel picture, 100 x 10 interface pixels, a quarter full.
    SceneObject* gauge = canvas->CreateChild("Gauge");
    gauge->SetLocalPosition(0, 100);
    auto* fill = gauge->AddComponent<engine::UiImage>();
    fill->SetSprite(&gBox);
    fill->SetSize(100, 10);
    fill->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    fill->SetFillAmount(0.25f);
}

struct SceneDrawing : ::testing::Test {
    std::unique_ptr<engine::App> app;
    testutil::Image img;
    void SetUp() override {
        engine::SceneRegistry::Register("DrawingTestScene", BuildDrawingScene);
        engine::AppConfig c;
        c.headless = true;
        app = std::make_unique<engine::App>(c);
        ASSERT_TRUE(app->Init());
        app->LoadScene("DrawingTestScene");
        app->RunFrame();
        std::string path =
            (std::filesystem::temp_directory_path() / ("tocklark_scene_drawing_" + std::to_string(getpid()) + ".png"))
                .string();
        ASSERT_TRUE(app->SaveScreenshot(path));
        ASSERT_TRUE(testutil::ReadPng(path, img));
        std::filesystem::remove(path);
    }
    // The pixels of a run of a row, as a string of letters.
    std::string Row(int x0, int x1, int y) const {
        std::string s;
        for (int x = x0; x < x1; ++x) {
            unsigned p = img.At(x, y);
            s += p == RED ? 'R' : p == GREEN ? 'G' : p == BLUE ? 'B' : p == BLACK ? '.' : p == YELLOW ? 'Y' : '?';
        }
        return s;
    }
};
} // namespace

TEST_F(SceneDrawing, TiledSpriteRepeatsItsPictureAcrossItsSize) {
    // Centred on the picture's middle (270, 480): x 262 .. 278, y 479 .. 481.
    EXPECT_EQ(Row(260, 280, 479), "..RRGGRRGGRRGGRRGG..");
    EXPECT_EQ(Row(260, 280, 480), "..RRGGRRGGRRGGRRGG..");
    EXPECT_EQ(Row(260, 280, 478), "....................");
    EXPECT_EQ(Row(260, 280, 481), "....................");
}

TEST_F(SceneDrawing, NegativeScaleMirrorsTheSprite) {
    // Half a unit up: 100 pixels above the middle, six pixels wide.
    EXPECT_EQ(Row(265, 275, 379), "..BBGGRR..");
    EXPECT_EQ(Row(265, 275, 380), "..BBGGRR..");
    EXPECT_EQ(Row(265, 275, 381), "..........");
}

TEST_F(SceneDrawing, AScrollViewShowsItsContentOnlyInsideItsWindow) {
    // The window is 80 x 40 picture pixels around (270, 780).
    EXPECT_EQ(Row(225, 315, 780), "....." + std::string(80, 'Y') + ".....");
    EXPECT_EQ(img.At(270, 759), BLACK);
    EXPECT_EQ(img.At(270, 760), YELLOW);
    EXPECT_EQ(img.At(270, 799), YELLOW);
    EXPECT_EQ(img.At(270, 800), BLACK);
}

TEST_F(SceneDrawing, AGaugeOfAOneTexelPictureFillsItsShareOfTheWidth) {
    // 200 x 20 picture pixels around (270, 280), cut to its left quarter.
    EXPECT_EQ(Row(168, 222, 280), ".." + std::string(50, 'Y') + "..");
    EXPECT_EQ(img.At(171, 271), YELLOW);
    EXPECT_EQ(img.At(171, 289), YELLOW);
    EXPECT_EQ(img.At(171, 269), BLACK);
}

TEST_F(SceneDrawing, SpritesOfOnePictureInARowShareADrawCall) {
    // The background, the tiled sprite's four tiles, the mirrored sprite of
    // the other sheet, then the two sprites of sheet A together, then the
    // box of the scroll view (cut by its window) and the gauge (not cut).
    EXPECT_EQ(app->LastQuadCount(), 1 + 4 + 1 + 2 + 1 + 1);
    EXPECT_EQ(app->LastDrawCalls(), 6);
}
