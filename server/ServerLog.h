// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tkserver {

// Structured lines on stderr (journald keeps them): one line per event,
//   time=2027-01-04T20:31:05.123Z level=info event=request addr=... status=200
// with values quoted when they hold spaces or quotes. Safe from any thread.
class ServerLog {
public:
    enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3 };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static void SetLevel(Level level);
    static Level GetLevel();
    static bool Enabled(Level level) { return static_cast<int>(level) >= static_cast<int>(GetLevel()); }
    // "debug", "info", "warn" or "error"; false for anything else.
    static bool ParseLevel(const std::string& text, Level& out);

    static void Write(Level level, const std::string& event, const Fields& fields);
    // The line Write would print, without the time (for tests).
    static std::string Format(Level level, const std::string& event, const Fields& fields);
};

}  // namespace tkserver
