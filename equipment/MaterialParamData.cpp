// SPDX-License-Identifier: MIT
#include "equipment/MaterialParamData.h"

#include <utility>

// Holds a material's names and its packed number, and splits that number by division and
// remainder: 1004002010 gives identifier 4, picture 2 and ratio 10.
MaterialParamData::MaterialParamData(int idPicRatio, std::string nameEng, std::string nameJpn)
    : mIdPicRatio(idPicRatio), mNameEng(std::move(nameEng)), mNameJpn(std::move(nameJpn)) {}

MaterialId::ID MaterialParamData::GetMaterialId() const {
    return static_cast<MaterialId::ID>(mIdPicRatio / 1000000 % 1000);
}
int MaterialParamData::GetPicNo() const { return mIdPicRatio / 1000 % 1000; }
int MaterialParamData::GetRatio() const { return mIdPicRatio % 1000; }
