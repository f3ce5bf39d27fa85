#pragma once
#include <string>

namespace engine {

// The debug log: failures of files and services are written here and never
// shown to the player. Lines go to "debug.log" in the data folder once that is
// known, and to stderr as well when verbose output is on.
class DebugLog {
public:
    static void Write(const std::string& message);
    // Starts writing to this file (the data folder's log). Lines written before
    // are kept in memory and flushed into it.
    static void OpenFile(const std::string& path);
    static void SetVerbose(bool verbose);
    // The lines written in this run, newest last (bounded); tests read them.
    static std::string RecentText();
    static void ClearRecent();
};

} // namespace engine
