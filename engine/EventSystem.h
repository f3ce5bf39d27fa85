// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Math.h"
#include "engine/Scene.h"

#include <vector>

namespace engine {

// Finds the interface element under a canvas position: the last-drawn element
// that catches the pointer, then the nearest object from it upwards with a
// component that takes pointer events.
class EventSystem {
public:
    static SceneObject* HitTest(const std::vector<Scene*>& scenes, Vec2 canvasPos);
    static Vec2 ScreenToCanvas(Vec2 screen, int windowW, int windowH);
    static Vec2 DefaultWindowToCanvas(float x, float y);
};

} // namespace engine
