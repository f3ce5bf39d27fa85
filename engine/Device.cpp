// SPDX-License-Identifier: MIT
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

namespace {
// "ja_JP.UTF-8" -> "ja"; "C" and "POSIX" (no language) -> "en".
std::string CodeOf(const std::string& locale) {
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    return locale.size() >= 2 ? locale.substr(0, 2) : "";
}
} // namespace

std::string Device::Language() {
    if (!Override().empty()) return Override();
    // The locale of the messages, as the C library takes it.
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    // Without a locale, or in the C locale, there is no language to choose:
    // LANGUAGE is not looked at then, as gettext does.
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    // LANGUAGE, a list of languages by preference ("fr:ja:en"), comes before
    // the locale: its first language the game has wins; a list naming none
    // of ours gives its first (shown in English).
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string first;
        const std::string rest = list;
        size_t at = 0;
        while (at <= rest.size()) {
            const size_t colon = rest.find(':', at);
            const std::string entry = rest.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
            const std::string code = CodeOf(entry);
            if (code == "en" || code == "ja") return code;
            if (first.empty() && !code.empty()) first = code;
            if (colon == std::string::npos) break;
            at = colon + 1;
        }
        if (!first.empty()) return first;
    }
    const std::string fromLocale = CodeOf(locale);
    return fromLocale.empty() ? "en" : fromLocale;
}

} // namespace engine
