// SPDX-License-Identifier: MIT
#include "ids/MonsterId.h"

#include "ids/RandomManager.h"

// Gives 0 for ordinary monsters and unknown values alike, so 0 means no dedicated icon.
int MonsterId::GetIconNo(int id) {
    switch (id) {
    case KINGMUSH: return 1;
    case CACTUSKING: return 2;
    case LIZARDMAN: return 3;
    case BEHEMOTH: return 4;
    case TENTACLES: return 5;
    case OSTRICH: return 6;
    case SANDWORM: return 7;
    case YETI: return 8;
    default: return 0;
    }
}

// NUM is excluded, so a monster added before it joins the draw automatically.
MonsterId::ID MonsterId::GetRandomMonster() {
    return static_cast<ID>(RandomManager::Instance().GetIntRand(SLIME, NUM));
}
