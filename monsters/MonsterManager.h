#pragma once
#include "engine/Component.h"
#include "frame/ids/MonsterId.h"

#include <vector>

class BaseMonster;

// The pool of the field's monsters, copied from the first one in the scene
// up to ten, driven once per frame by the world.
class MonsterManager : public engine::Component {
    ENGINE_COMPONENT(MonsterManager)
public:
    static constexpr int MAX_MONSTER_NUM_BY_LIST = 10;

    std::vector<BaseMonster*> LIST_ALL_MONSTER;
    std::vector<BaseMonster*> LIST_SIMPLE_MONSTER;

    void RemapReferences(const engine::CloneMap& map) override;

    void InitMonstertManager();
    // Every monster free again (calling a monster from the collection).
    void ClearMonsters();
    int UpdateMonsterManager(float deltaTime);
    void DoMonstersCollideProcess();
    int CountMonsterNum() const;
    BaseMonster* GetFreeMonster(bool force, MonsterId::ID id);
    const std::vector<BaseMonster*>& GetMonsterList() const { return LIST_ALL_MONSTER; }

private:
    BaseMonster* GetFreeMonsterFromList(bool force, std::vector<BaseMonster*>& list);
};
