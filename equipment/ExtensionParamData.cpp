// SPDX-License-Identifier: MIT
#include "equipment/ExtensionParamData.h"

#include <utility>

// Stores one extension's texts, price terms and level limits unchanged; the texts are taken by
// value and moved in, so a caller's temporaries need not be copied again.
ExtensionParamData::ExtensionParamData(ExtensionId::ID extensionId, std::string nameEng, std::string nameJpn,
                                       std::string infoEng, std::string infoJpn, int basePrice, int increaseValue,
                                       int minLevel, int maxLevel)
    : mExtensionId(extensionId),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mInfoEng(std::move(infoEng)),
      mInfoJpn(std::move(infoJpn)),
      mBasePrice(basePrice),
      mIncreaseValue(increaseValue),
      mMinLevel(minLevel),
      mMaxLevel(maxLevel) {}
