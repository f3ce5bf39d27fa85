#pragma once
#include <string>

namespace engine {

// Opens a web address in the user's browser. Only http and https addresses
// are opened, and the address goes to the opener as one argument, never
// through a shell. False (and a line in the debug log) when it cannot.
class Browser {
public:
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
};

} // namespace engine
