#pragma once
#include "engine/Component.h"
#include "frame/ids/CollectionTypeId.h"

// The header boards whose contents come with the collection screens. Each
// is its own board of the header's size; until its screen lands it shows
// the empty board.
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
