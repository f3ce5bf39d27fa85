// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The debug log: failures of files and services are written here and never
// shown to the player. Lines go to "debug.log" in the data folder once that is
// known, and to stderr as well when verbose output is on. A write that fails
// (a full disk) loses that line only: the next line tries again and first
// says how many were lost. The file never grows past its cap: when full it
// becomes "debug.log.1" (replacing the one before) and a new file starts.
class DebugLog {
public:
    static void Write(const std::string& message);
    static constexpr size_t DEFAULT_MAX_FILE_BYTES = 512u << 10;

    // Starts writing to this file (the data folder's log).
    static void OpenFile(const std::string& path);
    // Stops writing to a file.
    static void CloseFile();
    // The cap of one log file (two files are kept).
    static void SetMaxFileBytes(size_t bytes);
    static void SetVerbose(bool verbose);
    // The lines written in this run, newest last (bounded); tests read them.
    static std::string RecentText();
    static void ClearRecent();
};

} // namespace engine
