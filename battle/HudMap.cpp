// SPDX-License-Identifier: MIT
#include "battle/HudMap.h"

#include "engine/SceneObject.h"
#include "battle/BaseMonster.h"

#include <cmath>

// Converts field ratios into whole-pixel marker positions; adding 0.5 before truncating rounds
// them, so a ratio of 0.5 gives 24.5 + 0.5 = 25.
void HudMap::UpdateHeroPos(float ratio) {
    float x = std::trunc(ratio * HERO_LEFT_EDGE + 0.5f);
    HERO_CHIP->SetLocalPosition(x, HERO_CHIP->GetLocalPosition().y);
}

void HudMap::UpdateMonsterPos(const std::vector<BaseMonster*>& list) {
    size_t used = 0;
    if (mEnemyRadarFlg) {
        for (BaseMonster* m : list) {
            // Skipped monsters take no marker, so the markers in use stay packed at the front of
            // the list.
            if (!m->IsObjEnable() || !m->IsLive()) continue;
            if (used >= LIST_MNS_CHIP.size()) {
                if (LIST_MNS_CHIP.empty()) break;
                LIST_MNS_CHIP.push_back(LIST_MNS_CHIP.front()->Copy());
            }
            engine::SceneObject* chip = LIST_MNS_CHIP[used++];
            // Flying monsters' markers sit one higher and one to the right.
            float f = m->GetStatus().mFlyFlg ? 1.0f : 0.0f;
            chip->SetActive(true);
            chip->SetLocalPosition(std::trunc(m->GetPosRatioX() * MNS_LEFT_EDGE + 0.5f) + f, f);
        }
    }
    // Hides the leftover markers, which is all of them when the radar is off.
    for (size_t i = used; i < LIST_MNS_CHIP.size(); ++i) LIST_MNS_CHIP[i]->SetActive(false);
}
