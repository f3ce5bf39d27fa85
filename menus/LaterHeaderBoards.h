#pragma once
#include "engine/Component.h"
#include "frame/ids/CollectionTypeId.h"

class HeroStatusData;

// The header boards whose contents come with the shop, equipment, option,
// credit and collection screens. Each is its own board of the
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

class OptionHeaderBoard : public engine::Component {
    ENGINE_COMPONENT(OptionHeaderBoard)
public:
    void InitOptionHeaderBoard() {}
};

class CreditHeaderBoard : public engine::Component {
    ENGINE_COMPONENT(CreditHeaderBoard)
public:
    void InitCreditHeaderBoard() {}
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
