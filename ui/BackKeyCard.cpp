// SPDX-License-Identifier: MIT
#include "ui/BackKeyCard.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace {
// Children are drawn in order, each over the ones before it: the last shown
// card met walking the tree in that order is the one on top.
void Walk(const engine::SceneObject* o, BackKeyCard*& top) {
    if (!o->IsActiveInHierarchy()) return;
    for (const auto& c : o->GetComponents())
        if (auto* card = dynamic_cast<BackKeyCard*>(c.get()); card && card->IsCardShown()) top = card;
    for (size_t i = 0; i < o->GetChildCount(); ++i) Walk(o->GetChild(i), top);
}
} // namespace

BackKeyCard* BackKeyCard::FindTopmost(const engine::SceneObject* root) {
    BackKeyCard* top = nullptr;
    if (root) Walk(root, top);
    return top;
}
