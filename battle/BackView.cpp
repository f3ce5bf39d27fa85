// SPDX-License-Identifier: MIT
#include "battle/BackView.h"

#include "engine/SpriteRenderer.h"

