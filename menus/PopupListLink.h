// SPDX-License-Identifier: MIT
#pragma once
#include "menus/BasePopup.h"

class PopupGeneralButton;

// What the rows of the general list and the header of a book page ask of the
// list: a press on a row, a row filled again, the page count and turning the
// page. The list implements it; the rows and the header hold a pointer to
// this, so neither includes the list. It is the list's popup base, so a copy
// maps a pointer to it like a pointer to any other component.
class PopupListLink : public BasePopup {
public:
    virtual void PressRow(PopupGeneralButton& row) = 0;
    // Fills the row again from the records (after a purchase on its board).
    virtual void RefreshRow(PopupGeneralButton& row) = 0;
    // The page count of the book that is opening (asked while its rows are
    // still to be built).
    virtual int CalcOpeningPageNum() const = 0;
    // The page count of the book shown.
    virtual int CalcCollectionPageNum() const = 0;
    // Shows the next (or previous) page, round the ends; the page index shown.
    virtual int ChangeCollectionPage(bool nextFlg) = 0;

protected:
    PopupListLink() = default;
    PopupListLink(const PopupListLink&) = default;
};
