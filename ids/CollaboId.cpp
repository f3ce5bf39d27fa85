// SPDX-License-Identifier: MIT
#include "ids/CollaboId.h"

namespace {
const char* const VELDRA_WORD_ENG = "Stormdrake";
const char* const VELDRA_WORD_JPN = "ストームドレイク";
const char* const MOSSEL_NAME = "Mossel";
} // namespace

CollaboId::ID CollaboId::CheckCollaboId(const std::string& playerName) {
    // Matches anywhere in the name and is case-sensitive, so "xStormdrake1" counts. Tested first,
    // it wins over the next check.
    if (playerName.find(VELDRA_WORD_ENG) != std::string::npos || playerName.find(VELDRA_WORD_JPN) != std::string::npos)
        return VELDRA;
    // Compares the whole name: "Mossel2" gives ZERO.
    if (playerName == MOSSEL_NAME) return MOSSEL;
    return ZERO;
}
