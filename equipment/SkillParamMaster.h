// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/SkillParamData.h"

#include <map>

// The skill catalog, every skill from ZERO to ENCOUNTER.
class SkillParamMaster {
public:
    static const std::map<SkillId::ID, SkillParamData>& GetParamMap();
    // The ZERO row for an identifier without one.
    static const SkillParamData& GetParam(int id);
};
