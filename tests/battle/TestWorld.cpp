// SPDX-License-Identifier: MIT
#include "TestWorld.h"

// Before any test loads a resource.
static const bool kTestAssets = (testworld::UseTestAssets(), true);
