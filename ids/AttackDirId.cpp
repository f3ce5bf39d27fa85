// SPDX-License-Identifier: MIT
#include "ids/AttackDirId.h"

// Labels a direction value, with NUM, negative and other unlisted values all giving the fallback
// "？".
std::string AttackDirId::GetName(int id) {
    switch (id) {
    case TOP: return "上";
    case TOP_SIDE: return "斜上";
    case SIDE: return "横";
    case BOTTOM_SIDE: return "斜下";
    case BOTTOM: return "下";
    default: return "？";
    }
}
