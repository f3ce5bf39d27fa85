// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string>

// The repairs made to one record read from a file: every value found outside
// its record's range is brought back into it, and each change is written to
// the debug log (the first lines of a record in full, then only counted).
class SaveRepairLog {
public:
    explicit SaveRepairLog(std::string record) : mRecord(std::move(record)) {}
    ~SaveRepairLog();
    SaveRepairLog(const SaveRepairLog&) = delete;
    SaveRepairLog& operator=(const SaveRepairLog&) = delete;

    // Keeps v within lo .. hi; true when it had to be changed.
    bool Clamp(const std::string& field, int& v, int lo, int hi);
    void Note(const std::string& field, const std::string& what);
    int Count() const { return mCount; }

    static constexpr int MAX_LINES = 16;

private:
    std::string mRecord;
    int mCount = 0;
};
