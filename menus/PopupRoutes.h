// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/CollectionTypeId.h"
#include "ids/EquipPartId.h"

#include <string>

class HeroStatusData;

// What the popup bodies, the list's rows and kinds, the detail boards and the
// foot button may ask of the popup manager: which popup comes next, what the
// header strip over it shows (the records come with the screens' context).
// The manager implements it; the parts hold a pointer to this, never to the
// manager, so none of them includes the manager. It is the manager's component base, so
// a copy maps a pointer to it like a pointer to any other component.
class PopupRoutes : public engine::Component {
public:

    virtual void ClosePopup() = 0;
    // The back key or the header's back button: the shown body's back action.
    virtual void BtnBack() = 0;
    virtual void OpenPopupSelectQuestRank() = 0;
    virtual void OpenPopupSelectQuestStage(int rank) = 0;
    virtual void OpenPopupSelectEquipSet() = 0;
    virtual void OpenPopupSelectEquipment(EquipPartId::ID partId) = 0;
    virtual void OpenPopupSelectCreate(EquipPartId::ID partId, bool backToShop) = 0;
    virtual void OpenPopupSelectUpgrade(EquipPartId::ID partId, int equipmentIndex) = 0;
    virtual void OpenPopupSelectShop() = 0;
    virtual void OpenPopupSelectCollection() = 0;
    virtual void OpenPopupSelectCollectionDetail(CollectionTypeId::ID typeId, bool backToShop) = 0;
    // The general list as a kind of PopupGeneralButtonList::LIST_TYPE (its
    // other parameters set first).
    virtual void OpenPopupList(int listType) = 0;

    // The header strip: the king's line, or the hero's numbers (with a
    // candidate's beside them when nextSt is given).
    virtual void ShowKingsSerif(const std::string& serif) = 0;
    virtual void ShowHeroEquipInfo(const HeroStatusData* nowSt, const HeroStatusData* nextSt) = 0;
    // The figure on a book page's header wears a status (a piece tried on).
    virtual void DressCollectionDoll(const HeroStatusData* status) = 0;

protected:
    PopupRoutes() = default;
    PopupRoutes(const PopupRoutes&) = default;
};
