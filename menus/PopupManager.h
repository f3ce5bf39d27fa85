// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/CollectionTypeId.h"
#include "ids/EquipPartId.h"
#include "menus/PopupRoutes.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
class UiImage;
} // namespace engine
class BasePopup;
class PopupGeneralButtonList;
class PopupHeader;
class PopupResultDetail;
class ScreenBinder;

// Shows one popup body at a time over the world, under the header strip:
// opening another one first closes the shown one (0.1 s) and then opens the
// new one (0.2 s), both animated by the horizontal scale of the whole group.
// The bodies, rows and boards reach it through PopupRoutes; the records come
// with the screens' context.
class PopupManager : public PopupRoutes, public UsesScreenContext {
    ENGINE_COMPONENT(PopupManager)
public:
    PopupManager() { SetTicked(true); }
    static constexpr float OPEN_TIME = 0.2f;
    static constexpr float CLOSE_TIME = 0.1f;

    engine::UiImage* IMG_BACK = nullptr;
    engine::SceneObject* ALL_GROUP = nullptr;
    PopupHeader* POPUP_HEADER = nullptr;
    BasePopup* POPUP_OPTION = nullptr;
    PopupResultDetail* POPUP_RESULT_DETAIL = nullptr;
    PopupGeneralButtonList* POPUP_GENERAL_BTN_LIST = nullptr;
    BasePopup* POPUP_RANKING_LIST = nullptr;

    // Parts by path from the manager's object: "ImgBack", "AllGroup",
    // "AllGroup/PopupHeader", "AllGroup/PopupGeneralButtonList"; the other
    // bodies are handed in by their builders.
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_BACK), "ImgBack");
        v(ENGINE_REF(ALL_GROUP), "AllGroup");
        v(ENGINE_REF(POPUP_HEADER), "AllGroup/PopupHeader");
        v(ENGINE_REF(POPUP_GENERAL_BTN_LIST), "AllGroup/PopupGeneralButtonList");
        v(ENGINE_REF(POPUP_OPTION));
        v(ENGINE_REF(POPUP_RESULT_DETAIL));
        v(ENGINE_REF(POPUP_RANKING_LIST));
        v.Optional(ENGINE_REF(mCurrentPopup));
        v.Optional(ENGINE_REF(mNextPopup));
    }
    void BindScreen(const ScreenBinder& b);
    void Start() override;
    void Update(float deltaTime) override;

    bool IsOpenPopup() const { return mCurrentPopup != nullptr; }
    void OpenPopup(BasePopup* popup);
    void ClosePopup() override;
    void SetPopupEnable(bool flg);
    void BtnBack() override;
    BasePopup* GetCurrentPopup() const { return mCurrentPopup; }
    // Whether the open or close animation runs.
    bool IsAnimating() const { return mOpenCount > 0.0f || mCloseCount > 0.0f; }

    void OpenPopupData();
    void OpenPopupCredit();
    void OpenPopupOption();
    void OpenPopupRankingList(bool useCache);
    void OpenPopupResult();
    void OpenPopupSelectQuestRank() override;
    void OpenPopupSelectQuestStage(int rank) override;
    void OpenPopupSelectEquipSet() override;
    void OpenPopupSelectEquipment(EquipPartId::ID partId) override;
    void OpenPopupSelectCreate(EquipPartId::ID partId, bool backToShop) override;
    void OpenPopupSelectUpgrade(EquipPartId::ID partId, int equipmentIndex) override;
    void OpenPopupSelectShop() override;
    void OpenPopupSelectCollection() override;
    void OpenPopupSelectCollectionDetail(CollectionTypeId::ID typeId, bool backToShop) override;
    // Opens the general list as a kind (its other parameters set first).
    void OpenPopupList(int listType) override;
    void ShowKingsSerif(const std::string& serif) override;
    void ShowHeroEquipInfo(const HeroStatusData* nowSt, const HeroStatusData* nextSt) override;
    void DressCollectionDoll(const HeroStatusData* status) override;

    BasePopup* mCurrentPopup = nullptr;
    BasePopup* mNextPopup = nullptr;
    float mOpenCount = 0.0f;
    float mCloseCount = 0.0f;

private:
    void OpenPopupNow(BasePopup* popup);
    void SetGroupScaleX(float scaleX);
    // The hero's status as the popups show it.
    const HeroStatusData* CurrentStatus() const;
};
