// SPDX-License-Identifier: MIT
#pragma once
#include "ids/SkillId.h"

#include <string>

// One skill: names, info text (the skill value goes in place of {0}) and
// the packed base value / step per level / highest level.
class SkillParamData {
public:
    SkillParamData(SkillId::ID skillId, std::string nameEng, std::string nameJpn, std::string infoEng,
                   std::string infoJpn, int baseDiffMaxYobi);

    SkillId::ID mSkillId;
    std::string mNameEng;
    std::string mNameJpn;
    std::string mInfoEng;
    std::string mInfoJpn;
    int mBaseDiffMaxYobi;

    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }
    const std::string& GetInfo(bool eng) const { return eng ? mInfoEng : mInfoJpn; }
    int GetBaseValue() const { return mBaseDiffMaxYobi / 10000000 % 100; }
    int GetDiffValue() const { return mBaseDiffMaxYobi / 100000 % 100; }
    int GetMaxLevel() const { return mBaseDiffMaxYobi / 10000 % 10; }
};
