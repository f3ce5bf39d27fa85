// SPDX-License-Identifier: MIT
#include "battle/DamageLabelManager.h"

#include "battle/BaseObj.h"
#include "ui/ColorMaster.h"
#include "battle/DamageLabel.h"
#include "engine/SceneObject.h"
#include "ids/ElementId.h"

#include <string>

// Shows battle values as floating labels taken in turn from a fixed pool. Initialising fills the
// pool by copying its first label and hides them all; each pop then sets up the next label and
// starts it, and the update advances those still running. Values of 0 or less show nothing.
void DamageLabelManager::InitDamageLabelManager() {
    while (!LIST_DMG_LBL.empty() && static_cast<int>(LIST_DMG_LBL.size()) < MAX_LBL_NUM) {
        engine::SceneObject* copy = LIST_DMG_LBL.front()->GetObject()->Copy();
        LIST_DMG_LBL.push_back(copy->GetComponent<DamageLabel>());
    }
    for (DamageLabel* l : LIST_DMG_LBL) l->GetObject()->SetActive(false);
    mCurrentIndex = 0;
}

DamageLabel* DamageLabelManager::GetDmgLabel() {
    if (LIST_DMG_LBL.empty()) return nullptr;
    // The index wraps around without checking whether the label is still running, so with ten
    // labels the eleventh pop restarts the first one used.
    mCurrentIndex = (mCurrentIndex + 1) % static_cast<int>(LIST_DMG_LBL.size());
    return LIST_DMG_LBL[static_cast<size_t>(mCurrentIndex)];
}

void DamageLabelManager::Pop(float x, float y, int value, const engine::Color& color) {
    DamageLabel* l = GetDmgLabel();
    if (!l) return;
    l->InitDamageLabel(std::to_string(value), color);
    l->DoAction(x, y);
}

void DamageLabelManager::PopMonsterDamageLabel(const BaseObj* mns, int damage, int elmId, int elmDmg) {
    float x = mns->GetPosX(), y = mns->GetPosY();
    if (damage > 0) Pop(x, y + 0.1f, damage, engine::Color::White());
    // The element's number sits 0.06 above the hit's number, or takes its place when there is no
    // hit damage.
    if (elmDmg > 0) Pop(x, y + (damage > 0 ? 0.16f : 0.1f), elmDmg, ColorMaster::GetColor(ElementId::GetColorId(elmId)));
}

void DamageLabelManager::PopHeroDamageLabel(const BaseObj* hero, int damage) {
    if (damage > 0) Pop(hero->GetPosX(), hero->GetPosY() + 0.1f, damage, HERO_DMG_LABEL_COLOR);
}

void DamageLabelManager::PopHeroRecoveryLabel(const BaseObj* hero, int rcvValue) {
    if (rcvValue > 0) Pop(hero->GetPosX(), hero->GetPosY() + 0.1f, rcvValue, HERO_RCV_LABEL_COLOR);
}

void DamageLabelManager::UpdateDamageLabelManager(float deltaTime) {
    for (DamageLabel* l : LIST_DMG_LBL)
        if (l->IsAction()) l->UpdateDamageLabel(deltaTime);
}
