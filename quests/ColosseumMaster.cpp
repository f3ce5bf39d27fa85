// SPDX-License-Identifier: MIT
#include "quests/ColosseumMaster.h"

#include <algorithm>
#include <utility>

#include "ids/RandomManager.h"

// Draws the colosseum's ordinary monsters, bosses and background field. Ordinary kinds are
// unpacked from three-digit groups, and the range of slots drawn from widens as the monster number
// rises. Bosses are read in turn from a shared list that ShuffleBossList reorders in place, so a
// shuffle has to come before the first boss of a fight if its order is to be new.
const std::array<int, ColosseumMaster::ZAKO_ENTRY_NUM> ColosseumMaster::ZAKO_ARRAY = {
    1000016017, 1005003010, 1011006002, 1026008024, 1023022021, 1034015012, 1030044042, 1035004032,
    1014031013, 1027033025, 1028040043, 1056050046, 1053055051, 1052045054, 1058057059, 1049047048,
};

std::array<MonsterId::ID, ColosseumMaster::BOSS_NUM> ColosseumMaster::BOSS_ARRAY = {
    MonsterId::SLIMEKING,  MonsterId::SKULLKNIGHT, MonsterId::LIZARDMAN, MonsterId::KINGMUSH,
    MonsterId::TENTACLES,  MonsterId::CACTUSKING,  MonsterId::GOLEM,     MonsterId::BEHEMOTH,
    MonsterId::VOLGANUS,   MonsterId::AHRIMAN,     MonsterId::SANDWORM,  MonsterId::PLAGUE,
    MonsterId::BATTLECRAB, MonsterId::YETI,        MonsterId::CYCLOPS,   MonsterId::MANEATER,
    MonsterId::OSTRICH,
};

MonsterId::ID ColosseumMaster::GetZakoSlot(int slot) {
    if (slot < 0 || slot >= ZAKO_ENTRY_NUM * MNS_NUM_IN_BLOCK) return MonsterId::ZERO;
    const int entry = ZAKO_ARRAY[slot / MNS_NUM_IN_BLOCK];
    static constexpr int DIVS[MNS_NUM_IN_BLOCK] = {1000000, 1000, 1};
    // Slot 4 is entry 1, position 1: 1005003010 / 1000 % 1000 = 3. The leading 1 of an entry falls
    // away in the % 1000, so slot 0 reads as 0.
    return static_cast<MonsterId::ID>(entry / DIVS[slot % MNS_NUM_IN_BLOCK] % 1000);
}

MonsterId::ID ColosseumMaster::LotteryEncountZako(int zakoCreateNum) {
    RandomManager& random = RandomManager::Instance();
    // Monster 30 gives k = 10 and a draw from slots 0 to 10; from monster 141 on all 48 are open.
    // Monsters 0 to 2 can draw only the empty slot 0.
    const int k = std::min(zakoCreateNum / ADD_NEW_MNS_INTERVAL, ZAKO_ENTRY_NUM * MNS_NUM_IN_BLOCK - 1);
    const int b = random.GetIntRand(0, std::max(k, 0) + 1);
    const MonsterId::ID id = GetZakoSlot(b);
    if (id > MonsterId::ZERO && id < MonsterId::NUM) return id;
    // An empty slot (the first one is) gives one of the three gentlest kinds.
    const int c = random.GetIntRand(0, 5);
    if (c == 0) return MonsterId::EARSLIME;
    if (c <= 2) return MonsterId::FLUFFY;
    return MonsterId::SLIME;
}

// The groups are indexes 0-3, 4-7, 8-12 and 13-16. No boss leaves its group, so the groups keep
// their order; the huge last bound is cut to BOSS_NUM.
void ColosseumMaster::ShuffleBossList() {
    ShuffleBossListProcess(0, 4);
    ShuffleBossListProcess(4, 8);
    ShuffleBossListProcess(8, 13);
    ShuffleBossListProcess(13, 999999999);
}

void ColosseumMaster::ShuffleBossListProcess(int min, int max) {
    max = std::min(max, BOSS_NUM);
    if (min < 0 || min >= max) return;
    RandomManager& random = RandomManager::Instance();
    // max is exclusive, for the draws as well. Swapping only rearranges entries, so no boss is
    // lost or doubled, and drawing the same index twice changes nothing.
    for (int n = 0; n < max - min; ++n) {
        const int a = random.GetIntRand(min, max);
        const int b = random.GetIntRand(min, max);
        std::swap(BOSS_ARRAY[a], BOSS_ARRAY[b]);
    }
}

MonsterId::ID ColosseumMaster::LotteryEncountBoss(int bossCreateNum) {
    int i = bossCreateNum % BOSS_NUM;
    // In C++ a negative number keeps its sign under %, so -1 would index outside the array; adding
    // 17 makes it 16.
    if (i < 0) i += BOSS_NUM;
    return BOSS_ARRAY[i];
}

FieldId::ID ColosseumMaster::LotteryColosseumField() {
    static constexpr FieldId::ID FIELDS[8] = {FieldId::FACTORY,     FieldId::UNDERGROUND, FieldId::KING_ROOM,
                                              FieldId::POISON_CAVE, FieldId::CLIFF_CAVE,  FieldId::DIAMOND_CAVE,
                                              FieldId::TEMPLE,      FieldId::RUINS};
    // Values 0 to 7 pick one field each; 8 and 9 both give COLOSSEUM, which makes it twice as
    // likely as any other.
    const int a = RandomManager::Instance().GetIntRand(0, 10);
    if (a < 8) return FIELDS[a];
    return FieldId::COLOSSEUM;
}
