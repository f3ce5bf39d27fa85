// SPDX-License-Identifier: MIT
#include "menus/lists/ListRows.h"

#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"

namespace listrows {

std::string D2(int v) {
    std::string s = std::to_string(v);
    // Only a single character is padded: 7 becomes "07", while 12 and 100 stay as they are.
    return s.size() < 2 ? "0" + s : s;
}

std::string UnknownName(bool eng) { return eng ? "???" : "？？？"; }

// Pages and rows both count from 0, so at ten a page, page 2 starts at row 20.
int PageFirst(int pageIndex) { return pageIndex * PopupGeneralButtonList::COLLECTION_ITEM_NUM_IN_PAGE; }

void BackFromBook(PopupGeneralButtonList& list) {
    // Any origin other than the shop leads to the index.
    if (list.TMP_BACK == PopupGeneralButtonList::SELECT_SHOP) list.Routes().OpenPopupSelectShop();
    else list.Routes().OpenPopupSelectCollection();
}

void ClosePopup(PopupGeneralButtonList& list) { list.Routes().ClosePopup(); }

} // namespace listrows
