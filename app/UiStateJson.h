// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Json.h"

namespace engine {
class App;
}

// The screens as a player sees them: whether the title is up, the menu
// board's state, the open popup with its rows, and the buttons that can be
// pressed now.
engine::Json BuildUiStateJson(engine::App& app);
