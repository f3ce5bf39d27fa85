// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/MaterialId.h"

// One material: identifier, picture number and drop ratio packed as
// 1000000000 + id x 1000000 + picture x 1000 + ratio. A ratio R means a
// drop slot naming the material gives it with a chance of 1 in R (a coin
// otherwise); R = 0 means it never drops that way.
class MaterialParamData {
public:
    MaterialParamData(int idPicRatio, std::string nameEng, std::string nameJpn);

    MaterialId::ID GetMaterialId() const;
    int GetPicNo() const;
    int GetRatio() const;
    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

    int mIdPicRatio;
    std::string mNameEng;
    std::string mNameJpn;
};
