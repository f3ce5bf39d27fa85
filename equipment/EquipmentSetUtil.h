// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"

#include <string>

// The operations of the equipment menus on the saved sets and boxes:
// choosing a set, wearing a piece, selling a piece.
class EquipmentSetUtil {
public:
    // Makes `set` the set in use (the player file is reserved when it
    // changed) and rebuilds the shared hero status from it.
    static void ChooseEquipSet(int set);
    // The current set wears the piece at `position` of the part's box; the
    // player file is reserved. The shared status takes the piece and is refreshed.
    static void EquipPiece(EquipPartId::ID part, int position);
    // Sells the piece at `position` (1 and above) of the part's box: later
    // pieces move down, every set is corrected, the coins are paid and the
    // player, equipment and material files are reserved. Returns the coins
    // paid, or -1 when nothing was sold.
    static int SellEquipment(EquipPartId::ID part, int position);
    // "Sell '{0}Lv{1}' for {2}G?" with the piece's name, level and price.
    static std::string CreateSellConfirmStr(EquipPartId::ID part, int position, bool eng);
};
