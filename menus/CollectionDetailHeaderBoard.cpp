// SPDX-License-Identifier: MIT
#include "menus/CollectionDetailHeaderBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/HeroDoll.h"
#include "menus/PopupListLink.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Fills the header of one page of the book and turns the pages of the row list. Initialising takes
// one of two looks by kind: extensions get a note without figure or page buttons, the other kinds
// a page count, the buttons and the dressed hero. The page total is asked of the list, so the list
// has to be opened first. A button press turns the list and then rewrites the page text from the
// index the list returns.
void CollectionDetailHeaderBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("PageBtnGroup/BtnPrev", this, &CollectionDetailHeaderBoard::BtnPrev);
    b.Button("PageBtnGroup/BtnNext", this, &CollectionDetailHeaderBoard::BtnNext);
}

void CollectionDetailHeaderBoard::InitCollectionDetailHeaderBoard(CollectionTypeId::ID typeId) {
    mTypeId = typeId;
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    TXT_TITLE->SetText(CollectionTypeId::GetName(typeId, eng));
    if (typeId == CollectionTypeId::EXTENSION) {
        TXT_PAGE->SetText(std::string("\r\n\r\n") +
                          (eng ? "Extensions are available for purchase" : "（コインを消費して拡張が可能です）"));
        // A width of 0 hides the figure while its object stays active.
        HERO_DOLL->GetObject()->SetLocalScale(0.0f, 1.0f);
        PAGE_BTN_GROUP->SetActive(false);
        return;
    }
    // The list is opened with this kind just before its header.
    TXT_PAGE->SetText("1 / " + std::to_string(POPUP_GEN_BTN_LIST->CalcOpeningPageNum()));
    HERO_DOLL->GetObject()->SetLocalPosition(DOLL_X, DOLL_Y);
    // Gives back the width an extension page took away; the minus sign mirrors the figure.
    HERO_DOLL->GetObject()->SetLocalScale(-1.0f, 1.0f);
    HERO_DOLL->InitHeroDoll(g.Session().mHeroStatusData.get());
    PAGE_BTN_GROUP->SetActive(true);
}

void CollectionDetailHeaderBoard::BtnPrev() { ChangePage(false); }
void CollectionDetailHeaderBoard::BtnNext() { ChangePage(true); }

void CollectionDetailHeaderBoard::ChangePage(bool nextFlg) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    const int page = POPUP_GEN_BTN_LIST->ChangeCollectionPage(nextFlg);
    // The list counts pages from 0, so index 1 of 4 pages reads "2 / 4".
    TXT_PAGE->SetText(std::to_string(page + 1) + " / " + std::to_string(POPUP_GEN_BTN_LIST->CalcCollectionPageNum()));
}
