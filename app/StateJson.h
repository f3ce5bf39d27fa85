// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Json.h"

namespace engine {
class App;
}
class MonsterManager;

// The snapshot written by --state-json: the frame, the scene, the field's
// objects, and what each subsystem adds.
engine::Json BuildStateJson(engine::App& app);

// Every enabled monster: "id", "level", "boss", "state", "x", "y", "hp", "maxHp".
engine::Json MonstersJson(const MonsterManager* manager);
