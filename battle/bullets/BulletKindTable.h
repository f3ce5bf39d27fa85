// SPDX-License-Identifier: MIT
#pragma once
#include "ids/BulletId.h"

class BulletKindStep;

// What a kind does of its own: every frame in play, when it lands, when it
// hits.
struct BulletKindRoutines {
    void (*update)(BulletKindStep&);
    void (*landing)(BulletKindStep&);
    void (*hit)(BulletKindStep&);
};

// The routines of a kind; a bullet of no kind turns along its flight while
// it can hurt, and does nothing of its own on landing or on a hit.
const BulletKindRoutines& BulletKindOf(BulletId::ID id);
