// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/ExtensionId.h"

// One purchasable extension: its texts and the price rule. Reaching level l
// costs mBasePrice + l x mIncreaseValue coins; levels run from mMinLevel to mMaxLevel.
class ExtensionParamData {
public:
    ExtensionParamData(ExtensionId::ID extensionId, std::string nameEng, std::string nameJpn, std::string infoEng,
                       std::string infoJpn, int basePrice, int increaseValue, int minLevel, int maxLevel);

    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }
    const std::string& GetInfo(bool eng) const { return eng ? mInfoEng : mInfoJpn; }
    int CalcExtendPrice(int level) const { return mBasePrice + level * mIncreaseValue; }

    ExtensionId::ID mExtensionId;
    std::string mNameEng;
    std::string mNameJpn;
    std::string mInfoEng;
    std::string mInfoJpn;
    int mBasePrice;
    int mIncreaseValue;
    int mMinLevel;
    int mMaxLevel;
};
