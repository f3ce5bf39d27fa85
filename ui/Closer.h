// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

// The close button of a small board: a cancel sound, and the board hides.
class Closer : public engine::Component {
    ENGINE_COMPONENT(Closer)
public:
    void DoClose();
};
