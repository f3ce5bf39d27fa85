// SPDX-License-Identifier: MIT
#pragma once
#include "ids/MonsterId.h"

#include <cstddef>
#include <utility>

// The routine of one monster in a table of (monster, routine) pairs, or
// nothing when the table has no line for it.
template <class Routine, std::size_t N>
Routine MonsterRoutineOf(const std::pair<MonsterId::ID, Routine> (&table)[N], MonsterId::ID id) {
    for (const auto& [monster, routine] : table)
        if (monster == id) return routine;
    return nullptr;
}
