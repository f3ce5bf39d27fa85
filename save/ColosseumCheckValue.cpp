// SPDX-License-Identifier: MIT
#include "save/ColosseumCheckValue.h"

#include <cstdint>

int CreateColosseumCheckValue(int time, int score) {
    // Moduli keep each part small; the addend keeps 0/0 away from 0.
    int64_t t = ((static_cast<int64_t>(time) % 99991) + 99991) % 99991;
    int64_t s = ((static_cast<int64_t>(score) % 99989) + 99989) % 99989;
    return static_cast<int>((t * 7919 + s * 104729 + 271828) % 1000000007 % 900000000 + 100000000);
}
