// SPDX-License-Identifier: MIT
#pragma once
// Small pieces the list kinds share: the row numbers, the unknown row's
// name, the books' pages and the back buttons that return where a list was
// opened from.
#include <string>

class PopupGeneralButtonList;

namespace listrows {

// Two digits at least ("07").
std::string D2(int v);
// The name of a row not yet revealed.
std::string UnknownName(bool eng);
// The first row of a book's page.
int PageFirst(int pageIndex);
// A book's back button: to the shop when the book was opened from it, else
// to the index of the books.
void BackFromBook(PopupGeneralButtonList& list);
// The back button of a list that is left by closing.
void ClosePopup(PopupGeneralButtonList& list);

} // namespace listrows
