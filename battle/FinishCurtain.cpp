// SPDX-License-Identifier: MIT
#include "battle/FinishCurtain.h"

#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

void FinishCurtain::OpenCurtain() {
    mOpenFlg = true;
    mActionCount = ACTION_TIME;
    IMG_CURTAIN->GetObject()->SetActive(true);
    engine::Color c = IMG_CURTAIN->GetColor();
    c.a = 0.0f;
    IMG_CURTAIN->SetColor(c);
}

void FinishCurtain::CloseCurtain() {
    mOpenFlg = false;
    mActionCount = 0.0f;
    IMG_CURTAIN->GetObject()->SetActive(false);
}

// Works on the share of time left: at 1.3 s left r is 0.65, halfway through the darkening, which
// gives 0.5 * 0.7 = 0.35.
float FinishCurtain::CalcOpacity() const {
    float r = mActionCount / ACTION_TIME;
    if (r > 0.8f) return 0.0f;
    if (r > 0.5f) return (1.0f - (r - 0.5f) / 0.3f) * CURTAIN_OPACITY;
    return CURTAIN_OPACITY;
}

void FinishCurtain::Update(float deltaTime) {
    if (!mOpenFlg) return;
    // The quest is finished once, on the frame the timer runs out; after that
    // the curtain only stays dark until it is closed.
    if (mActionCount > 0.0f) {
        mActionCount -= deltaTime;
        if (mActionCount <= 0.0f) {
            mActionCount = 0.0f;
            WORLD_MANGER->DoFinishQuest();
        }
    }
    engine::Color c = IMG_CURTAIN->GetColor();
    c.a = CalcOpacity();
    IMG_CURTAIN->SetColor(c);
}
