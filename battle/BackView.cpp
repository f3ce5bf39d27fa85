// SPDX-License-Identifier: MIT
#include "battle/BackView.h"

#include "engine/SpriteRenderer.h"

void BackView::RemapReferences(const engine::CloneMap& map) {
    for (auto*& s : LIST_SPRITE_VIEW) s = map.Map(s);
}
