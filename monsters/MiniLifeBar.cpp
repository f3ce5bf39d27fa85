#include "monsters/MiniLifeBar.h"

#include "engine/SceneObject.h"

#include <algorithm>

void MiniLifeBar::RemapReferences(const engine::CloneMap& map) {
    BAR_GROUP = map.Map(BAR_GROUP);
    FRONT_BAR = map.Map(FRONT_BAR);
    BACK_BAR = map.Map(BACK_BAR);
}

void MiniLifeBar::SetLifeRatio(float ratio, bool instant) {
    mFrontRatio = std::clamp(ratio, 0.0f, 1.0f);
    if (instant || mBackRatio < mFrontRatio) mBackRatio = mFrontRatio;
    mWaitCount = instant ? 0.0f : BACK_WAIT_TIME;
    Apply();
}

void MiniLifeBar::Update(float deltaTime) {
    if (mBackRatio <= mFrontRatio) return;
    if (mWaitCount > 0.0f) {
        mWaitCount -= deltaTime;
        return;
    }
    mBackRatio = std::max(mFrontRatio, mBackRatio - BACK_SPEED * deltaTime);
    Apply();
}

void MiniLifeBar::Apply() {
    if (BAR_GROUP) BAR_GROUP->SetActive(mFrontRatio < 1.0f && mFrontRatio > 0.0f);
    if (FRONT_BAR) FRONT_BAR->SetLocalScale(mFrontRatio, 1.0f);
    if (BACK_BAR) BACK_BAR->SetLocalScale(mBackRatio, 1.0f);
}
