// SPDX-License-Identifier: MIT
#pragma once

// Extensions bought with coins.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ExtensionId {
    enum ID : int {
        ZERO, // 0
        EQUIPSETEXTEND, // 1
        EQUIPBOXEXTEND, // 2
        EQUIPUPGRADEEXTEND, // 3
        NUM
    };
};

static_assert(ExtensionId::EQUIPUPGRADEEXTEND == 3);
static_assert(ExtensionId::NUM == 4);
