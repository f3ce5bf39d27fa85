#include "battle/UnitHero.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

void UnitHero::RemapReferences(const engine::CloneMap& map) {
    BaseObj::RemapReferences(map);
    mFigure.dirGroup = map.Map(mFigure.dirGroup);
    mFigure.bodyGroup = map.Map(mFigure.bodyGroup);
    mFigure.weaponGroup = map.Map(mFigure.weaponGroup);
    for (int i = 0; i < HeroFigure::SLOT_NUM; ++i) {
        mFigure.slots[i] = map.Map(mFigure.slots[i]);
        mFigure.pictures[i] = map.Map(mFigure.pictures[i]);
        mFigure.frames[i] = map.Map(mFigure.frames[i]);
    }
}
