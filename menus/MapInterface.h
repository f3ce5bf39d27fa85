// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

// A copy's pointer to an interface that a component implements: the copy of
// that component when it was copied too, else the same pointer. (A copy maps
// components by their own address, which an interface's need not be.)
template <class I>
I* MapInterface(const engine::CloneMap& map, I* original) {
    auto* component = dynamic_cast<engine::Component*>(original);
    if (!component) return original;
    return dynamic_cast<I*>(map.Map(component));
}
