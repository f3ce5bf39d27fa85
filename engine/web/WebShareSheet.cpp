// SPDX-License-Identifier: MIT
#include "engine/web/WebShareSheet.h"

#include "engine/DebugLog.h"

// web/library_share.js
extern "C" int tocklark_web_share(const char* text, const char* url, const char* imagePath);

namespace engine {

namespace web {

// True means the page's library took the share over, nothing about what the player then did with
// it. The three pointers are borrowed from the caller's strings, which stay alive for this call.
bool WebShareSheet::Share(const std::string& text, const std::string& url, const std::string& imagePath) {
    if (tocklark_web_share(text.c_str(), url.c_str(), imagePath.c_str()) != 0) {
        DebugLog::Write("share: handed to the browser's share sheet");
        return true;
    }
    DebugLog::Write("share: the browser has no share sheet");
    return false;
}

} // namespace web

// The shared ShareSheet interface is all the caller sees; it owns the returned object.
std::unique_ptr<ShareSheet> MakePlatformShareSheet() { return std::make_unique<web::WebShareSheet>(); }

} // namespace engine
