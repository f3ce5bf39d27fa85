// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"

class PopupGeneralButton;
class PopupGeneralButtonList;

// One kind of the general list: the rows it makes and the board it shows
// when it opens, what a press on one of its rows does, and where its back
// button leads. Each kind is one file in menus/lists/ that defines its
// PopupListKind, and one line of the table in menus/lists/PopupListKinds.h.
struct PopupListKind {
    // Makes the rows from the list's parameters (TMP_...), labels the foot
    // button, shows the board the kind opens with and lays the list out.
    void (*build)(PopupGeneralButtonList& list);
    void (*press)(PopupGeneralButtonList& list, PopupGeneralButton& row);
    void (*back)(PopupGeneralButtonList& list);
    // Fills a row again from the records, for kinds whose boards change them.
    void (*refresh)(PopupGeneralButtonList& list, PopupGeneralButton& row) = nullptr;
    // The books: the rows of a page, and how many rows all the pages hold
    // (the equipment books count a part's). None for the other kinds.
    void (*showPage)(PopupGeneralButtonList& list, int pageIndex) = nullptr;
    int (*countBookRows)(EquipPartId::ID part) = nullptr;
    // The kind tries pieces on the hero: the current set is put back on when
    // the list closes.
    bool dressHeroOnClose = false;
};

// The kind of a list type; none for ZERO or a value of no kind.
const PopupListKind* FindPopupListKind(int listType);
