// SPDX-License-Identifier: MIT
#include "battle/MonsterManager.h"

#include "engine/SceneObject.h"
#include "battle/BaseMonster.h"

// Keeps a pool of monsters that are reused by enabling and disabling them. InitMonstertManager
// gives each a plain setup and frees it, GetFreeMonster enables one and grows the list when none
// is free, and the per-frame calls skip disabled members. Every copy goes into its class list and
// into LIST_ALL_MONSTER, which the loops walk.
void MonsterManager::InitMonstertManager() {
    for (BaseMonster* m : LIST_ALL_MONSTER) {
        m->InitMonster(MonsterId::ZERO, 1, false);
        m->SetObjEnable(false);
    }
}

void MonsterManager::ClearMonsters() {
    for (BaseMonster* m : LIST_ALL_MONSTER) m->SetObjEnable(false);
}

int MonsterManager::UpdateMonsterManager(float deltaTime) {
    int alive = 0;
    for (BaseMonster* m : LIST_ALL_MONSTER) {
        if (!m->IsObjEnable()) continue;
        m->UpdateObj(deltaTime);
        // The update may have disabled the monster, so it is asked again; one that is enabled but
        // dying is updated yet not counted.
        if (m->IsObjEnable() && m->IsLive()) ++alive;
    }
    return alive;
}

void MonsterManager::DoMonstersCollideProcess() {
    for (BaseMonster* m : LIST_ALL_MONSTER)
        if (m->IsObjEnable()) m->DoCollideProcess();
}

int MonsterManager::CountMonsterNum() const {
    int n = 0;
    for (BaseMonster* m : LIST_ALL_MONSTER) n += m->IsObjEnable();
    return n;
}

bool MonsterManager::IsExistMonster(MonsterId::ID id) const {
    for (BaseMonster* m : LIST_ALL_MONSTER)
        if (m->IsObjEnable() && m->GetMonsterId() == id) return true;
    return false;
}

BaseMonster* MonsterManager::GetFreeMonster(bool force, MonsterId::ID id) {
    const bool knight = id == MonsterId::SKULLKNIGHT || id == MonsterId::LIZARDMAN;
    if (knight && !LIST_SKULLKNIGHT_MONSTER.empty()) return GetFreeMonsterFromList(force, LIST_SKULLKNIGHT_MONSTER);
    return GetFreeMonsterFromList(force, LIST_SIMPLE_MONSTER);
}

// Tries a disabled member first, then a copy of the first one while the list holds fewer than 10,
// then, if forced, the first one even in use. The monster is only enabled, so the caller must set
// it up; null means an empty list, or a full one without force.
BaseMonster* MonsterManager::GetFreeMonsterFromList(bool force, std::vector<BaseMonster*>& list) {
    if (list.empty()) return nullptr;
    for (BaseMonster* m : list) {
        if (!m->IsObjEnable()) {
            m->SetObjEnable(true);
            return m;
        }
    }
    if (static_cast<int>(list.size()) < MAX_MONSTER_NUM_BY_LIST) {
        engine::SceneObject* copy = list.front()->GetObject()->Copy();
        copy->SetLocalScale(1, 1);
        copy->SetLocalPosition(0, 0);
        auto* m = copy->GetComponent<BaseMonster>();
        list.push_back(m);
        LIST_ALL_MONSTER.push_back(m);
        m->SetObjEnable(true);
        return m;
    }
    if (!force) return nullptr;
    list.front()->SetObjEnable(true);
    return list.front();
}
