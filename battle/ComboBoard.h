// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class UiImage;
}
class BitmapFont;

// The combo counter: every monster hit counts up, the hero being hit resets
// it, and the running combo raises the damage of the hero's hits.
//
// The board shows the count in the large pixel font over the "COMBO" label,
// whose bright front picture drains as a gauge while the combo runs out, and
// the damage bonus ("DMG+12%") in the small font. The first hit unfolds the
// board sideways, every further hit makes it pop, and the end of a combo
// folds it away.
class ComboBoard : public engine::Component {
    ENGINE_COMPONENT(ComboBoard)
public:
    static constexpr float COMBO_CONTINUE_TIME = 4.5f;
    static constexpr float ACTION_TIME = 0.2f;
    static constexpr int MAX_BONUS_VALUE = 100;

    BitmapFont* BF_NUMBER = nullptr;
    BitmapFont* BF_BONUS = nullptr;
    engine::UiImage* IMG_COMBO_LABEL_BACK = nullptr;
    // The gauge: its fill shows how long the combo still holds.
    engine::UiImage* IMG_COMBO_LABEL_FRONT = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(BF_NUMBER));
        v(ENGINE_REF(BF_BONUS));
        v(ENGINE_REF(IMG_COMBO_LABEL_BACK));
        v(ENGINE_REF(IMG_COMBO_LABEL_FRONT));
    }

    void InitComboBoard(int bonusUp);
    void DoCountUp();
    void DoCountReset();
    float CalcDamageBonusRatio() const { return 1.0f + static_cast<float>(mBonusValue) / 100.0f; }
    int GetBonusValue() const { return mBonusValue; }
    int GetMaxComboNum() const { return mComboNumMax; }
    int GetComboNum() const { return mComboNumNow; }
    float GetActionCount() const { return mActionCount; }
    float GetContinueCount() const { return mContinueCount; }
    void UpdateComboBoard(float deltaTime);

private:
    // The rest positions of the number and the bonus text, taken at the first
    // set-up so that the pops always return to them.
    void KeepBasePositions();
    // The look of the board for the action timer's ratio r (1 at the start
    // of an action, 0 at its end).
    void ApplyAction(float r);
    void SetFoldScale(float s);

    float mActionCount = 0.0f;
    float mContinueCount = 0.0f;
    int mComboNumNow = 0;
    int mComboNumMax = 0;
    int mBonusValue = 0;
    int mBonusUp = 0;
    bool mBaseKept = false;
    engine::Vec3 mNumberBasePos{};
    engine::Vec3 mBonusBasePos{};
};
