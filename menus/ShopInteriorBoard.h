// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <vector>

namespace engine {
class UiImage;
}
class FramePicImage;
class HeroDoll;
class ScreenBinder;

// The shop's header board: weapons on the wall and shields, helmets, armors
// and boots on the shelves, chosen at random once per run, with the dressed
// hero standing in the shop.
class ShopInteriorBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(ShopInteriorBoard)
public:
    static constexpr int WEAPON_NUM = 3;
    static constexpr int SHELF_NUM = 2;

    HeroDoll* HERO_DOLL = nullptr;
    std::vector<engine::UiImage*> LIST_IMG_WEAPON;
    std::vector<FramePicImage*> LIST_FPI_SHIELD;
    std::vector<FramePicImage*> LIST_FPI_HELMET;
    std::vector<FramePicImage*> LIST_FPI_ARMOR;
    std::vector<FramePicImage*> LIST_FPI_BOOTS;

    // Parts by path from the board's object: "HeroDoll", "Wall/Weapon<n>",
    // "Shelf/Shield<n>", "Shelf/Helmet<n>", "Shelf/Armor<n>", "Shelf/Boots<n>"
    // (n from 0: WEAPON_NUM weapons, SHELF_NUM of each other part).
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL));
        v.Each(ENGINE_REF(LIST_IMG_WEAPON));
        v.Each(ENGINE_REF(LIST_FPI_SHIELD));
        v.Each(ENGINE_REF(LIST_FPI_HELMET));
        v.Each(ENGINE_REF(LIST_FPI_ARMOR));
        v.Each(ENGINE_REF(LIST_FPI_BOOTS));
    }
    void InitShopInteriorBoard();
    bool IsInit() const { return mInitFlg; }

private:
    bool mInitFlg = false;
};
