// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

#include <vector>

// Hands out a pool of floating labels in rotation, so that showing a number needs no new object
// once the pool is filled. The public pop methods choose position and colour, and the shared
// private one starts the label.
class BaseObj;
class DamageLabel;

// The ten floating numbers of the field, used in rotation.
class DamageLabelManager : public engine::Component {
    ENGINE_COMPONENT(DamageLabelManager)
public:
    static constexpr int MAX_LBL_NUM = 10;
    static constexpr engine::Color HERO_RCV_LABEL_COLOR = engine::Color::FromBytes(128, 255, 0, 255);
    static constexpr engine::Color HERO_DMG_LABEL_COLOR = engine::Color::FromBytes(220, 0, 0, 255);

    // Needs at least one label before initialising, as the others are copied from it; an empty
    // list stays empty and pops do nothing.
    std::vector<DamageLabel*> LIST_DMG_LBL;

    template <class V> void References(V& v) {
        v.Each(ENGINE_REF(LIST_DMG_LBL));
    }

    void InitDamageLabelManager();
    DamageLabel* GetDmgLabel();
    void PopMonsterDamageLabel(const BaseObj* mns, int damage, int elmId, int elmDmg);
    void PopHeroDamageLabel(const BaseObj* hero, int damage);
    void PopHeroRecoveryLabel(const BaseObj* hero, int rcvValue);
    void UpdateDamageLabelManager(float deltaTime);
    int GetCurrentIndex() const { return mCurrentIndex; }

private:
    void Pop(float x, float y, int value, const engine::Color& color);
    int mCurrentIndex = 0;
};
