// SPDX-License-Identifier: MIT
#include "engine/Browser.h"

#include "engine/DebugLog.h"

#include <atomic>
#include <mutex>
#ifdef TOCKLARK_WEB
#include "engine/web/BrowserPage.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;
#endif

namespace engine {

namespace {
std::atomic<bool> gOpenEnabled{false};
std::mutex gLastMutex;
std::string gLastUrl;
} // namespace

void Browser::SetOpenEnabled(bool enabled) { gOpenEnabled = enabled; }
bool Browser::IsOpenEnabled() { return gOpenEnabled; }
std::string Browser::GetLastUrl() {
    std::lock_guard<std::mutex> lock(gLastMutex);
    return gLastUrl;
}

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
    {
        std::lock_guard<std::mutex> lock(gLastMutex);
        gLastUrl = url;
    }
    if (!gOpenEnabled) {
        DebugLog::Write("browser: open " + url);
        return true;
    }
#ifdef TOCKLARK_WEB
    // In the browser: a new tab, apart from the game's page.
    if (!web::OpenInNewTab(url)) {
        DebugLog::Write("browser: the page could not open a tab for " + url);
        return false;
    }
    return true;
#else
    pid_t pid = 0;
    char arg0[] = "xdg-open";
    std::string copy = url;
    char* argv[] = {arg0, copy.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        DebugLog::Write("browser: cannot start xdg-open for " + url);
        return false;
    }
    // Reaped on its own thread: the game goes on while the opener runs. (The
    // debug log belongs to the main thread, so a late failure goes unlogged.)
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
#endif
}

} // namespace engine
