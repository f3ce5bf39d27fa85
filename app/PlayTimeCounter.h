// SPDX-License-Identifier: MIT
#pragma once

// Counts the saved total play time, one second per once-a-second tick. The
// count lives in the system record; it is written with that record.
class PlayTimeCounter {
public:
    static void AddSecond();
};
