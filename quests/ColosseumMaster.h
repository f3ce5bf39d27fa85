// SPDX-License-Identifier: MIT
#pragma once
#include <array>

#include "ids/FieldId.h"
#include "ids/MonsterId.h"

// The colosseum's own monster lists. Ordinary monsters come from ZAKO_ARRAY,
// three kinds per packed entry (48 slots), a new slot opening every third
// monster; every tenth monster is a boss from BOSS_ARRAY, whose order is
// shuffled within its four groups at the start of every fight.
class ColosseumMaster {
public:
    static constexpr int ADD_NEW_MNS_INTERVAL = 3;
    static constexpr int MNS_NUM_IN_BLOCK = 3;
    static constexpr int ZAKO_ENTRY_NUM = 16;
    static constexpr int BOSS_NUM = 17;

    static const std::array<int, ZAKO_ENTRY_NUM> ZAKO_ARRAY;
    static std::array<MonsterId::ID, BOSS_NUM> BOSS_ARRAY;

    // The kind of the colosseum's ordinary monster number `zakoCreateNum` (from 0).
    static MonsterId::ID LotteryEncountZako(int zakoCreateNum);
    static void ShuffleBossList();
    static void ShuffleBossListProcess(int min, int max);
    // Entry bossCreateNum modulo the list length.
    static MonsterId::ID LotteryEncountBoss(int bossCreateNum);
    // The field the background shows in the colosseum.
    static FieldId::ID LotteryColosseumField();

    // The kind in slot `slot` of ZAKO_ARRAY (0 .. 47); ZERO outside.
    static MonsterId::ID GetZakoSlot(int slot);
};
