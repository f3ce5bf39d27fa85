// SPDX-License-Identifier: MIT
#include "ui/ParaparaImage.h"

#include "engine/Ui.h"

// Alternates two sprites on one image, using a countdown and a flag that tells which comes next.
void ParaparaImage::Start() {
    IMG_TARGET->SetSprite(PIC_1);
    mPicSwitchFlg = true;
    mParaparaCount = PARA_INTERVAL;
}

void ParaparaImage::Update(float deltaTime) {
    if (mParaparaCount > 0.0f) {
        mParaparaCount -= deltaTime;
        return;
    }
    // Reached one update after the count runs out; the overshoot is dropped.
    mParaparaCount = PARA_INTERVAL;
    IMG_TARGET->SetSprite(mPicSwitchFlg ? PIC_2 : PIC_1);
    mPicSwitchFlg = !mPicSwitchFlg;
}
