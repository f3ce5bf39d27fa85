// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Json.h"

namespace engine {
class App;
}

// What the page around the game in the browser reads (window.tocklark.state()):
// the --state-json snapshot, with ui.buttonRects, the centre of every shown
// tap target (buttons, list rows, text inputs) by its scene name, as
// [x, y] in the window's points (the page's CSS pixels), and "paused", true
// while the application is in the background.
engine::Json BuildPageStateJson(engine::App& app);
// Makes the application's page hooks answer with that snapshot.
void ProvidePageState(engine::App& app);
