#pragma once
#include "engine/Component.h"

namespace engine {
class UiText;
class UiImage;
} // namespace engine

// The combo counter: every monster hit counts up, the hero being hit resets
// it, and the running combo raises the damage of the hero's hits.
//
// This first form counts and shows the number and the bonus as plain texts
// with the gauge; the battle display replaces its look.
class ComboBoard : public engine::Component {
    ENGINE_COMPONENT(ComboBoard)
public:
    static constexpr float COMBO_CONTINUE_TIME = 4.5f;
    static constexpr float ACTION_TIME = 0.2f;
    static constexpr int MAX_BONUS_VALUE = 100;

    engine::UiText* BF_NUMBER = nullptr;
    engine::UiText* BF_BONUS = nullptr;
    engine::UiImage* IMG_COMBO_LABEL_FRONT = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

    void InitComboBoard(int bonusUp);
    void DoCountUp();
    void DoCountReset();
    float CalcDamageBonusRatio() const { return 1.0f + static_cast<float>(mBonusValue) / 100.0f; }
    int GetBonusValue() const { return mBonusValue; }
    int GetMaxComboNum() const { return mComboNumMax; }
    int GetComboNum() const { return mComboNumNow; }
    void UpdateComboBoard(float deltaTime);

private:
    void ShowTexts();

    float mActionCount = 0.0f;
    float mContinueCount = 0.0f;
    int mComboNumNow = 0;
    int mComboNumMax = 0;
    int mBonusValue = 0;
    int mBonusUp = 0;
};
