#include "engine/DebugLog.h"

#include "engine/Clock.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::ofstream file;
    bool verbose = false;
    std::deque<std::string> recent;
};
LogState& State() {
    static LogState state;
    return state;
}
constexpr size_t kRecentLines = 512;
} // namespace

void DebugLog::Write(const std::string& message) {
    LogState& s = State();
    DateTime now = Clock::LocalNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    std::string line = stamp + message;
    s.recent.push_back(line);
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    if (s.verbose) std::cerr << line << '\n';
}

void DebugLog::OpenFile(const std::string& path) {
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        if (s.verbose) std::cerr << "debug log: cannot open " << path << '\n';
        return;
    }
}

void DebugLog::SetVerbose(bool verbose) { State().verbose = verbose; }

std::string DebugLog::RecentText() {
    std::string out;
    for (const auto& line : State().recent) out += line + '\n';
    return out;
}

void DebugLog::ClearRecent() { State().recent.clear(); }

} // namespace engine
