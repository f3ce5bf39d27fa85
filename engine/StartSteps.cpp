// SPDX-License-Identifier: MIT
#include "engine/StartSteps.h"

#include <cstdio>

namespace engine {

// Appends one named step to the line with the milliseconds since the last accepted mark; names are
// cut at 48 bytes.
void StartSteps::Mark(const char* step) {
    if (mClosed || mSteps >= MAX_STEPS) return;
    const auto now = std::chrono::steady_clock::now();
    char part[96];
    std::snprintf(part, sizeof part, "%s%.48s %.1f ms", mLine.empty() ? "" : ", ", step,
                  std::chrono::duration<double, std::milli>(now - mLast).count());
    mLine += part;
    mLast = now;
    ++mSteps;
}

} // namespace engine
