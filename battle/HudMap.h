// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class SceneObject;
}
class BaseMonster;

// The field map of the HUD: the hero's marker along a 49-pixel track and,
// with the enemy radar, one marker per live monster.
class HudMap : public engine::Component {
    ENGINE_COMPONENT(HudMap)
public:
    static constexpr int HERO_LEFT_EDGE = 49;
    static constexpr int MNS_LEFT_EDGE = 50;

    engine::SceneObject* HERO_CHIP = nullptr;
    std::vector<engine::SceneObject*> LIST_MNS_CHIP;

    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_CHIP));
        v.Each(ENGINE_REF(LIST_MNS_CHIP));
    }
    void SetEnemyRadarFlg(bool flg) { mEnemyRadarFlg = flg; }
    bool IsEnemyRadar() const { return mEnemyRadarFlg; }
    void UpdateHeroPos(float ratio);
    void UpdateMonsterPos(const std::vector<BaseMonster*>& list);

private:
    bool mEnemyRadarFlg = false;
};
