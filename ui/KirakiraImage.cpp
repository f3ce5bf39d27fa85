// SPDX-License-Identifier: MIT
#include "ui/KirakiraImage.h"

#include "engine/Ui.h"
#include "ids/RandomManager.h"

namespace {
// Takes three separate draws, one per channel, from the upper half of the range, so the colour
// stays light. They go into named locals because C++ does not fix the order in which arguments are
// evaluated.
engine::Color Sparkle(float alpha) {
    RandomManager& r = RandomManager::Instance();
    float red = r.GetFloatRand(0.5f, 1.0f);
    float green = r.GetFloatRand(0.5f, 1.0f);
    float blue = r.GetFloatRand(0.5f, 1.0f);
    return engine::Color(red, green, blue, alpha);
}
} // namespace

// Goes back to opaque white on disabling as well as enabling, so no random colour is left behind.
// IMG_TARGET must be set first.
void KirakiraImage::SetEnableFlg(bool flg) {
    ENABLE_FLG = flg;
    mKiraKiraCount = KIRAKIRA_INTERVAL;
    IMG_TARGET->SetColor(engine::Color(1, 1, 1, 1));
}

void KirakiraImage::Update(float deltaTime) {
    if (!ENABLE_FLG) return;
    mKiraKiraCount -= deltaTime;
    if (mKiraKiraCount < 0.0f) {
        // Restarts from the full interval and drops the overshoot: one 0.5 s frame gives one new
        // colour, not three.
        mKiraKiraCount = KIRAKIRA_INTERVAL;
        IMG_TARGET->SetColor(Sparkle(IMG_TARGET->GetColor().a));
    }
}

// Same contract as the image version, for TXT_TARGET: full interval, white, alpha back to 1.
void KirakiraText::SetEnableFlg(bool flg) {
    ENABLE_FLG = flg;
    mKiraKiraCount = KIRAKIRA_INTERVAL;
    TXT_TARGET->SetColor(engine::Color(1, 1, 1, 1));
}

void KirakiraText::Update(float deltaTime) {
    if (!ENABLE_FLG) return;
    mKiraKiraCount -= deltaTime;
    if (mKiraKiraCount < 0.0f) {
        mKiraKiraCount = KIRAKIRA_INTERVAL;
        TXT_TARGET->SetColor(Sparkle(TXT_TARGET->GetColor().a));
    }
}
