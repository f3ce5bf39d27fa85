// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "server/RankingRecord.h"

namespace tkserver {

// Made-up but well-formed ranking records for load tests and benchmarks:
// scores spread like a real ranking's (many low, few high), check digits
// right, distinct identity pairs, names "player N", update times spread over
// the month before nowMs.
std::vector<RankingRecord> MakeSeedRecords(long long count, unsigned seed, long long nowMs);

}  // namespace tkserver
