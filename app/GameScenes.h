// SPDX-License-Identifier: MIT
#pragma once

// Registers the game's scenes by name: "PreTitleScene" (boot), "MainScene"
// (title, town, quests, menus) and "SampleScene" (a test scene).
void RegisterGameScenes();
