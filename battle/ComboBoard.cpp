#include "battle/ComboBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <algorithm>
#include <string>

void ComboBoard::RemapReferences(const engine::CloneMap& map) {
    BF_NUMBER = map.Map(BF_NUMBER);
    BF_BONUS = map.Map(BF_BONUS);
    IMG_COMBO_LABEL_FRONT = map.Map(IMG_COMBO_LABEL_FRONT);
}

void ComboBoard::InitComboBoard(int bonusUp) {
    mComboNumNow = mComboNumMax = mBonusValue = 0;
    mActionCount = mContinueCount = 0.0f;
    mBonusUp = bonusUp;
    ShowTexts();
}

void ComboBoard::DoCountUp() {
    ++mComboNumNow;
    mComboNumMax = std::max(mComboNumMax, mComboNumNow);
    mActionCount = ACTION_TIME;
    mContinueCount = COMBO_CONTINUE_TIME;
    mBonusValue = std::min(mComboNumNow * mBonusUp, MAX_BONUS_VALUE);
    if (IMG_COMBO_LABEL_FRONT) IMG_COMBO_LABEL_FRONT->SetFillAmount(1.0f);
    ShowTexts();
}

void ComboBoard::DoCountReset() {
    if (mComboNumNow > 0) mActionCount = ACTION_TIME;
    mComboNumNow = 0;
    mBonusValue = 0;
    ShowTexts();
}

void ComboBoard::UpdateComboBoard(float deltaTime) {
    if (mActionCount > 0.0f) mActionCount = std::max(mActionCount - deltaTime, 0.0f);
    if (mContinueCount > 0.0f) {
        mContinueCount -= deltaTime;
        if (mContinueCount <= 0.0f) {
            mContinueCount = 0.0f;
            if (IMG_COMBO_LABEL_FRONT) IMG_COMBO_LABEL_FRONT->SetFillAmount(0.0f);
            if (mComboNumNow > 0) mActionCount = ACTION_TIME;
            mComboNumNow = 0;
            mBonusValue = 0;
            ShowTexts();
        } else if (mContinueCount < COMBO_CONTINUE_TIME * 0.8f && IMG_COMBO_LABEL_FRONT) {
            IMG_COMBO_LABEL_FRONT->SetFillAmount(mContinueCount / COMBO_CONTINUE_TIME / 0.8f);
        }
    }
}

void ComboBoard::ShowTexts() {
    bool shown = mComboNumNow > 0;
    if (BF_NUMBER) {
        BF_NUMBER->SetText(shown ? std::to_string(mComboNumNow) + " COMBO" : "");
    }
    if (BF_BONUS) BF_BONUS->SetText(shown ? "DMG+" + std::to_string(mBonusValue) + "%" : "");
    if (IMG_COMBO_LABEL_FRONT) IMG_COMBO_LABEL_FRONT->GetObject()->SetActive(shown);
}
