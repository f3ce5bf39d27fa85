#pragma once

// Collaborations unlocked by a player name.
// Stored in save files and tables as the integer value, so the order is fixed.
struct CollaboId {
    enum ID : int {
        ZERO, // 0
        VELDRA, // 1
        MOSSEL, // 2
        NUM
    };
};

static_assert(CollaboId::MOSSEL == 2);
static_assert(CollaboId::NUM == 3);
