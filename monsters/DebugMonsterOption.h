// SPDX-License-Identifier: MIT
#pragma once
#include "ids/MonsterId.h"

#include <string>

// A developer setting from the command line: the world creates only this
// kind of monster, at this level, wherever it would create one.
class DebugMonsterOption {
public:
    static constexpr int MAX_LEVEL = 999;

    static void SetMonster(MonsterId::ID id, int level);
    static bool HasMonster();
    static MonsterId::ID GetMonsterId();
    static int GetMonsterLevel();
    static void Reset();

    // "ID[:LEVEL]": ID a catalog number (1 ..) or a monster's name ("SLIMEKING",
    // "Slime king", "スライム"), LEVEL 0 .. 999 (default 1). False with a
    // message on anything else.
    static bool Parse(const std::string& text, MonsterId::ID& id, int& level, std::string& error);
};
