// SPDX-License-Identifier: MIT
#include "save/SaveRepairLog.h"

#include "engine/DebugLog.h"

// Counts the repairs of one record, writing the first 16 to the debug log; the destructor reports
// how many more there were, so that line appears when the object's scope ends.
SaveRepairLog::~SaveRepairLog() {
    if (mCount > MAX_LINES)
        engine::DebugLog::Write("save: " + mRecord + ": " + std::to_string(mCount - MAX_LINES) + " more repairs");
}

bool SaveRepairLog::Clamp(const std::string& field, int& v, int lo, int hi) {
    if (v >= lo && v <= hi) return false;
    int repaired = v < lo ? lo : hi;
    Note(field, std::to_string(v) + " repaired to " + std::to_string(repaired));
    v = repaired;
    return true;
}

void SaveRepairLog::Note(const std::string& field, const std::string& what) {
    // Counting comes before the test, so a 17th repair still raises mCount.
    if (++mCount <= MAX_LINES) engine::DebugLog::Write("save: " + mRecord + " " + field + " " + what);
}
