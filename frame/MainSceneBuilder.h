#pragma once

namespace engine {
class Scene;
}

// Builds the main scene's element tree and wires every reference of its
// behaviours. All positions of the main scene's layout live here.
void BuildMainScene(engine::Scene& scene);
