// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}

// A card shown over the screens (a question, a piece just made, an
// advertising card): the back key closes it first, as its own close button
// would, before it reaches the menus beneath. A component that is such a card
// derives from this as well.
class BackKeyCard {
public:
    virtual ~BackKeyCard() = default;
    // The card is up and waiting for an answer (not closing).
    virtual bool IsCardShown() const = 0;
    // What the card's close (or cancel) button does.
    virtual void CloseCardByBackKey() = 0;

    // The shown card drawn last under root (the one on top), or null.
    static BackKeyCard* FindTopmost(const engine::SceneObject* root);
};
