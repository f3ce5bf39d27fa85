// SPDX-License-Identifier: MIT
#pragma once

// The saved records, one file each. Stored in file names: order is fixed.
// Stored in save files and tables as the integer value, so the order is fixed.
struct SaveFileId {
    enum ID : int {
        PLAYER, // 0
        MATERIAL, // 1
        EXTENSION, // 2
        SYSTEM, // 3
        EQUIPMENT, // 4
        RECORD, // 5
        NUM
    };
};

static_assert(SaveFileId::PLAYER == 0);
static_assert(SaveFileId::RECORD == 5);
static_assert(SaveFileId::NUM == 6);
