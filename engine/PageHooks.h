// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

namespace engine {

// What the page around the game may ask it (the web build's
// window.tocklark.state()): a snapshot of the game as JSON, given by the
// application. Harmless elsewhere: nothing asks.
class PageHooks {
public:
    static void SetStateJson(std::function<std::string()> build);
    static std::string StateJson();
};

} // namespace engine
