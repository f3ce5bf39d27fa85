// SPDX-License-Identifier: MIT
#include "battle/ComboBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Counts successive hits and animates the board that shows them. Two countdown timers drive it, a
// short one for the current motion and a longer one for how long the combo still holds. Counting
// up refills both, UpdateComboBoard runs them down, and ApplyAction picks the motion from the
// current count, so a count of 0 means folding away. InitComboBoard has to come first, because it
// sets the bonus per hit.
constexpr float kHalfPi = 1.57079632679f;
constexpr float kPi = 3.14159265359f;
} // namespace

void ComboBoard::KeepBasePositions() {
    // A later call must not read the positions again: in the middle of a pop the texts are
    // displaced, and that offset would become their rest position.
    if (mBaseKept) return;
    mBaseKept = true;
    mNumberBasePos = BF_NUMBER->GetObject()->GetLocalPosition();
    mBonusBasePos = BF_BONUS->GetObject()->GetLocalPosition();
}

void ComboBoard::InitComboBoard(int bonusUp) {
    KeepBasePositions();
    mComboNumNow = mComboNumMax = mBonusValue = 0;
    mActionCount = mContinueCount = 0.0f;
    mBonusUp = bonusUp;
    BF_NUMBER->GetObject()->SetLocalPosition(mNumberBasePos);
    BF_BONUS->GetObject()->SetLocalPosition(mBonusBasePos);
    IMG_COMBO_LABEL_FRONT->SetFillAmount(0.0f);
    SetFoldScale(0.0f);
}

void ComboBoard::DoCountUp() {
    KeepBasePositions();
    ++mComboNumNow;
    mComboNumMax = std::max(mComboNumMax, mComboNumNow);
    IMG_COMBO_LABEL_FRONT->SetFillAmount(1.0f);
    BF_NUMBER->UpdateString(std::to_string(mComboNumNow));
    mActionCount = ACTION_TIME;
    mContinueCount = COMBO_CONTINUE_TIME;
    // The bonus grows by mBonusUp per hit up to the cap: with 3 per hit, 12 hits give 36, and 40
    // hits give 100 instead of 120.
    mBonusValue = std::min(mComboNumNow * mBonusUp, MAX_BONUS_VALUE);
    BF_BONUS->UpdateString("DMG+" + std::to_string(mBonusValue) + "%");
}

void ComboBoard::DoCountReset() {
    // The texts keep the last count while the board folds away.
    if (mComboNumNow > 0) mActionCount = ACTION_TIME;
    mComboNumNow = 0;
    mBonusValue = 0;
}

void ComboBoard::SetFoldScale(float s) {
    BF_NUMBER->GetObject()->SetLocalScale(s, 1.0f);
    IMG_COMBO_LABEL_BACK->GetObject()->SetLocalScale(s, 1.0f);
    IMG_COMBO_LABEL_FRONT->GetObject()->SetLocalScale(s, 1.0f);
    BF_BONUS->GetObject()->SetLocalScale(1.0f, s);
}

void ComboBoard::ApplyAction(float r) {
    if (mComboNumNow == 1) {
        // The first hit: the board unfolds sideways, the bonus downwards.
        SetFoldScale(std::sin((1.0f - r) * kHalfPi));
    } else if (mComboNumNow > 1) {
        // Every further hit: the number jumps and swells, the bonus slides
        // in from the left and the label swells.
        const float c = std::sin(r * kPi);
        engine::SceneObject* number = BF_NUMBER->GetObject();
        // The sine is 0 at both ends of the action and 1 halfway, so the number rises 2 units,
        // grows to 1.1 times its size and lands back on its rest position.
        number->SetLocalPosition(mNumberBasePos.x, mNumberBasePos.y + 2.0f * c, mNumberBasePos.z);
        number->SetLocalScale(1.0f + 0.1f * c, 1.0f + 0.1f * c);
        engine::SceneObject* bonus = BF_BONUS->GetObject();
        bonus->SetLocalPosition(mBonusBasePos.x - 10.0f * r, mBonusBasePos.y, mBonusBasePos.z);
        bonus->SetLocalScale(1.0f, 1.0f);
        const float label = 1.0f + 0.2f * c;
        IMG_COMBO_LABEL_BACK->GetObject()->SetLocalScale(label, label);
        IMG_COMBO_LABEL_FRONT->GetObject()->SetLocalScale(label, label);
    } else {
        // The combo ended: the board folds away.
        BF_NUMBER->GetObject()->SetLocalPosition(mNumberBasePos);
        BF_BONUS->GetObject()->SetLocalPosition(mBonusBasePos);
        SetFoldScale(std::sin(r * kHalfPi));
    }
}

void ComboBoard::UpdateComboBoard(float deltaTime) {
    if (mActionCount > 0.0f) {
        // Stopping at exactly 0 gives ApplyAction a last call with r = 0, which leaves the board
        // in its end pose.
        mActionCount = std::max(mActionCount - deltaTime, 0.0f);
        ApplyAction(mActionCount / ACTION_TIME);
    }
    if (mContinueCount > 0.0f) {
        mContinueCount -= deltaTime;
        if (mContinueCount <= 0.0f) {
            mContinueCount = 0.0f;
            IMG_COMBO_LABEL_FRONT->SetFillAmount(0.0f);
            // After DoCountReset the count is already 0 while this timer still runs, so the check
            // prevents a second fold.
            if (mComboNumNow > 0) mActionCount = ACTION_TIME;
            mComboNumNow = 0;
            mBonusValue = 0;
        } else if (mContinueCount < COMBO_CONTINUE_TIME * 0.8f && IMG_COMBO_LABEL_FRONT) {
            // The gauge stays full until 3.6 s are left, then drains evenly: 1.8 s left gives 1.8
            // / 4.5 / 0.8 = 0.5.
            IMG_COMBO_LABEL_FRONT->SetFillAmount(mContinueCount / COMBO_CONTINUE_TIME / 0.8f);
        }
    }
}
