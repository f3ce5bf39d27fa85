// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {

// Opens a web address in the user's browser. Only http and https addresses
// are opened, and the address goes to the opener as one argument, never
// through a shell. False (and a line in the debug log) when it cannot.
//
// Opening is off until the windowed game turns it on: headless runs and
// tests only write "browser: open <address>" to the debug log, so that no
// run without a player starts a browser. The opener is never waited for on
// the caller's thread (some openers stay until the browser closes).
class Browser {
public:
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    static void SetOpenEnabled(bool enabled);
    static bool IsOpenEnabled();
    // The last address asked for (opened or only logged).
    static std::string GetLastUrl();
};

} // namespace engine
