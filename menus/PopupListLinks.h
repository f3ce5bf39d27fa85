// SPDX-License-Identifier: MIT
#pragma once

class PopupGeneralButton;

// What a row of the general list asks of its list: a press on it. The list
// implements it, so the row never includes the list.
class PopupRowHost {
public:
    virtual ~PopupRowHost() = default;
    virtual void PressRow(PopupGeneralButton& row) = 0;
    // Fills the row again from the records (after a purchase on its board).
    virtual void RefreshRow(PopupGeneralButton& row) = 0;
};

// What the header of a book page asks of the list under it: the page count
// and turning the page.
class PopupListPages {
public:
    virtual ~PopupListPages() = default;
    // The page count of the book that is opening (asked while its rows are
    // still to be built).
    virtual int CalcOpeningPageNum() const = 0;
    // The page count of the book shown.
    virtual int CalcCollectionPageNum() const = 0;
    // Shows the next (or previous) page, round the ends; the page index shown.
    virtual int ChangeCollectionPage(bool nextFlg) = 0;
};
