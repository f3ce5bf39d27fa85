// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Json.h"

// Adds root["save"]: the saved progress that the state snapshot reports
// (equipment set in use and count, coins, materials obtained once with their
// counts, totals, player name, volumes and extension levels).
void AppendSaveStateJson(engine::Json& root);
