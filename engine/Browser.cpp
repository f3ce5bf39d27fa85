#include "engine/Browser.h"

#include "engine/DebugLog.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool Browser::IsOpenableUrl(const std::string& url) {
    bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!http || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false; // no spaces or control characters
    return true;
}

bool Browser::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        DebugLog::Write("browser: refused address '" + url + "'");
        return false;
    }
    pid_t pid = 0;
    char arg0[] = "xdg-open";
    std::string copy = url;
    char* argv[] = {arg0, copy.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        DebugLog::Write("browser: cannot start xdg-open for " + url);
        return false;
    }
    // The opener returns at once; do not leave it behind as a zombie.
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        DebugLog::Write("browser: xdg-open failed for " + url);
        return false;
    }
    return true;
}

} // namespace engine
