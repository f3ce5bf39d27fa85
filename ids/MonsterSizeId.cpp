// SPDX-License-Identifier: MIT
#include "ids/MonsterSizeId.h"

// Maps a size class to its drawn size, giving 0.0 for ZERO and unknown ids.
float MonsterSizeId::GetSize(int id) {
    switch (id) {
    case SIZE_16: return 16.0f;
    case SIZE_20: return 20.0f;
    case SIZE_32: return 32.0f;
    case SIZE_40: return 40.0f;
    default: return 0.0f;
    }
}
