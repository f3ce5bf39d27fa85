// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {

// Facts about the device the game runs on.
class Device {
public:
    // The device language as a two-letter code ("en", "ja", ...): the override
    // when one is set (the --lang option), else as gettext chooses: the first
    // of the game's languages in LANGUAGE (a colon-separated list), unless
    // the locale is C or unset, else the locale (LC_ALL, LC_MESSAGES, LANG),
    // else "en".
    static std::string Language();
    static void SetLanguageOverride(const std::string& lang);
    static bool IsJapanese() { return Language() == "ja"; }
};

} // namespace engine
