// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "equipment/HeroStatusData.h"
#include "menus/PopupListLink.h"
#include "menus/ScreenContext.h"
#include "menus/lists/PopupListKinds.h"

#include <vector>

namespace engine {
class UiImage;
}
class PopupGeneralBackButton;
class PlayerRecords;
class PopupRoutes;
struct PopupListKind;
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
// One object serves every list kind: what rows a kind makes, what a press on
// them does and where its back button leads is the kind's own file in
// menus/lists/, found by the list's type in the table of
// menus/lists/PopupListKinds.h. A press either opens another kind through
// the popup manager or opens a detail board inserted right under the pressed
// row (a second press on the same row closes it); the boards, their
// placement and the rows' colours are the list's.
class PopupGeneralButtonList : public PopupListLink, public UsesScreenContext {
    ENGINE_COMPONENT(PopupGeneralButtonList)
public:
#define POPUP_LIST_TYPE_VALUE(name, value, kind) name = value,
    enum LIST_TYPE { ZERO = 0, POPUP_LIST_KINDS(POPUP_LIST_TYPE_VALUE) };
#undef POPUP_LIST_TYPE_VALUE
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
    template <class V> void References(V& v) {
        BasePopup::References(v);
        // The list always scrolls: its scroll parts are required, by path.
        v(ENGINE_REF(SCROLL_VIEW), "ScrollView");
        v(ENGINE_REF(SCROLL_CONTENT), "ScrollView/Content");
        v(ENGINE_REF(BACK_BTN), "ScrollView/Content/BtnBack");
        v(ENGINE_REF(STAGE_SELECT_DETAIL_BOARD), "ScrollView/Content/StageSelectDetailBoard");
        v(ENGINE_REF(IMG_BUTTON_BLINK), "ScrollView/Content/ImgButtonBlink");
        v.Each(ENGINE_REF(LIST_BTN));
        v(ENGINE_REF(WORLD_MANAGER));
        // Built after the list, bound by BindEquipmentBoards and BindCollectionBoard.
        v(ENGINE_REF(EQUIP_SET_DETAIL_BOARD));
        v(ENGINE_REF(EQUIPMENT_DETAIL_BOARD));
        v(ENGINE_REF(CREATE_DETAIL_BOARD));
        v(ENGINE_REF(UPGRADE_DETAIL_BOARD));
        v(ENGINE_REF(COLLECTION_DETAIL_BOARD));
    }
    void BindScreen(const ScreenBinder& b);
    // The equipment boards, built after the list: "ScrollView/Content/
    // EquipSetDetailBoard", "…/EquipmentDetailBoard", "…/CreateDetailBoard",
    // "…/UpgradeDetailBoard".
    void BindEquipmentBoards(const ScreenBinder& b);
    // The book's board, built with the book: "ScrollView/Content/CollectionDetailBoard".
    void BindCollectionBoard(const ScreenBinder& b);

    // The manager's routes and the records they hand on (for the kinds).
    PopupRoutes& Routes() const { return *POPUP_MANAGER; }
    PlayerRecords& Records() const { return CONTEXT->Records(); }
    // A press on a row: the current kind's action.
    void PressRow(PopupGeneralButton& row) override;
    void RefreshRow(PopupGeneralButton& row) override;

    void OpenStageSelectDetailBoard(int rank, int stageNo, bool sound);
    void OpenEquipSetDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenEquipmentDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenCreateDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenUpgradeDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void OpenCollectionDetailBoard(PopupGeneralButton* targetBtn, bool sound);
    void StartColosseum();
    int CalcCollectionPageNum() const override;
    // The page count of a book kind (the part for the equipment books); the
    // page header asks it while the list it opens is still to be built.
    static int CalcCollectionPageNum(LIST_TYPE type, EquipPartId::ID part);
    int CalcOpeningPageNum() const override { return CalcCollectionPageNum(TMP_TYPE, TMP_EQUIP_PART); }
    int ChangeCollectionPage(bool nextFlg) override;
    // The row at index, made from the first row when the list has none there
    // yet (named "Row<index>"); shown.
    PopupGeneralButton* GetOrCreateBtn(int index);
    // Hides the rows from index `from` on (a short last page after a full one).
    void HideRowsFrom(int from);
    // Places the shown rows from the top, the board (if open) under its row
    // (its origin a below the row's foot, reaching b further down), then the
    // foot button, and sets the scrolled height.
    void LayoutRows(engine::SceneObject* board, const PopupGeneralButton* boardBtn, float a, float b);
    void LayoutRows() { LayoutRows(nullptr, nullptr, 0, 0); }
    // The status the header compares a candidate piece against starts as the
    // hero's current one.
    void StartComparison();
    void SetCurrentPageIndex(int pageIndex) { mCurrentPageIndex = pageIndex; }
    // The hero's status as the popups show it (made when there is none).
    HeroStatusData& SharedHeroStatus() const;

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
    // Puts the hero's current set back on after the set and shop lists.
    void DressHeroInCurrentSet();
    // The header's comparison with a row's piece put on (none: the current status alone).
    void ShowPreview(const PopupGeneralButton* targetBtn);
    void CloseEquipmentBoards();

    LIST_TYPE mCurrentType = ZERO;
    const PopupListKind* mKind = nullptr;
    int mCurrentPageIndex = 0;
    HeroStatusData mNextHeroStatus;
};
