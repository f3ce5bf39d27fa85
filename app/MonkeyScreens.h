// SPDX-License-Identifier: MIT
#pragma once
#include <set>
#include <string>

namespace engine {
class App;
}

// What the monkey's player is looking at, by name: "title", the menu board
// ("menu-beginner", "menu-town", "menu-town-page2"), "quest" and "result",
// the open popup ("popup:<body>", "ranking" for the ranking list), and the
// boards opened in the lists ("equipment-board:set", ":piece", ":create",
// ":upgrade", "stage-board"). Several at once: the menu under a popup.
std::set<std::string> CurrentScreens(engine::App& app);

// A quest is being played: the field is a stage or the colosseum, the quest
// not over and not paused.
bool IsQuestInPlay(engine::App& app);
