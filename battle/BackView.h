// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

// The far view: copies of one picture side by side along the field.
class BackView : public engine::Component {
    ENGINE_COMPONENT(BackView)
public:
    std::vector<engine::SpriteRenderer*> LIST_SPRITE_VIEW;
    template <class V> void References(V& v) {
        v.Each(ENGINE_REF(LIST_SPRITE_VIEW));
    }
};
