#pragma once
#include "engine/Component.h"
#include "frame/ids/CollectionTypeId.h"

// The header boards whose contents come with the ranking and collection
// screens. Each is its own board of the header's size; until its screen
// lands it shows the empty board.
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
