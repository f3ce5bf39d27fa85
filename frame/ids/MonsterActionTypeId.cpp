/*
 * Counts five action types as flying; any other integer gives false.
 */
#include "frame/ids/MonsterActionTypeId.h"

bool MonsterActionTypeId::IsFly(int id) {
    return id == BAT || id == BEE || id == EYEBALL || id == AHRIMAN || id == BLUEGILL;
}
