// SPDX-License-Identifier: MIT
#include "battle/InputSceneBuilder.h"

#include "battle/InputPanel.h"
#include "battle/PowerRing.h"
#include "battle/VirtualPad.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/UiBuild.h"

#include <cmath>
#include <vector>

using engine::Color;
using engine::SceneObject;

namespace {
// Builds the touch controls of the battle canvas in code and wires them to the world.
// BuildInputPanel makes a full-canvas InputPanel, hangs the PowerRing's images under it and gives
// the same ring to panel and world, since the panel feeds it the finger's moves and reads its
// power back on release. BuildVirtualPad makes a VirtualPad with two inactive halves. The three
// sprite makers draw the ring's pictures once, on first use.
constexpr float kCanvasW = engine::Canvas::REFERENCE_WIDTH;
constexpr float kCanvasH = engine::Canvas::REFERENCE_HEIGHT;

// Pictures made by code for the charge ring: a soft disc, a thin circle and
// an arrow head, white so that colours tint them.
const engine::Sprite* DiscSprite() {
    // The static is filled on the first call only, and its address stays valid for the rest of the
    // program, so images may keep the pointer.
    static engine::Sprite s = [] {
        const int n = 64;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The pixel's centre is mapped to -1..1, so d is 1 at the rim: x = 0 of 64 gives
                // 0.5 / 64 * 2 - 1 = -0.984.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // The alpha grows with the cube of the distance: about 15 in the middle, 28 half
                // way out and 117 near the rim, nothing beyond it.
                unsigned a = d >= 1.0f ? 0u : static_cast<unsigned>(255 * (0.06f + 0.4f * d * d * d));
                px[y * n + x] = 0xFFFFFF00u | a;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}

const engine::Sprite* CircleSprite() {
    static engine::Sprite s = [] {
        const int n = 96;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // The band from 0.93 to 1 of the 48 pixel radius is about 3.4 pixels thick. Pixels
                // outside it stay white with no alpha, so smoothing at the edge mixes in no dark
                // colour.
                px[y * n + x] = (d > 0.93f && d <= 1.0f) ? 0xFFFFFFFFu : 0xFFFFFF00u;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}

const engine::Sprite* ArrowSprite() {
    static engine::Sprite s = [] {
        const int n = 16;
        std::vector<unsigned> px(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // A head pointing right (+x), its tip at the right edge.
                float half = (n - 1 - x) * 0.5f;
                // The column's half height shrinks to the right: x = 0 gives 7.5 and fills all 16
                // rows, x = 14 gives 0.5 and fills rows 7 and 8, x = 15 gives 0 and fills none.
                bool in = std::fabs(y - (n - 1) * 0.5f) <= half;
                px[y * n + x] = in ? 0xFFFFFFFFu : 0xFFFFFF00u;
            }
        return engine::Resources::MakeTexture(n, n, px);
    }();
    return &s;
}
} // namespace

PowerRing* BuildInputPanel(SceneObject* canvas, WorldManager* world) {
    SceneObject* panelObj = canvas->CreateChild("InputPanel");
    auto* img = panelObj->AddComponent<engine::UiImage>();
    img->SetSize(kCanvasW, kCanvasH);
    img->SetColor(Color::Clear());
    auto* panel = panelObj->AddComponent<InputPanel>();
    SceneObject* ringObj = panelObj->CreateChild("PowerRing");
    auto* ring = ringObj->AddComponent<PowerRing>();
    SceneObject* sizeGroup = ringObj->CreateChild("CircleSizeGroup");
    auto* outline = sizeGroup->AddComponent<engine::UiImage>();
    outline->SetSprite(CircleSprite());
    outline->SetSize(2 * PowerRing::BASE_RADIUS, 2 * PowerRing::BASE_RADIUS);
    outline->SetColor(Color(1, 1, 1, 0.5f));
    // Every image of the ring gives up touches, or it would lie over the panel and IsOnPanel's hit
    // test would find it in place of the panel.
    outline->SetRaycastTarget(false);
    SceneObject* discObj = ringObj->CreateChild("Circle");
    auto* disc = discObj->AddComponent<engine::UiImage>();
    disc->SetSprite(DiscSprite());
    disc->SetColor(Color(1.0f, 0.9f, 0.45f, 0.0f));
    disc->SetRaycastTarget(false);
    discObj->SetLocalScale(0, 0);
    SceneObject* chipObj = ringObj->CreateChild("Chip");
    auto* chip = chipObj->AddComponent<engine::UiImage>();
    chip->SetSize(3.0f, 1.3f);
    chip->SetColor(Color(1, 1, 1, 0));
    chip->SetRaycastTarget(false);
    SceneObject* pointerObj = ringObj->CreateChild("Pointer");
    auto* pointer = pointerObj->AddComponent<engine::UiImage>();
    pointer->SetSprite(ArrowSprite());
    pointer->SetSize(12, 12);
    pointer->SetColor(Color(1.0f, 0.55f, 0.15f, 0));
    pointer->SetRaycastTarget(false);
    ring->LIST_IMG_CHIP.push_back(chip);
    ring->CIRCLE_SIZE_GROUP = sizeGroup;
    ring->IMG_CIRCLE = disc;
    ring->IMG_POINTER = pointer;
    // The settings' pull length and direction (the options change them later).
    ring->InitPowerRing(WorldSaveLink::GetPullLength(), WorldSaveLink::GetPullReverseFlg());
    panel->WORLD_MANAGER = world;
    panel->POWER_RING = ring;
    world->POWER_RING = ring;
    return ring;
}

void BuildVirtualPad(SceneObject* canvas, WorldManager* world) {
    SceneObject* padObj = canvas->CreateChild("VirtualPad");
    auto* pad = padObj->AddComponent<VirtualPad>();
    pad->WORLD_MANAGER = world;
    // The touch halves are off: the charge ring is the control scheme; the
    // arrow keys still drive the pad.
    for (int side = 0; side < 2; ++side) {
        SceneObject* half = padObj->CreateChild(side == 0 ? "LeftGroup" : "RightGroup");
        // Each half is half the canvas wide and centred a quarter of the width from the middle, so
        // the two meet without overlap.
        half->SetLocalPosition(side == 0 ? -kCanvasW / 4 : kCanvasW / 4, -170);
        auto* img = half->AddComponent<engine::UiImage>();
        img->SetSize(kCanvasW / 2, 120);
        img->SetColor(Color(1, 1, 1, 0.05f));
        auto* h = half->AddComponent<VirtualPadHalf>();
        h->PAD = pad;
        h->LEFT_HALF = side == 0;
        auto button = [&](const char* name, float x, float y) {
            SceneObject* b = AddBox(half, name, x, y, 36, 36, Color(1, 1, 1, VirtualPad::BTN_OFF_OPACITY));
            return b->GetComponent<engine::UiImage>();
        };
        if (side == 0) {
            pad->IMG_LEFT_GROUP = img;
            pad->IMG_BTN_LEFT = button("BtnLeft", -30, 0);
            pad->IMG_BTN_RIGHT = button("BtnRight", 30, 0);
        } else {
            pad->IMG_RIGHT_GROUP = img;
            pad->IMG_BTN_UP = button("BtnUp", 0, 25);
            pad->IMG_BTN_DOWN = button("BtnDown", 0, -25);
        }
        half->SetActive(false);
    }
}
