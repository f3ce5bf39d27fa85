#include "menus/PopupGeneralButtonList.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "frame/GameConst.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupHeader.h"
#include "menus/PopupManager.h"
#include "menus/StageSelectDetailBoard.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

namespace {
bool Eng() { return Global::Instance().IsEnglish(); }
StarSaveData& Stars() { return Global::Instance().GetStarSD(); }
} // namespace

void PopupGeneralButtonList::BindScreen(const ScreenBinder& b) {
    b.Bind(SCROLL_VIEW, "ScrollView");
    b.Bind(SCROLL_CONTENT, "ScrollView/Content");
    LIST_BTN.assign(1, b.Get<PopupGeneralButton>("ScrollView/Content/Row0"));
    b.Bind(BACK_BTN, "ScrollView/Content/BtnBack");
    b.Bind(STAGE_SELECT_DETAIL_BOARD, "ScrollView/Content/StageSelectDetailBoard");
    b.Bind(IMG_BUTTON_BLINK, "ScrollView/Content/ImgButtonBlink");
}

void PopupGeneralButtonList::RemapReferences(const engine::CloneMap& map) {
    BasePopup::RemapReferences(map);
    WORLD_MANAGER = map.Map(WORLD_MANAGER);
    IMG_BUTTON_BLINK = map.Map(IMG_BUTTON_BLINK);
    for (auto& btn : LIST_BTN) btn = map.Map(btn);
    BACK_BTN = map.Map(BACK_BTN);
    STAGE_SELECT_DETAIL_BOARD = map.Map(STAGE_SELECT_DETAIL_BOARD);
}

PopupGeneralButton* PopupGeneralButtonList::GetOrCreateBtn(int index) {
    if (index < 0) index = 0;
    while (LIST_BTN.size() <= static_cast<size_t>(index)) {
        engine::SceneObject* copy = LIST_BTN.front()->GetObject()->Copy();
        copy->SetName("Row" + std::to_string(LIST_BTN.size()));
        copy->SetActive(false);
        copy->SetLocalScale(1.0f, 1.0f);
        copy->SetLocalPosition(0.0f, 0.0f);
        LIST_BTN.push_back(copy->GetComponent<PopupGeneralButton>());
    }
    PopupGeneralButton* btn = LIST_BTN[static_cast<size_t>(index)];
    btn->GetObject()->SetActive(true);
    return btn;
}

std::vector<PopupGeneralButton*> PopupGeneralButtonList::GetShownButtons() const {
    std::vector<PopupGeneralButton*> shown;
    for (PopupGeneralButton* btn : LIST_BTN)
        if (btn->GetObject()->IsActiveSelf()) shown.push_back(btn);
    return shown;
}

void PopupGeneralButtonList::SubInitProcess() {
    mCurrentPageIndex = 0;
    mCurrentType = TMP_TYPE;
    BACK_BTN->CloseButton();
    for (PopupGeneralButton* btn : LIST_BTN) {
        btn->SetSelectColor(false);
        btn->GetObject()->SetActive(false);
    }
    STAGE_SELECT_DETAIL_BOARD->InitStageSelectDetailBoard(-1, -1);
    IMG_BUTTON_BLINK->GetObject()->SetActive(false);
    switch (mCurrentType) {
    case SELECT_QUEST_RANK: InitSelectQuestRank(); break;
    case SELECT_QUEST_STAGE: InitSelectQuestStage(TMP_RANK); break;
    case SELECT_EQUIP_SET: InitSelectEquipSet(); break;
    case SELECT_EQUIPMENT: InitSelectEquipment(TMP_EQUIP_PART); break;
    case SELECT_CREATE: InitSelectCreate(TMP_EQUIP_PART); break;
    case SELECT_UPGRADE: InitSelectUpgrade(TMP_EQUIP_PART, TMP_EQUIPMENT_INDEX); break;
    case SELECT_SHOP: InitSelectShop(); break;
    case SELECT_COLLECTION: InitSelectCollection(); break;
    case COLLECTION_EQUIPMENT: InitCollectionEquipment(0); break;
    case COLLECTION_MONSTER: InitCollectionMonster(0); break;
    case COLLECTION_EXTENSION: InitCollectionExtension(0); break;
    default: LayoutRows(nullptr, nullptr, 0, 0); break;
    }
}

void PopupGeneralButtonList::SubFinishProcess() {
    // Saving and re-dressing the hero after the equipment-set and shop lists
    // come with those screens.
}

void PopupGeneralButtonList::SubBtnBackAction() {
    const bool fromShop = TMP_BACK == SELECT_SHOP;
    switch (mCurrentType) {
    case SELECT_QUEST_STAGE: POPUP_MANAGER->OpenPopupSelectQuestRank(); break;
    case SELECT_EQUIPMENT: POPUP_MANAGER->OpenPopupSelectEquipSet(); break;
    case SELECT_CREATE:
        if (fromShop) POPUP_MANAGER->OpenPopupSelectShop();
        else POPUP_MANAGER->OpenPopupSelectEquipment(TMP_EQUIP_PART);
        break;
    case SELECT_UPGRADE: POPUP_MANAGER->OpenPopupSelectEquipment(TMP_EQUIP_PART); break;
    case COLLECTION_EQUIPMENT:
    case COLLECTION_MONSTER:
    case COLLECTION_EXTENSION:
        if (fromShop) POPUP_MANAGER->OpenPopupSelectShop();
        else POPUP_MANAGER->OpenPopupSelectCollection();
        break;
    default: POPUP_MANAGER->ClosePopup(); break;
    }
}

void PopupGeneralButtonList::InitSelectQuestRank() {
    int index = 0;
    if (Stars().GetStarNum(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO - 1) > 0)
        GetOrCreateBtn(index++)->InitColosseumButton();
    BuildRankRows(index);
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}

void PopupGeneralButtonList::BuildRankRows(int& index) {
    const int rankNum = StageParamMaster::CountRankNum();
    for (int rank = 1; rank <= rankNum; ++rank) {
        GetOrCreateBtn(index++)->InitQuestRankSelectButton(rank);
        // The next rank opens once this rank's last stage has a star (or the
        // next rank was already played).
        const bool lastCleared = Stars().GetStarNum(rank, StageParamMaster::CountStageNum(rank) - 1) > 0;
        const bool nextPlayed = Stars().GetStarSum(rank + 1) > 0;
        if (!Global::Instance().IsDebug() && !lastCleared && !nextPlayed) break;
    }
}

void PopupGeneralButtonList::InitSelectQuestStage(int rank) {
    const int stageNum = StageParamMaster::CountStageNum(rank);
    const bool all = rank == 4 || Global::Instance().IsDebug();
    int index = 0;
    for (int stageNo = 1; stageNo <= stageNum; ++stageNo) {
        const int stars = Stars().GetStarNum(rank, stageNo - 1);
        GetOrCreateBtn(index++)->InitQuestStageSelectButton(rank, stageNo, stars);
        if (stars <= 0 && !all) break;
    }
    BACK_BTN->InitButton(false);
    OpenStageSelectDetailBoard(rank, -1, false);
}

// The equipment, shop and collection lists get their rows with those
// screens; until then they show their foot button alone.
void PopupGeneralButtonList::InitSelectEquipSet() {
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitSelectEquipment(EquipPartId::ID) {
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitSelectCreate(EquipPartId::ID) {
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitSelectUpgrade(EquipPartId::ID, int) {
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitSelectShop() {
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitSelectCollection() {
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitCollectionEquipment(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitCollectionMonster(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}
void PopupGeneralButtonList::InitCollectionExtension(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    BACK_BTN->InitButton(false);
    LayoutRows(nullptr, nullptr, 0, 0);
}

// The collection pages are counted with the collection screens' catalogs.
int PopupGeneralButtonList::CalcCollectionPageNum() const { return 0; }

int PopupGeneralButtonList::ChangeCollectionPage(bool nextFlg) {
    const int pageNum = CalcCollectionPageNum();
    if (pageNum <= 0) return mCurrentPageIndex;
    int page = mCurrentPageIndex + (nextFlg ? 1 : -1);
    if (page >= pageNum) page = 0;
    if (page < 0) page = pageNum - 1;
    if (mCurrentType == COLLECTION_EQUIPMENT) InitCollectionEquipment(page);
    else if (mCurrentType == COLLECTION_MONSTER) InitCollectionMonster(page);
    else InitCollectionExtension(page);
    return mCurrentPageIndex;
}

void PopupGeneralButtonList::OpenStageSelectDetailBoard(int rank, int stageNo, bool sound) {
    StageSelectDetailBoard* board = STAGE_SELECT_DETAIL_BOARD;
    if (stageNo == board->GetStageNo()) stageNo = -1;
    if (sound) AudioManager::Instance().PlayOneShotSe(stageNo < 0 ? SoundId::SE_CANCEL : SoundId::SE_OK);
    board->InitStageSelectDetailBoard(rank, stageNo);
    const bool eng = Eng();
    POPUP_MANAGER->POPUP_HEADER->OpenKingsSerifBoard(stageNo >= 0 ? StageParamMaster::GetStageParam(rank, stageNo).GetSerif(eng)
                                                                  : StageParamMaster::GetKingSerifByRank(rank, eng));
    const PopupGeneralButton* boardBtn = nullptr;
    for (PopupGeneralButton* btn : GetShownButtons()) {
        const bool open = btn->GetPgbType() == PopupGeneralButton::QUEST_STAGE_SELECT && btn->GetStageNo() == stageNo;
        btn->SetSelectColor(open);
        if (open) boardBtn = btn;
    }
    LayoutRows(board->GetObject(), boardBtn, STAGE_BOARD_A, STAGE_BOARD_B);
}

void PopupGeneralButtonList::StartColosseum() {
    STAGE_SELECT_DETAIL_BOARD->InitStageSelectDetailBoard(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
    STAGE_SELECT_DETAIL_BOARD->BtnStart();
}

void PopupGeneralButtonList::LayoutRows(engine::SceneObject* board, const PopupGeneralButton* boardBtn, float a,
                                        float b) {
    float y = 0.0f;
    for (PopupGeneralButton* btn : GetShownButtons()) {
        btn->GetObject()->SetLocalPosition(0.0f, -y);
        float h = y + BTN_HEIGHT;
        if (board && btn == boardBtn) {
            board->SetLocalPosition(0.0f, -(h + a));
            h += a + b;
        }
        y = h;
    }
    BACK_BTN->GetObject()->SetLocalPosition(0.0f, -y);
    SetContentHeight(y + BTN_HEIGHT);
}
