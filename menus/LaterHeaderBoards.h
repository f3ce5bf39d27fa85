#pragma once
#include "engine/Component.h"
#include "frame/ids/CollectionTypeId.h"

class HeroStatusData;

// The header boards whose contents come with the shop, equipment,
// ranking and collection screens. Each is its own board of the
// header's size; until its screen lands it shows the empty board.
class ShopInteriorBoard : public engine::Component {
    ENGINE_COMPONENT(ShopInteriorBoard)
public:
    void InitShopInteriorBoard() {}
};

class HeroEquipInfoBoard : public engine::Component {
    ENGINE_COMPONENT(HeroEquipInfoBoard)
public:
    // nextSt none: no comparison.
    void InitHeroEquipInfoBoard(const HeroStatusData* nowSt, const HeroStatusData* nextSt) {
        mNowSt = nowSt;
        mNextSt = nextSt ? nextSt : nowSt;
    }
    const HeroStatusData* GetNowStatus() const { return mNowSt; }
    const HeroStatusData* GetNextStatus() const { return mNextSt; }

private:
    const HeroStatusData* mNowSt = nullptr;
    const HeroStatusData* mNextSt = nullptr;
};

class RankingHeaderBoard : public engine::Component {
    ENGINE_COMPONENT(RankingHeaderBoard)
public:
    void InitRankingHeaderBoard(bool useCache) { mUseCache = useCache; }
    bool IsUseCache() const { return mUseCache; }

private:
    bool mUseCache = false;
};

class CollectionIndexHeaderBoard : public engine::Component {
    ENGINE_COMPONENT(CollectionIndexHeaderBoard)
public:
    void InitCollectionIndexHeaderBoard() {}
};

class CollectionDetailHeaderBoard : public engine::Component {
    ENGINE_COMPONENT(CollectionDetailHeaderBoard)
public:
    void InitCollectionDetailHeaderBoard(CollectionTypeId::ID typeId) { mTypeId = typeId; }
    CollectionTypeId::ID GetTypeId() const { return mTypeId; }

private:
    CollectionTypeId::ID mTypeId = CollectionTypeId::ZERO;
};
