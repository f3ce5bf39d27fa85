#pragma once
#include "frame/ids/BulletId.h"

class BulletKindStep;

// A kind's behaviour for one frame while it is in play.
using BulletKindUpdate = void (*)(BulletKindStep&);

// The routine of a kind; kinds the table does not name turn along their
// flight while they can hurt.
BulletKindUpdate BulletKindUpdateOf(BulletId::ID id);
