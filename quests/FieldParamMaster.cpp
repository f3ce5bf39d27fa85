// SPDX-License-Identifier: MIT
#include "quests/FieldParamMaster.h"

// Columns: land/wall/sky colours/view tens, decorations/view units.
FieldParamMaster::Map FieldParamMaster::BuildParamMap() {
    // Every number below is a literal of ten digits with a leading 1. The guard digit keeps zeros
    // at the front of the first field in place, since a literal starting with 0 would be octal,
    // and values up to 1999999999 still fit a 32-bit int.
    Map map;
    map.Reserve(32);
    // GetParam dereferences the result of its search for ZERO without a check, so this row must
    // stay in the table.
    map.Add(FieldId::ZERO, FieldParamData(1000000000, 1000000000));
    // Splits as 1 01 10 03 04 0 and 1 08 08 08 08 1: land 1, wall 10, sky colours 3 and 4,
    // decoration 8 in all four slots, view 1.
    map.Add(FieldId::VILLAGE, FieldParamData(1011003040, 1080808081));
    map.Add(FieldId::PLAIN, FieldParamData(1010003040, 1010203041));
    map.Add(FieldId::PLAIN_EVENING, FieldParamData(1010005060, 1010203041));
    map.Add(FieldId::PLAIN_NIGHT, FieldParamData(1010907080, 1010203044));
    map.Add(FieldId::FLOWER_GARDEN, FieldParamData(1011103040, 1000000005));
    map.Add(FieldId::FOREST_NOON, FieldParamData(1010718190, 1010101016));
    map.Add(FieldId::FOREST_NIGHT, FieldParamData(1010718010, 1000000000));
    map.Add(FieldId::GRAVEYARD, FieldParamData(1010820210, 1050607072));
    map.Add(FieldId::BANANA_NIGHT, FieldParamData(1010007080, 1090909094));
    map.Add(FieldId::FACTORY, FieldParamData(1020028291, 1000000003));
    map.Add(FieldId::UNDERGROUND, FieldParamData(1071201000, 1000000000));
    map.Add(FieldId::KING_ROOM, FieldParamData(1050400010, 1000000000));
    map.Add(FieldId::POISON_CAVE, FieldParamData(1080601170, 1000000000));
    map.Add(FieldId::CLIFF_CAVE, FieldParamData(1090501130, 1000000000));
    map.Add(FieldId::DIAMOND_CAVE, FieldParamData(1100401040, 1000000000));
    map.Add(FieldId::CONSTRUCTION, FieldParamData(1111300010, 1000000000));
    map.Add(FieldId::DESERT_NOON, FieldParamData(1121422230, 1000000007));
    map.Add(FieldId::DESERT_NIGHT, FieldParamData(1120907080, 1000000008));
    map.Add(FieldId::BEACH_NOON, FieldParamData(1131003040, 1090909099));
    map.Add(FieldId::BEACH_EVENING, FieldParamData(1131005060, 1000000009));
    map.Add(FieldId::BEACH_NIGHT, FieldParamData(1130907080, 1000000009));
    // The view index is split over both numbers: tens digit 1 here and units digit 0 there give
    // view 10, while most rows above leave the tens at 0.
    map.Add(FieldId::WATERFRONT, FieldParamData(1141003041, 1000000000));
    map.Add(FieldId::GRASS, FieldParamData(1151003040, 1000000003));
    map.Add(FieldId::VOLCANO, FieldParamData(1161424251, 1000000001));
    map.Add(FieldId::TEMPLE, FieldParamData(1171500000, 1000000000));
    map.Add(FieldId::UNDERWATER, FieldParamData(1181426271, 1101111102));
    map.Add(FieldId::WATERWAY, FieldParamData(1191501000, 1000000000));
    map.Add(FieldId::RUINS, FieldParamData(1201600010, 1000000000));
    map.Add(FieldId::SHIP, FieldParamData(1211701000, 1000000000));
    map.Add(FieldId::COLOSSEUM, FieldParamData(1221800000, 1000000000));
    map.Add(FieldId::SNOWFIELD, FieldParamData(1231103001, 1000000004));
    return map;
}

const FieldParamMaster::Map& FieldParamMaster::GetParamMap() {
    // Built on the first call and kept until the program ends, so the references handed out by
    // GetParam stay valid between calls.
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const FieldParamData& FieldParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const FieldParamData* row = map.Find(id);
    // Find gives a null pointer for an identifier without a row.
    return row ? *row : *map.Find(FieldId::ZERO);
}
