// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/CollectionTypeId.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
class UiText;
} // namespace engine
class HeroDoll;
class PopupListLink;
class ScreenBinder;

// The header of a page of the book: its title, the page number with the
// previous and next buttons, and the hero dressed as now (a try-on shows).
class CollectionDetailHeaderBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(CollectionDetailHeaderBoard)
public:
    // Where the figure stands on the board, facing left towards the title.
    static constexpr float DOLL_X = 92.0f;
    static constexpr float DOLL_Y = 4.0f;

    // The list of the book's rows.
    PopupListLink* POPUP_GEN_BTN_LIST = nullptr;
    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_TITLE = nullptr;
    engine::UiText* TXT_PAGE = nullptr;
    engine::SceneObject* PAGE_BTN_GROUP = nullptr;

    // Parts by path from the board's object: "HeroDoll", "TxtTitle",
    // "TxtPage", "PageBtnGroup", "PageBtnGroup/BtnPrev", "PageBtnGroup/BtnNext".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_GEN_BTN_LIST));
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(TXT_TITLE), "TxtTitle");
        v(ENGINE_REF(TXT_PAGE), "TxtPage");
        v(ENGINE_REF(PAGE_BTN_GROUP), "PageBtnGroup");
    }
    void InitCollectionDetailHeaderBoard(CollectionTypeId::ID typeId);
    void BtnPrev();
    void BtnNext();
    CollectionTypeId::ID GetTypeId() const { return mTypeId; }

private:
    void ChangePage(bool nextFlg);
    CollectionTypeId::ID mTypeId = CollectionTypeId::ZERO;
};
