// SPDX-License-Identifier: MIT
#include "menus/PopupGeneralButtonList.h"

#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "equipment/EquipmentSetUtil.h"
#include "ids/GameConst.h"
#include "menus/CollectionDetailBoard.h"
#include "menus/CreateDetailBoard.h"
#include "menus/EquipSetDetailBoard.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/UpgradeDetailBoard.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupRoutes.h"
#include "menus/StageSelectDetailBoard.h"
#include "menus/lists/PopupListKind.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "save/PlayerSaveData.h"
#include "save/ShareData.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

namespace {
// Runs the scrolling list shared by the menus: a pool of rows is filled afresh for each kind of
// list, and a detail board can open beneath a row. SubInitProcess clears the old state, finds the
// PopupListKind for TMP_TYPE and lets it build the rows; presses, refreshes and back then go to
// that kind until SubFinishProcess saves. The methods that open a board treat a second press on
// its row as closing, repaint the rows and let LayoutRows make room. Pieces are previewed on
// mNextHeroStatus, a copy made by StartComparison, so that the shared hero status stays as worn.
void PlayOpenClose(bool sound, bool open) {
    if (sound) AudioManager::Instance().PlayOneShotSe(open ? SoundId::SE_OK : SoundId::SE_CANCEL);
}
} // namespace

// Row0 becomes the pool's first row and the template for the others, so this has to run before
// GetOrCreateBtn.
void PopupGeneralButtonList::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    LIST_BTN.assign(1, b.Get<PopupGeneralButton>("ScrollView/Content/Row0"));
}

void PopupGeneralButtonList::BindCollectionBoard(const ScreenBinder& b) {
    b.Bind(COLLECTION_DETAIL_BOARD, "ScrollView/Content/CollectionDetailBoard");
}

// CloseEquipmentBoards uses these four and the collection board without null checks, so both
// binding methods must run before the first SubInitProcess.
void PopupGeneralButtonList::BindEquipmentBoards(const ScreenBinder& b) {
    b.Bind(EQUIP_SET_DETAIL_BOARD, "ScrollView/Content/EquipSetDetailBoard");
    b.Bind(EQUIPMENT_DETAIL_BOARD, "ScrollView/Content/EquipmentDetailBoard");
    b.Bind(CREATE_DETAIL_BOARD, "ScrollView/Content/CreateDetailBoard");
    b.Bind(UPGRADE_DETAIL_BOARD, "ScrollView/Content/UpgradeDetailBoard");
}

// Creates the status on first use. p refers to the session's own pointer, so the new object is
// stored there and later callers get the same one.
HeroStatusData& PopupGeneralButtonList::SharedHeroStatus() const {
    auto& p = Records().Session().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return *p;
}

// A null row closes a board. Despite the name, the collection board is closed here as well.
void PopupGeneralButtonList::CloseEquipmentBoards() {
    EQUIP_SET_DETAIL_BOARD->OpenCloseEquipSetDetailBoard(nullptr);
    EQUIPMENT_DETAIL_BOARD->OpenCloseEquipmentDetailBoard(nullptr);
    CREATE_DETAIL_BOARD->OpenCloseCreateDetailBoard(nullptr);
    UPGRADE_DETAIL_BOARD->OpenCloseUpgradeDetailBoard(nullptr, -1);
    COLLECTION_DETAIL_BOARD->OpenCloseCollectionDetailBoard(nullptr);
}

// Grows the pool up to index and shows only the row asked for. With just Row0 present, index 3
// creates Row1 to Row3 and activates Row3 alone. A negative index gives Row0, and an existing row
// comes back with its old contents.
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

// Hidden rows stay in the pool for reuse. A negative start hides them all, and one past the end
// hides none.
void PopupGeneralButtonList::HideRowsFrom(int from) {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < LIST_BTN.size(); ++i)
        LIST_BTN[i]->GetObject()->SetActive(false);
}

// Keeps the pool's order, which is also the order from top to bottom in LayoutRows.
std::vector<PopupGeneralButton*> PopupGeneralButtonList::GetShownButtons() const {
    std::vector<PopupGeneralButton*> shown;
    for (PopupGeneralButton* btn : LIST_BTN)
        if (btn->GetObject()->IsActiveSelf()) shown.push_back(btn);
    return shown;
}

// Call before the first preview of a list; otherwise pieces are tried on over an outdated copy of
// the hero.
void PopupGeneralButtonList::StartComparison() { mNextHeroStatus.CopyHeroStatusData(SharedHeroStatus()); }

// Type and kind are set first and all boards closed before build runs, because build may show rows
// and open a board again. The back button is hidden too, so a kind that wants it has to show it.
void PopupGeneralButtonList::SubInitProcess() {
    mCurrentPageIndex = 0;
    mCurrentType = TMP_TYPE;
    mKind = FindPopupListKind(mCurrentType);
    BACK_BTN->CloseButton();
    for (PopupGeneralButton* btn : LIST_BTN) {
        btn->SetSelectColor(false);
        btn->GetObject()->SetActive(false);
    }
    STAGE_SELECT_DETAIL_BOARD->InitStageSelectDetailBoard(-1, -1);
    CloseEquipmentBoards();
    IMG_BUTTON_BLINK->GetObject()->SetActive(false);
    // A type with no registered kind gives an empty list, with only the foot laid out.
    if (mKind) mKind->build(*this);
    else LayoutRows();
}

void PopupGeneralButtonList::PressRow(PopupGeneralButton& row) {
    if (mKind) mKind->press(*this, row);
}

// refresh is optional for a kind, while build, press and back are called without a check and must
// be present.
void PopupGeneralButtonList::RefreshRow(PopupGeneralButton& row) {
    if (mKind && mKind->refresh) mKind->refresh(*this, row);
}

void PopupGeneralButtonList::SubFinishProcess() {
    // Every change reserved in a list (a sale, a level-up, a set chosen) is
    // written when the list closes or gives way to another kind, so that
    // leaving by any path keeps it.
    Records().SaveAll();
    if (mKind && mKind->dressHeroOnClose) DressHeroInCurrentSet();
}

// Puts every part of the current set back on the shared status, then passes the result to the hero
// in the world and to the HUD. The refresh must come between the two, so that both read the new
// numbers and skills.
void PopupGeneralButtonList::DressHeroInCurrentSet() {
    PlayerRecords& records = Records();
    HeroStatusData& status = SharedHeroStatus();
    const int set = records.Player().mEquipSetIndex;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY)
        status.ChangeEquipment(part, records.ValueOfSet(set, part));
    // A piece tried on in a list leaves no numbers or skills behind.
    status.RefreshHeroStatusData();
    // The hero receives the session's shared pointer, so world and menus work on one status
    // object.
    WORLD_MANAGER->UNIT_HERO->InitHero(records.Session().mHeroStatusData);
    const WeaponParamData* weapon = status.GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
    // Without weapon data the name board keeps its former weapon type.
    if (weapon) WORLD_MANAGER->HUD_NAME_BOARD->ChangeWeaponType(weapon->GetWeaponTypeId());
    WORLD_MANAGER->HUD_MAP->SetEnemyRadarFlg(status.GetSkillLevel(SkillId::RADAR) > 0);
}

void PopupGeneralButtonList::SubBtnBackAction() {
    if (mKind) mKind->back(*this);
    else POPUP_MANAGER->ClosePopup();
}

// Rounds up: with 10 to a page, 20 rows give 29 / 10 = 2 pages and 21 rows give 30 / 10 = 3. Kinds
// that can't count book rows give 0.
int PopupGeneralButtonList::CalcCollectionPageNum(LIST_TYPE type, EquipPartId::ID part) {
    const PopupListKind* kind = FindPopupListKind(type);
    const int shown = kind && kind->countBookRows ? kind->countBookRows(part) : 0;
    if (shown <= 0) return 0;
    return (shown + COLLECTION_ITEM_NUM_IN_PAGE - 1) / COLLECTION_ITEM_NUM_IN_PAGE;
}

int PopupGeneralButtonList::CalcCollectionPageNum() const { return CalcCollectionPageNum(mCurrentType, TMP_EQUIP_PART); }

int PopupGeneralButtonList::ChangeCollectionPage(bool nextFlg) {
    const int pageNum = CalcCollectionPageNum();
    // A page count above 0 means a kind was found for mCurrentType. mKind comes from the same
    // lookup, so it can be used without a null check.
    if (pageNum <= 0 || !mKind->showPage) return mCurrentPageIndex;
    int page = mCurrentPageIndex + (nextFlg ? 1 : -1);
    // Wraps at both ends: with 3 pages, next from 2 goes to 0 and previous from 0 goes to 2.
    if (page >= pageNum) page = 0;
    if (page < 0) page = pageNum - 1;
    mKind->showPage(*this, page);
    return mCurrentPageIndex;
}

void PopupGeneralButtonList::OpenStageSelectDetailBoard(int rank, int stageNo, bool sound) {
    StageSelectDetailBoard* board = STAGE_SELECT_DETAIL_BOARD;
    // Must be compared before the board is set up again, which changes its stage number. Pressing
    // the open stage turns the request into -1, which closes the board and brings back the king's
    // line for the rank.
    if (stageNo == board->GetStageNo()) stageNo = -1;
    if (sound) AudioManager::Instance().PlayOneShotSe(stageNo < 0 ? SoundId::SE_CANCEL : SoundId::SE_OK);
    board->InitStageSelectDetailBoard(rank, stageNo);
    const bool eng = Records().IsEnglish();
    POPUP_MANAGER->ShowKingsSerif(stageNo >= 0 ? StageParamMaster::GetStageParam(rank, stageNo).GetSerif(eng)
                                               : StageParamMaster::GetKingSerifByRank(rank, eng));
    const PopupGeneralButton* boardBtn = nullptr;
    for (PopupGeneralButton* btn : GetShownButtons()) {
        const bool open = btn->GetPgbType() == PopupGeneralButton::QUEST_STAGE_SELECT && btn->GetStageNo() == stageNo;
        btn->SetSelectColor(open);
        if (open) boardBtn = btn;
    }
    // boardBtn is still null when no row matches, and LayoutRows then leaves no gap for the board.
    LayoutRows(board->GetObject(), boardBtn, STAGE_BOARD_A, STAGE_BOARD_B);
}

// Without a row only the worn status is shown; with one, the piece goes onto the copy and both are
// shown for comparison.
void PopupGeneralButtonList::ShowPreview(const PopupGeneralButton* targetBtn) {
    if (targetBtn) {
        mNextHeroStatus.ChangeEquipment(targetBtn->GetEquipmentStatus());
        mNextHeroStatus.RefreshHeroStatusData();
        POPUP_MANAGER->ShowHeroEquipInfo(&SharedHeroStatus(), &mNextHeroStatus);
    } else {
        POPUP_MANAGER->ShowHeroEquipInfo(&SharedHeroStatus(), nullptr);
    }
}

void PopupGeneralButtonList::OpenEquipSetDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    const PlayerSaveData& player = Records().Player();
    bool soundDue = sound;
    if (targetBtn) {
        // Checked before the choice below changes the current set. A real change plays the equip
        // sound, which then replaces the open or close sound.
        if (targetBtn->GetIndex() != player.mEquipSetIndex) {
            if (sound) AudioManager::Instance().PlayOneShotSe(SoundId::SE_EQUIP);
            soundDue = false;
        }
        // Makes the row's set current (saved when it changed) and rebuilds the status from it.
        EquipmentSetUtil::ChooseEquipSet(targetBtn->GetIndex());
        POPUP_MANAGER->ShowHeroEquipInfo(&SharedHeroStatus(), nullptr);
    }
    EquipSetDetailBoard* board = EQUIP_SET_DETAIL_BOARD;
    // Only the board closes on a second press; the set chosen above stays current.
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    PlayOpenClose(soundDue, targetBtn != nullptr);
    board->OpenCloseEquipSetDetailBoard(targetBtn);
    // The colour follows the current set and not the open board, so the row stays marked after its
    // board closes.
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetSelectColor(btn->GetIndex() == player.mEquipSetIndex);
    LayoutRows(board->GetObject(), targetBtn, EQUIP_SET_BOARD_A, EQUIP_SET_BOARD_B);
}

void PopupGeneralButtonList::OpenEquipmentDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    EquipmentDetailBoard* board = EQUIPMENT_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    ShowPreview(targetBtn);
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseEquipmentDetailBoard(targetBtn);
    const int worn = Records().WornIndex(TMP_EQUIP_PART);
    for (PopupGeneralButton* btn : GetShownButtons()) {
        // Create rows keep the upgrade colour whether or not a board is open.
        if (btn->GetPgbType() == PopupGeneralButton::EQUIPMENT_CREATE) {
            btn->SetUpgradeColor(true);
            continue;
        }
        // The row with the open board is marked; when none is open, the mark returns to the piece
        // being worn.
        btn->SetSelectColor(targetBtn ? btn == targetBtn : btn->GetIndex() == worn);
    }
    LayoutRows(board->GetObject(), targetBtn, EQUIPMENT_BOARD_A, EQUIPMENT_BOARD_B);
}

void PopupGeneralButtonList::OpenCreateDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    CreateDetailBoard* board = CREATE_DETAIL_BOARD;
    // The toggle has to come before the preview and the board call, so that all later steps see
    // the same null when the board closes.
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
    // The board needs the index of the piece being upgraded as well as the row, which only stands
    // for the result.
    board->OpenCloseUpgradeDetailBoard(targetBtn, TMP_EQUIPMENT_INDEX);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetUpgradeColor(btn == targetBtn);
    LayoutRows(board->GetObject(), targetBtn, CRAFT_BOARD_A, CRAFT_BOARD_B);
}

// Works like the boards above but leaves the hero's figures alone, as nothing is tried on here.
void PopupGeneralButtonList::OpenCollectionDetailBoard(PopupGeneralButton* targetBtn, bool sound) {
    CollectionDetailBoard* board = COLLECTION_DETAIL_BOARD;
    if (targetBtn && targetBtn == board->GetTargetBtn()) targetBtn = nullptr;
    PlayOpenClose(sound, targetBtn != nullptr);
    board->OpenCloseCollectionDetailBoard(targetBtn);
    for (PopupGeneralButton* btn : GetShownButtons()) btn->SetSelectColor(btn == targetBtn);
    LayoutRows(board->GetObject(), targetBtn, CRAFT_BOARD_A, CRAFT_BOARD_B);
}

// Sets the stage board to the colosseum and presses its start button in code, so the fight begins
// by the same path as a stage.
void PopupGeneralButtonList::StartColosseum() {
    STAGE_SELECT_DETAIL_BOARD->InitStageSelectDetailBoard(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
    STAGE_SELECT_DETAIL_BOARD->BtnStart();
}

// y counts downwards from 0 and is negated when placed. a is the distance from the row's lower
// edge to the board's origin, b from there to the next row. With rows 20 high, a = 30, b = 25 and
// the board under the second of three rows, the rows lie at 0, -20 and -95, the board at -70 and
// the back button at -115.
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
    // The extra row height keeps the back button inside the scrolled area; it is added even while
    // that button is hidden.
    SetContentHeight(y + BTN_HEIGHT);
}
