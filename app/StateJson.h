#pragma once
#include "engine/Json.h"

namespace engine {
class App;
}

// The snapshot written by --state-json: the frame, the scene, the field's
// objects, and what each subsystem adds.
engine::Json BuildStateJson(engine::App& app);
