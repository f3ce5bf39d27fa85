// SPDX-License-Identifier: MIT
#pragma once

namespace tkserver {

// The units digit of a ranking score is a check digit over the six equipment
// identifiers of the set the score was made with: weighted 3, 7, 9, 1, 3, 7 in
// the order weapon, shield, helmet, armor, boots, ring, summed, mod 10. The
// identifiers travel with the score, packed 1 WWW SSS HHH in "equip_info_1"
// and 1 AAA BBB RRR in "equip_info_2". The game computes the same digit when
// it makes the score; a test holds the two together.
int RankingCheckDigit(long long equipInfo1, long long equipInfo2);

// True when the score has the ranking's form (1 SSS CCCCC D: a guard digit,
// stars, colosseum score, check digit) and its check digit matches the
// uploaded equipment.
bool RankingScoreMatchesEquipment(long long score, long long equipInfo1, long long equipInfo2);

}  // namespace tkserver
