// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "equipment/HeroStatusData.h"
#include "menus/BasePopup.h"

#include <vector>

namespace engine {
class UiImage;
}
class PopupGeneralBackButton;
class PopupGeneralButton;
class CollectionDetailBoard;
class CreateDetailBoard;
class EquipSetDetailBoard;
class EquipmentDetailBoard;
class ScreenBinder;
class StageSelectDetailBoard;
class UpgradeDetailBoard;
class WorldManager;

// The general button list: one scrolling column of equal rows with a
// back/close button at its foot, rebuilt from the records at every opening.
// One object serves every list kind; a press either opens another kind
// through the popup manager or opens a detail board inserted right under the
// pressed row (a second press on the same row closes it).
class PopupGeneralButtonList : public BasePopup {
    ENGINE_COMPONENT(PopupGeneralButtonList)
public:
    enum LIST_TYPE {
        ZERO = 0,
        SELECT_QUEST_RANK = 1,
        SELECT_QUEST_STAGE = 2,
        SELECT_EQUIP_SET = 3,
        SELECT_EQUIPMENT = 4,
        SELECT_CREATE = 5,
        SELECT_UPGRADE = 6,
        SELECT_SHOP = 7,
        SELECT_COLLECTION = 8,
        COLLECTION_EQUIPMENT = 9,
        COLLECTION_MONSTER = 10,
        COLLECTION_EXTENSION = 11,
    };
    static constexpr float BTN_HEIGHT = 24.0f;
    static constexpr int COLLECTION_ITEM_NUM_IN_PAGE = 10;
    // Where the stage board sits under its row: its origin lies STAGE_BOARD_A
    // below the row's foot and it reaches STAGE_BOARD_B further down.
    static constexpr float STAGE_BOARD_A = 28.0f;
    static constexpr float STAGE_BOARD_B = 52.0f;
    // The same for the equipment boards.
    static constexpr float EQUIP_SET_BOARD_A = 18.0f;
    static constexpr float EQUIP_SET_BOARD_B = 42.0f;
    static constexpr float EQUIPMENT_BOARD_A = 19.5f;
    static constexpr float EQUIPMENT_BOARD_B = 43.5f;
    static constexpr float CRAFT_BOARD_A = 40.0f;
    static constexpr float CRAFT_BOARD_B = 64.0f;

    LIST_TYPE TMP_TYPE = ZERO;
    LIST_TYPE TMP_BACK = ZERO;
    int TMP_RANK = 1;
    int TMP_STAGE = 1;
    EquipPartId::ID TMP_EQUIP_PART = EquipPartId::ZERO;
    int TMP_EQUIPMENT_INDEX = -1;

    WorldManager* WORLD_MANAGER = nullptr;
    engine::UiImage* IMG_BUTTON_BLINK = nullptr;
    std::vector<PopupGeneralButton*> LIST_BTN;
    PopupGeneralBackButton* BACK_BTN = nullptr;
    StageSelectDetailBoard* STAGE_SELECT_DETAIL_BOARD = nullptr;
    EquipSetDetailBoard* EQUIP_SET_DETAIL_BOARD = nullptr;
    EquipmentDetailBoard* EQUIPMENT_DETAIL_BOARD = nullptr;
    CreateDetailBoard* CREATE_DETAIL_BOARD = nullptr;
    UpgradeDetailBoard* UPGRADE_DETAIL_BOARD = nullptr;
    CollectionDetailBoard* COLLECTION_DETAIL_BOARD = nullptr;

    // Parts by path from the list's object: "ScrollView",
    // "ScrollView/Content", "ScrollView/Content/Row0" (the row template),
    // "ScrollView/Content/BtnBack", "ScrollView/Content/StageSelectDetailBoard",
    // "ScrollView/Content/ImgButtonBlink".
    void BindScreen(const ScreenBinder& b);
    void RemapReferences(const engine::CloneMap& map) override;
    // The equipment boards, built after the list: "ScrollView/Content/
    // EquipSetDetailBoard", "…/EquipmentDetailBoard", "…/CreateDetailBoard",
    // "…/UpgradeDetailBoard".
    void BindEquipmentBoards(const ScreenBinder& b);
    // The book's board, built with the book: "ScrollView/Content/CollectionDetailBoard".
    void BindCollectionBoard(const ScreenBinder& b);

    void InitSelectQuestRank();
    void InitSelectQuestStage(int rank);
    void InitSelectEquipSet();
    void InitSelectEquipment(EquipPartId::ID partId);
    void InitSelectCreate(EquipPartId::ID partId);
    void InitSelectUpgrade(EquipPartId::ID partId, int equipmentIndex);
    void InitSelectShop();
    void InitSelectCollection();
    void InitCollectionEquipment(int pageIndex);
    void InitCollectionMonster(int pageIndex);
    void InitCollectionExtension(int pageIndex);

    void OpenStageSelectDetailBoard(int rank, int stageNo, bool sound);
    void OpenEquipSetDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenEquipmentDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenCreateDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenUpgradeDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenCollectionDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void StartColosseum();
    int CalcCollectionPageNum() const;
    // The page count of a book kind (the part for the equipment books); the
    // page header asks it while the list it opens is still to be built.
    static int CalcCollectionPageNum(LIST_TYPE type, EquipPartId::ID part);
    int ChangeCollectionPage(bool nextFlg);
    // The row at index, made from the first row when the list has none there
    // yet (named "Row<index>"); shown.
    PopupGeneralButton* GetOrCreateBtn(int index);

    LIST_TYPE GetCurrentType() const { return mCurrentType; }
    int GetCurrentPageIndex() const { return mCurrentPageIndex; }
    // The rows shown, in list order.
    std::vector<PopupGeneralButton*> GetShownButtons() const;
    // The status with a candidate piece put on, compared in the header.
    const HeroStatusData& GetNextHeroStatus() const { return mNextHeroStatus; }

protected:
    void SubInitProcess() override;
    void SubFinishProcess() override;
    void SubBtnBackAction() override;

private:
    // Places the shown rows from the top, the board (if open) under its row,
    // then the foot button, and sets the scrolled height.
    void LayoutRows(engine::SceneObject* board, const PopupGeneralButton* boardBtn, float a, float b);
    void BuildRankRows(int& index);
    // Puts the hero's current set back on after the set and shop lists.
    void DressHeroInCurrentSet();
    // The header's comparison with a row's piece put on (none: the current status alone).
    void ShowPreview(const PopupGeneralButton* targetBtn);
    void CloseEquipmentBoards();

    LIST_TYPE mCurrentType = ZERO;
    int mCurrentPageIndex = 0;
    HeroStatusData mNextHeroStatus;
};
