// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Collaborations unlocked by a player name.
// Stored in save files and tables as the integer value, so the order is fixed.
struct CollaboId {
    enum ID : int {
        ZERO, // 0
        VELDRA, // 1
        MOSSEL, // 2
        NUM
    };

    // VELDRA when the name contains one of its two words, else MOSSEL when
    // the name is exactly its word, else ZERO.
    static ID CheckCollaboId(const std::string& playerName);
};

static_assert(CollaboId::MOSSEL == 2);
static_assert(CollaboId::NUM == 3);
