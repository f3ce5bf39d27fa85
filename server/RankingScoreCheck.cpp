// SPDX-License-Identifier: MIT
#include "server/RankingScoreCheck.h"

namespace tkserver {

namespace {

// Computes the check digit of an equipment set and tests a score against it.
long long PositiveMod(long long v, long long m) { return ((v % m) + m) % m; }

}  // namespace

// The remainder by 1000 drops the leading 1 and the higher groups. For 1001002003 and 1004005006
// the sum is 3+14+27+4+15+42 = 105, so the digit is 5.
int RankingCheckDigit(long long equipInfo1, long long equipInfo2) {
    const long long ids[6] = {
        equipInfo1 / 1000000, equipInfo1 / 1000, equipInfo1,
        equipInfo2 / 1000000, equipInfo2 / 1000, equipInfo2,
    };
    static const int WEIGHTS[6] = {3, 7, 9, 1, 3, 7};
    long long sum = 0;
    for (int i = 0; i < 6; ++i) sum += PositiveMod(ids[i], 1000) * WEIGHTS[i];
    return static_cast<int>(sum % 10);
}

bool RankingScoreMatchesEquipment(long long score, long long equipInfo1, long long equipInfo2) {
    // The ranges ensure ten digits starting with 1.
    if (score < 1000000000LL || score > 1999999999LL) return false;
    if (equipInfo1 < 1000000000LL || equipInfo1 > 1999999999LL) return false;
    if (equipInfo2 < 1000000000LL || equipInfo2 > 1999999999LL) return false;
    return score % 10 == RankingCheckDigit(equipInfo1, equipInfo2);
}

}  // namespace tkserver
