// SPDX-License-Identifier: MIT
#include "battle/UnitMob.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

// Animates a portrait: DoKutiPaku toggles the mouth and starts a timed squash, which Update plays
// out on the picture's scale.
void UnitMob::SetKutiOpenFlg(bool open) {
    mKutiOpenFlg = open;
    IMG_BODY->SetSprite(open ? PIC_2 : PIC_1);
}

void UnitMob::DoKutiPaku() {
    SetKutiOpenFlg(!mKutiOpenFlg);
    mActionCount = ACTION_TIME;
    mTateNyonFlg = !mTateNyonFlg;
}

void UnitMob::StopKutiPaku() { SetKutiOpenFlg(false); }

void UnitMob::Update(float deltaTime) {
    if (mActionCount <= 0.0f) return;
    mActionCount = std::max(0.0f, mActionCount - deltaTime);
    // Zero at both ends and 0.1 halfway, so the last tick restores the normal scale.
    float b = std::sin(mActionCount / ACTION_TIME * 3.14159265f) * 0.1f;
    if (mTateNyonFlg) b = -b;
    IMG_BODY->GetObject()->SetLocalScale(1.0f + b, 1.0f - b);
}
