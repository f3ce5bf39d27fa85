// SPDX-License-Identifier: MIT
// The extensions' book (also the extension shop), ten a page: each with the
// levels bought of its most; an extension's board opens under it.
#include "equipment/ExtensionParamMaster.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/ExtensionSaveData.h"
#include "save/PlayerRecords.h"
#include "ui/MyStringUtil.h"

namespace {

void InitExtensionRow(PopupGeneralButton& row, const PlayerRecords& records, ExtensionId::ID id) {
    // The index holds the extension's id, not its number on the page, because Refresh turns it
    // back into the id.
    row.SetIndex(id);
    const ExtensionParamData& param = ExtensionParamMaster::GetParam(id);
    row.SetExtensionParam(&param);
    const int level = records.Extensions().GetLevel(id);
    row.InitRow(PopupGeneralButton::COLLECTION_EXTENSION, param.GetName(records.IsEnglish()),
                MyStringUtil::CreateIntRatioStr(level, param.mMaxLevel));
    row.SetIconImage();
}

void ShowPage(PopupGeneralButtonList& list, int pageIndex) {
    list.SetCurrentPageIndex(pageIndex);
    const int first = listrows::PageFirst(pageIndex);
    int i = 0;
    int k = 0;
    for (const auto& entry : ExtensionParamMaster::GetParamMap()) {
        // The counter runs over skipped entries too, so the hidden ones at the head of the map and
        // those of earlier pages are passed over. With 2 hidden entries, page index 1 skips 2 + 10
        // = 12 and starts at the 13th.
        if (i++ < ExtensionParamMaster::GetHiddenExtensionNum() + first) continue;
        if (k >= PopupGeneralButtonList::COLLECTION_ITEM_NUM_IN_PAGE) break;
        InitExtensionRow(*list.GetOrCreateBtn(k++), list.Records(), entry.second.mExtensionId);
    }
    // Buttons are reused from page to page, and k is now the number of rows filled. On a last page
    // with 4 extensions, the rows from index 4 on are hidden, so none of the previous page's stay
    // visible.
    list.HideRowsFrom(k);
    list.BACK_BTN->InitButton(false);
    // Opening the board with no row drops the choice made on the page before.
    list.OpenCollectionDetailBoard(nullptr, false);
}

void Build(PopupGeneralButtonList& list) { ShowPage(list, 0); }

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) { list.OpenCollectionDetailBoard(&row, true); }

// A level bought on the board: the row's count goes up.
void Refresh(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    // Filling the whole row again from the records keeps the ratio in step with the saved level,
    // and the stored id makes this work on whichever page is shown.
    InitExtensionRow(row, list.Records(), static_cast<ExtensionId::ID>(row.GetIndex()));
}

// The part plays no role for extensions. The hidden number taken off here must be the one ShowPage
// skips, or the page count would not fit the rows: 25 entries with 3 hidden make 22 rows, thus
// three pages with 2 rows on the last.
int CountRows(EquipPartId::ID) {
    return ExtensionParamMaster::GetParamMap().Count() - ExtensionParamMaster::GetHiddenExtensionNum();
}

} // namespace

extern const PopupListKind ExtensionBookList{
    .build = Build, .press = Press, .back = listrows::BackFromBook, .refresh = Refresh, .showPage = ShowPage,
    .countBookRows = CountRows};
