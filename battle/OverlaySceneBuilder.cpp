// SPDX-License-Identifier: MIT
#include "battle/OverlaySceneBuilder.h"

#include "battle/FinishCurtain.h"
#include "battle/FlashScreen.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "save/Global.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;

namespace {
// Builds two full-canvas layers, a flash and a finish curtain, each an image plus the component
// that drives it. The builders link image and component, store the component in the world manager
// and return the same pointer, so the world must exist before either call. Both images start with
// zero alpha.
constexpr float kCanvasW = engine::Canvas::REFERENCE_WIDTH;
constexpr float kCanvasH = engine::Canvas::REFERENCE_HEIGHT;
} // namespace

FlashScreen* BuildFlashScreen(SceneObject* canvas, WorldManager* world) {
    SceneObject* flashObj = canvas->CreateChild("FlashScreen");
    auto* flashImg = flashObj->AddComponent<engine::UiImage>();
    // Two units over the reference size, so the image does not end exactly at the canvas edge.
    flashImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    flashImg->SetColor(Color(1, 1, 1, 0));
    flashImg->SetRaycastTarget(false);
    auto* flash = flashObj->AddComponent<FlashScreen>();
    flash->IMG_FLASH = flashImg;
    world->FLASH_SCREEN = flash;
    return flash;
}

FinishCurtain* BuildFinishCurtain(SceneObject* canvas, WorldManager* world) {
    SceneObject* finishObj = canvas->CreateChild("FinishCurtain");
    SceneObject* finishImgObj = finishObj->CreateChild("Curtain");
    auto* finishImg = finishImgObj->AddComponent<engine::UiImage>();
    finishImg->SetSize(kCanvasW + 2, kCanvasH + 2);
    finishImg->SetColor(Color(0, 0, 0, 0));
    AddText(finishImgObj, "Finish", 0, 40, 260, 40, Global::Instance().IsEnglish() ? "FINISH!" : "クエスト終了！", 30,
            Color::FromBytes(255, 236, 140));
    // Only the child image is switched off; finishObj, which carries the FinishCurtain component,
    // stays active.
    finishImgObj->SetActive(false);
    auto* finish = finishObj->AddComponent<FinishCurtain>();
    finish->IMG_CURTAIN = finishImg;
    finish->WORLD_MANGER = world;
    world->FINISH_CURTAIN = finish;
    return finish;
}
