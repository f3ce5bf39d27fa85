#pragma once
#include "battle/BaseObj.h"
#include "battle/HeroFigure.h"

// The player's hero in the field. This first form stands on the ground in
// its bare body; the sling, attacks and damage grow on it.
class UnitHero : public BaseObj {
    ENGINE_COMPONENT(UnitHero)
public:
    enum STATE { ZERO, STAND, SLING, ATTACK, DAMAGE, DEATH };

    HeroFigure mFigure;
    STATE mState = ZERO;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    ObjTypeId::ID SubGetObjTypeId() const override { return ObjTypeId::HERO; }
};
