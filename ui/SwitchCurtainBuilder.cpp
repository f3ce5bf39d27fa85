// SPDX-License-Identifier: MIT
#include "ui/SwitchCurtainBuilder.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/SwitchCurtain.h"

// Builds the curtain object from a black image and a SwitchCurtain, and leaves it inactive until
// DoAction shows it.
SwitchCurtain* BuildSwitchCurtain(engine::SceneObject* canvas) {
    engine::SceneObject* curtainObj = canvas->CreateChild("SwitchCurtain");
    auto* curtainImg = curtainObj->AddComponent<engine::UiImage>();
    curtainImg->SetSize(engine::Canvas::REFERENCE_WIDTH + 2, engine::Canvas::REFERENCE_HEIGHT + 2);
    curtainImg->SetColor(engine::Color::Black());
    auto* curtain = curtainObj->AddComponent<SwitchCurtain>();
    // DoAction uses this image without a null check, so it must be set before the first call.
    curtain->IMG_CURTAIN = curtainImg;
    curtainObj->SetActive(false);
    return curtain;
}
