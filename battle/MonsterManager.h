// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/MonsterId.h"

#include <vector>

class BaseMonster;

// The pool of the field's monsters: one list per monster class, each copied
// from its first member up to ten; the pool grows and never shrinks. Driven
// once per frame by the world. The two knights come from the knight list
// (from the simple list only in a scene that has no knight template).
class MonsterManager : public engine::Component {
    ENGINE_COMPONENT(MonsterManager)
public:
    static constexpr int MAX_MONSTER_NUM_BY_LIST = 10;

    std::vector<BaseMonster*> LIST_ALL_MONSTER;
    std::vector<BaseMonster*> LIST_SIMPLE_MONSTER;
    std::vector<BaseMonster*> LIST_SKULLKNIGHT_MONSTER;

    template <class V> void References(V& v) {
        v.Each(ENGINE_REF(LIST_ALL_MONSTER));
        v.Each(ENGINE_REF(LIST_SIMPLE_MONSTER));
        v.Each(ENGINE_REF(LIST_SKULLKNIGHT_MONSTER));
    }

    void InitMonstertManager();
    // Every monster free again (calling a monster from the collection).
    void ClearMonsters();
    // The number of monsters alive after their update.
    int UpdateMonsterManager(float deltaTime);
    void DoMonstersCollideProcess();
    // Enabled monsters, dying ones included.
    int CountMonsterNum() const;
    bool IsExistMonster(MonsterId::ID id) const;
    BaseMonster* GetFreeMonster(bool force, MonsterId::ID id);
    const std::vector<BaseMonster*>& GetMonsterList() const { return LIST_ALL_MONSTER; }

    BaseMonster* GetFreeMonsterFromList(bool force, std::vector<BaseMonster*>& list);
};
