// SPDX-License-Identifier: MIT
#include "menus/PopupGeneralButtonList.h"

#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/EquipmentSetUtil.h"
#include "ids/GameConst.h"
#include "equipment/ExtensionParamMaster.h"
#include "menus/CollectionDetailBoard.h"
#include "menus/CreateDetailBoard.h"
#include "bestiary/MonsterParamMaster.h"
#include "menus/EquipSetDetailBoard.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/UpgradeDetailBoard.h"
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
HeroStatusData& SharedStatus() {
    auto& p = Global::Instance().GetShareData().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return *p;
}
void PlayOpenClose(bool sound, bool open) {
    if (sound) AudioManager::Instance().PlayOneShotSe(open ? SoundId::SE_OK : SoundId::SE_CANCEL);
}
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
    EQUIP_SET_DETAIL_BOARD = map.Map(EQUIP_SET_DETAIL_BOARD);
    EQUIPMENT_DETAIL_BOARD = map.Map(EQUIPMENT_DETAIL_BOARD);
    CREATE_DETAIL_BOARD = map.Map(CREATE_DETAIL_BOARD);
    UPGRADE_DETAIL_BOARD = map.Map(UPGRADE_DETAIL_BOARD);
    COLLECTION_DETAIL_BOARD = map.Map(COLLECTION_DETAIL_BOARD);
}

void PopupGeneralButtonList::BindCollectionBoard(const ScreenBinder& b) {
    b.Bind(COLLECTION_DETAIL_BOARD, "ScrollView/Content/CollectionDetailBoard");
}

void PopupGeneralButtonList::BindEquipmentBoards(const ScreenBinder& b) {
    b.Bind(EQUIP_SET_DETAIL_BOARD, "ScrollView/Content/EquipSetDetailBoard");
    b.Bind(EQUIPMENT_DETAIL_BOARD, "ScrollView/Content/EquipmentDetailBoard");
    b.Bind(CREATE_DETAIL_BOARD, "ScrollView/Content/CreateDetailBoard");
    b.Bind(UPGRADE_DETAIL_BOARD, "ScrollView/Content/UpgradeDetailBoard");
}

void PopupGeneralButtonList::CloseEquipmentBoards() {
    EQUIP_SET_DETAIL_BOARD->OpenCloseEquipSetDetailBoard(nullptr);
    EQUIPMENT_DETAIL_BOARD->OpenCloseEquipmentDetailBoard(nullptr);
    CREATE_DETAIL_BOARD->OpenCloseCreateDetailBoard(nullptr);
    UPGRADE_DETAIL_BOARD->OpenCloseUpgradeDetailBoard(nullptr, -1);
    COLLECTION_DETAIL_BOARD->OpenCloseCollectionDetailBoard(nullptr);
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
    CloseEquipmentBoards();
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
    // Every change reserved in a list (a sale, a level-up, a set chosen) is
    // written when the list closes or gives way to another kind, so that
    // leaving by any path keeps it.
    Global::Instance().SaveAllSD();
    if (mCurrentType == SELECT_EQUIP_SET || mCurrentType == SELECT_SHOP) DressHeroInCurrentSet();
}

void PopupGeneralButtonList::DressHeroInCurrentSet() {
    Global& g = Global::Instance();
    HeroStatusData& status = SharedStatus();
    const int set = g.GetPlayerSD().mEquipSetIndex;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY)
        status.ChangeEquipment(part, g.GetEquipmentDataValueBySet(set, part));
    // A piece tried on in a list leaves no numbers or skills behind.
    status.RefreshHeroStatusData();
    if (WORLD_MANAGER->UNIT_HERO) WORLD_MANAGER->UNIT_HERO->InitHero(g.GetShareData().mHeroStatusData);
    const WeaponParamData* weapon = status.GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
    if (WORLD_MANAGER->HUD_NAME_BOARD && weapon) WORLD_MANAGER->HUD_NAME_BOARD->ChangeWeaponType(weapon->GetWeaponTypeId());
    if (WORLD_MANAGER->HUD_MAP) WORLD_MANAGER->HUD_MAP->SetEnemyRadarFlg(status.GetSkillLevel(SkillId::RADAR) > 0);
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

void PopupGeneralButtonList::InitSelectEquipSet() {
    PlayerSaveData& player = Global::Instance().GetPlayerSD();
    PopupGeneralButton* current = nullptr;
    for (int set = 0; set < player.mMaxEquipSetNum; ++set) {
        PopupGeneralButton* btn = GetOrCreateBtn(set);
        btn->InitEquipSetSelectButton(set);
        if (set == player.mEquipSetIndex) current = btn;
    }
    BACK_BTN->InitButton(true);
    OpenEquipSetDetailBoard(current, false);
}

void PopupGeneralButtonList::InitSelectEquipment(EquipPartId::ID partId) {
    EquipmentSaveData* box = Global::Instance().GetEquipmentSD(partId);
    int index = 0;
    if (box) {
        const int count = box->CountDataNum();
        if (count < box->GetMaxDataNum()) {
            PopupGeneralButton* create = GetOrCreateBtn(index++);
            create->InitEquipmentCreateButton(partId);
        }
        for (int i = 0; i < count; ++i) GetOrCreateBtn(index++)->InitEquipmentSelectButton(partId, i);
    }
    mNextHeroStatus.CopyHeroStatusData(SharedStatus());
    BACK_BTN->InitButton(false);
    OpenEquipmentDetailBoard(nullptr, false);
}

void PopupGeneralButtonList::InitSelectCreate(EquipPartId::ID partId) {
    int index = 0;
    for (const EquipmentCraftUtil::Offer& offer : EquipmentCraftUtil::CreateCreateList(partId, Eng()))
        GetOrCreateBtn(index++)->InitCreateSelectButton(partId, offer.mDataValue);
    mNextHeroStatus.CopyHeroStatusData(SharedStatus());
    BACK_BTN->InitButton(false);
    OpenCreateDetailBoard(nullptr, false);
}

void PopupGeneralButtonList::InitSelectUpgrade(EquipPartId::ID partId, int equipmentIndex) {
    EquipmentSaveData* box = Global::Instance().GetEquipmentSD(partId);
    const int owned = box && equipmentIndex >= 0 ? box->GetDataValue(equipmentIndex) : 0;
    PopupGeneralButton* first = nullptr;
    if (owned > 0) {
        first = GetOrCreateBtn(0);
        first->InitUpgradeSelectButton(partId, owned, true);
        const std::vector<EquipmentCraftUtil::Offer> offers = EquipmentCraftUtil::CreateUpgradeList(partId, equipmentIndex, Eng());
        for (size_t i = 1; i < offers.size(); ++i) {
            PopupGeneralButton* btn = GetOrCreateBtn(static_cast<int>(i));
            if (offers[i].mRevealed) btn->InitUpgradeSelectButton(partId, offers[i].mDataValue, false);
            else btn->InitUnknownEquipmentButton(partId, offers[i].mDataValue);
        }
    }
    mNextHeroStatus.CopyHeroStatusData(SharedStatus());
    BACK_BTN->InitButton(false);
    OpenUpgradeDetailBoard(first, false);
}

void PopupGeneralButtonList::InitSelectShop() {
    int index = 0;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) GetOrCreateBtn(index++)->InitShopSelectButton(part);
    GetOrCreateBtn(index++)->InitShopSelectButton(EquipPartId::ZERO);
    mNextHeroStatus.CopyHeroStatusData(SharedStatus());
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}

void PopupGeneralButtonList::InitSelectCollection() {
    int index = 0;
    for (int type = CollectionTypeId::WEAPON; type <= CollectionTypeId::EXTENSION; ++type)
        GetOrCreateBtn(index++)->InitSelectCollection(static_cast<CollectionTypeId::ID>(type));
    BACK_BTN->InitButton(true);
    LayoutRows(nullptr, nullptr, 0, 0);
}

namespace {
// Hides the rows from `from` on (a short last page after a full one).
void HideRowsFrom(std::vector<PopupGeneralButton*>& rows, size_t from) {
    for (size_t i = from; i < rows.size(); ++i) rows[i]->GetObject()->SetActive(false);
}
int PageFirst(int pageIndex) { return pageIndex * PopupGeneralButtonList::COLLECTION_ITEM_NUM_IN_PAGE; }
} // namespace

void PopupGeneralButtonList::InitCollectionEquipment(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    const std::vector<const EquipmentParamData*> rows = EquipmentCraftUtil::GetProducibleRows(TMP_EQUIP_PART);
    const int first = PageFirst(pageIndex);
    int k = 0;
    for (int i = first; i < static_cast<int>(rows.size()) && k < COLLECTION_ITEM_NUM_IN_PAGE; ++i, ++k) {
        // A book row stands for the piece as it is made: level 1, no option.
        const int dataValue = EquipmentSaveData::CreateDataValue(rows[static_cast<size_t>(i)]->GetEquipmentId(), 1, 0);
        GetOrCreateBtn(k)->InitCollectionEquipmentButton(first + k + 1, TMP_EQUIP_PART, dataValue);
    }
    HideRowsFrom(LIST_BTN, static_cast<size_t>(k));
    BACK_BTN->InitButton(false);
    OpenCollectionDetailBoard(nullptr, false);
}

void PopupGeneralButtonList::InitCollectionMonster(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    const int first = PageFirst(pageIndex);
    int i = 0;
    int k = 0;
    for (const auto& entry : MonsterParamMaster::GetParamMap()) {
        if (i++ < MonsterParamMaster::GetHiddenMonsterNum() + first) continue;
        if (k >= COLLECTION_ITEM_NUM_IN_PAGE) break;
        GetOrCreateBtn(k)->InitCollectionMonsterButton(first + k + 1, entry.second.GetMonsterId());
        ++k;
    }
    HideRowsFrom(LIST_BTN, static_cast<size_t>(k));
    BACK_BTN->InitButton(false);
    OpenCollectionDetailBoard(nullptr, false);
}

void PopupGeneralButtonList::InitCollectionExtension(int pageIndex) {
    mCurrentPageIndex = pageIndex;
    const int first = PageFirst(pageIndex);
    int i = 0;
    int k = 0;
    for (const auto& entry : ExtensionParamMaster::GetParamMap()) {
        if (i++ < ExtensionParamMaster::GetHiddenExtensionNum() + first) continue;
        if (k >= COLLECTION_ITEM_NUM_IN_PAGE) break;
        GetOrCreateBtn(k++)->InitCollectionExtensionButton(entry.second.mExtensionId);
    }
    HideRowsFrom(LIST_BTN, static_cast<size_t>(k));
    BACK_BTN->InitButton(false);
    OpenCollectionDetailBoard(nullptr, false);
}

int PopupGeneralButtonList::CalcCollectionPageNum(LIST_TYPE type, EquipPartId::ID part) {
    int shown = 0;
    switch (type) {
    case COLLECTION_EQUIPMENT:
        // The producible rows are the catalog less its unproducible head.
        shown = static_cast<int>(EquipmentCraftUtil::GetProducibleRows(part).size());
        break;
    case COLLECTION_MONSTER:
        shown = MonsterParamMaster::GetParamMap().Count() - MonsterParamMaster::GetHiddenMonsterNum();
        break;
    case COLLECTION_EXTENSION:
        shown = ExtensionParamMaster::GetParamMap().Count() - ExtensionParamMaster::GetHiddenExtensionNum();
        break;
    default: break;
    }
    if (shown <= 0) return 0;
    return (shown + COLLECTION_ITEM_NUM_IN_PAGE - 1) / COLLECTION_ITEM_NUM_IN_PAGE;
}

int PopupGeneralButtonList::CalcCollectionPageNum() const { return CalcCollectionPageNum(mCurrentType, TMP_EQUIP_PART); }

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

void PopupGeneralButtonList::ShowPreview(const PopupGeneralButton* targetBtn) {
    if (targetBtn) {
        mNextHeroStatus.ChangeEquipment(targetBtn->GetEquipmentStatus());
        mNextHeroStatus.RefreshHeroStatusData();
        POPUP_MANAGER->POPUP_HEADER->OpenHeroEquipInfo(&SharedStatus(), &mNextHeroStatus);
    } else {
        POPUP_MANAGER->POPUP_HEADER->OpenHeroEquipInfo(&SharedStatus(), nullptr);
    }
}

void PopupGeneralButtonList::OpenEquipSetDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    PlayerSaveData& player = Global::Instance().GetPlayerSD();
    bool soundDue = sound;
    if (targetBtn) {
        if (targetBtn->GetIndex() != player.mEquipSetIndex) {
            if (sound) AudioManager::Instance().PlayOneShotSe(SoundId::SE_EQUIP);
            soundDue = false;
        }
        // Makes the row's set current (saved when it changed) and rebuilds the status from it.
        EquipmentSetUtil::ChooseEquipSet(targetBtn->GetIndex());
        POPUP_MANAGER->POPUP_HEADER->OpenHeroEquipInfo(&SharedStatus(), nullptr);
    }
    EquipSetDetailBoard* board = EQUIP_SET_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    PlayOpenClose(soundDue, targetBtn != nullptr);
    board->OpenCloseEquipSetDetailBoard(targetBtn);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetSelectColor(btn->GetIndex() == player.mEquipSetIndex);
    LayoutRows(board->GetObject(), targetBtn, EQUIP_SET_BOARD_A, EQUIP_SET_BOARD_B);
}

void PopupGeneralButtonList::OpenEquipmentDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    EquipmentDetailBoard* board = EQUIPMENT_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    ShowPreview(targetBtn);
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseEquipmentDetailBoard(targetBtn);
    const int worn = Global::Instance().GetPlayerSD().GetIndexAtCurrentEquipSet(TMP_EQUIP_PART);
    for (PopupGeneralButton* btn : GetShownButtons()) {
        if (btn->GetPgbType() == PopupGeneralButton::EQUIPMENT_CREATE) {
            btn->SetUpgradeColor(true);
            continue;
        }
        btn->SetSelectColor(targetBtn ? btn == targetBtn : btn->GetIndex() == worn);
    }
    LayoutRows(board->GetObject(), targetBtn, EQUIPMENT_BOARD_A, EQUIPMENT_BOARD_B);
}

void PopupGeneralButtonList::OpenCreateDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    CreateDetailBoard* board = CREATE_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    ShowPreview(targetBtn);
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseCreateDetailBoard(targetBtn);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetUpgradeColor(btn == targetBtn);
    LayoutRows(board->GetObject(), targetBtn, CRAFT_BOARD_A, CRAFT_BOARD_B);
}

void PopupGeneralButtonList::OpenUpgradeDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    UpgradeDetailBoard* board = UPGRADE_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    ShowPreview(targetBtn);
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseUpgradeDetailBoard(targetBtn, TMP_EQUIPMENT_INDEX);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetUpgradeColor(btn == targetBtn);
    LayoutRows(board->GetObject(), targetBtn, CRAFT_BOARD_A, CRAFT_BOARD_B);
}

void PopupGeneralButtonList::OpenCollectionDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    CollectionDetailBoard* board = COLLECTION_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseCollectionDetailBoard(targetBtn);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetSelectColor(btn == targetBtn);
    LayoutRows(board->GetObject(), targetBtn, CRAFT_BOARD_A, CRAFT_BOARD_B);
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
