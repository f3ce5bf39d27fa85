// SPDX-License-Identifier: MIT
#pragma once

// Debugging state owned by Global; nothing in the game reads it.
class DebugData {
public:
    int mTestBulletId = 0;

    void InitDebugData() { mTestBulletId = 0; }
};
