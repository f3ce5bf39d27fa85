// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard. The window back end installs its writer; without a
// window (headless) there is no clipboard and SetText reports false.
class Clipboard {
public:
    using Writer = std::function<bool(const std::string&)>;
    static void SetWriter(Writer writer);
    // Puts UTF-8 text on the clipboard; false when there is none or it failed.
    static bool SetText(const std::string& utf8);
};

} // namespace engine
