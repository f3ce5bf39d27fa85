// SPDX-License-Identifier: MIT
#include "engine/DesktopShareSheet.h"

#include "engine/Clipboard.h"
#include "engine/DebugLog.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Saves a copy of a screenshot in the user's pictures folder and puts the text and link on the
// clipboard. Share gets the folder from PicturesFolder, copies the image under a time-stamped name
// and sets the clipboard last, so a failed copy leaves the clipboard untouched. An empty folder
// string means that none was found.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in the user-dirs file.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With home "/home/u", "$HOME/Pictures" loses its first five characters and becomes
        // "/home/u/Pictures".
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        return v;
    }
    return "";
}
} // namespace

std::string DesktopShareSheet::PicturesFolder() {
    std::string dir = Env("XDG_PICTURES_DIR");
    const std::string home = Env("HOME");
    // The environment wins over the user-dirs file, and that file over the plain folder in HOME.
    if (dir.empty()) dir = FromUserDirs(home);
    if (dir.empty() && !home.empty()) dir = home + "/Pictures";
    return dir;
}

bool DesktopShareSheet::Share(const std::string& text, const std::string& url, const std::string& imagePath) {
    const std::string dir = PicturesFolder();
    if (dir.empty()) {
        DebugLog::Write("share: no pictures folder");
        return false;
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    const std::string target = dir + "/tocklark_" + stamp + ".png";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Each of these calls sets ec anew, so a folder that could not be created shows up as a failed
    // copy below.
    if (!fs::is_regular_file(imagePath, ec)) {
        DebugLog::Write("share: no screenshot at " + imagePath);
        return false;
    }
    // The name is exact to the second, so another share within the same second replaces the
    // picture.
    fs::copy_file(imagePath, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        DebugLog::Write("share: cannot copy the screenshot to " + target + ": " + ec.message());
        return false;
    }
    // Set before the clipboard is tried: the picture stays saved even if Share then returns false.
    mLastPicture = target;
    if (!Clipboard::SetText(text + " " + url)) return false;
    DebugLog::Write("share: picture saved as " + target + ", text on the clipboard");
    return true;
}

#ifndef TOCKLARK_WEB
std::unique_ptr<ShareSheet> MakePlatformShareSheet() { return std::make_unique<DesktopShareSheet>(); }
#endif

} // namespace engine
