/*
 * Reports a two-letter language code from the locale environment unless an override is set, with
 * "en" as the fallback.
 */
#include "engine/Device.h"

#include <cstdlib>

namespace engine {
namespace {
std::string& Override() {
    static std::string lang;
    return lang;
}
} // namespace

void Device::SetLanguageOverride(const std::string& lang) { Override() = lang; }

std::string Device::Language() {
    if (!Override().empty()) return Override();
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string s(v);
            if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
            // "de_DE.UTF-8" gives "de"; a single letter other than "C" moves on to the next
            // variable.
            if (s.size() >= 2) return s.substr(0, 2);
        }
    }
    return "en";
}

} // namespace engine
