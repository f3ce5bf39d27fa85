// SPDX-License-Identifier: MIT
#include "menus/ShopInteriorBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "menus/HeroDoll.h"
#include "save/PlayerRecords.h"
#include "ui/FramePicImage.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <string>

namespace {
// Dresses a shop picture with random equipment and the player's hero. Binding collects the picture
// parts into lists, and the first InitShopInteriorBoard call fills them with sprites from the
// parameter masters. Later calls keep those sprites and set up only the hero again, so BindScreen
// has to run before the first of them.
template <class T> void BindAll(const ScreenBinder& b, std::vector<T*>& list, const std::string& prefix, int num) {
    list.clear();
    for (int i = 0; i < num; ++i) list.push_back(b.Get<T>(prefix + std::to_string(i)));
}

// The picker is passed as a function and called for each picture, so the two places of a shelf are
// drawn separately and can show the same piece.
template <class Master, class Id> void Fill(const std::vector<FramePicImage*>& list, EquipPartId::ID part, Id (*random)()) {
    for (FramePicImage* fpi : list) {
        const EquipmentParamData& row = Master::GetParam(random());
        // Both sprites come from the same row, so frame and picture belong to one piece.
        fpi->SetSprite(HeroSpriteMaster::GetEquipmentSprite(part, row.GetFrameNo()),
                       HeroSpriteMaster::GetEquipmentSprite(part, row.GetPicNo()));
    }
}
} // namespace

void ShopInteriorBoard::BindScreen(const ScreenBinder& b) {
    HERO_DOLL = b.Get<HeroDoll>("HeroDoll");
    BindAll(b, LIST_IMG_WEAPON, "Wall/Weapon", WEAPON_NUM);
    BindAll(b, LIST_FPI_SHIELD, "Shelf/Shield", SHELF_NUM);
    BindAll(b, LIST_FPI_HELMET, "Shelf/Helmet", SHELF_NUM);
    BindAll(b, LIST_FPI_ARMOR, "Shelf/Armor", SHELF_NUM);
    BindAll(b, LIST_FPI_BOOTS, "Shelf/Boots", SHELF_NUM);
}

void ShopInteriorBoard::InitShopInteriorBoard() {
    // Guards the random choice: without it the goods would change at each call.
    if (!mInitFlg) {
        for (engine::UiImage* img : LIST_IMG_WEAPON) {
            const WeaponParamData& w = WeaponParamMaster::GetParam(WeaponParamMaster::GetRandomWeaponId());
            img->SetSprite(HeroSpriteMaster::GetWeaponSprite(w.GetPicNo()));
        }
        Fill<ShieldParamMaster>(LIST_FPI_SHIELD, EquipPartId::SHIELD, &ShieldId::GetRandomShield);
        Fill<HelmetParamMaster>(LIST_FPI_HELMET, EquipPartId::HELMET, &HelmetId::GetRandomHelmet);
        Fill<ArmorParamMaster>(LIST_FPI_ARMOR, EquipPartId::ARMOR, &ArmorId::GetRandomArmor);
        Fill<BootsParamMaster>(LIST_FPI_BOOTS, EquipPartId::BOOTS, &BootsId::GetRandomBoots);
        mInitFlg = true;
    }
    HERO_DOLL->GetObject()->SetLocalPosition(52, 15);
    HERO_DOLL->GetObject()->SetLocalScale(1, 1);
    // Outside the guard, so the doll is set up from the session's current hero status at every
    // call.
    HERO_DOLL->InitHeroDoll(CONTEXT->Records().Session().mHeroStatusData.get());
}
