// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// Builds the main scene's element tree and wires every reference of its
// behaviours: the field, the touch controls, the display and the overlays come
// from their builders beside their owners; this file puts them in order.
void BuildMainScene(engine::Scene& scene);
