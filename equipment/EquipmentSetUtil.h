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
    // What a sale comes to. Every set that wears the sold piece falls back
    // to the bare piece in place 0, so a piece is sold only while the bare
    // piece is in its place, and the bare piece itself never is.
    enum class SaleOutcome {
        Sold,
        NoSuchPiece,    // no box, or nothing at that place
        BarePiece,      // the bare piece (or place 0) stays in every box
        NoBareFallback, // place 0 does not hold the bare piece: the sets would wear nothing
        Changed,        // the place no longer holds the piece the player was shown
    };
    struct Sale {
        SaleOutcome outcome = SaleOutcome::NoSuchPiece;
        int coins = 0; // paid when sold
    };
    // The guard of a sale, without selling: `shownValue` is the data value
    // of the piece the player chose (0: whatever the place holds).
    static SaleOutcome CheckSale(EquipPartId::ID part, int position, int shownValue = 0);
    // Sells the piece at `position` of the part's box when CheckSale allows
    // it: later pieces move down, every set is corrected, the coins are paid
    // and the player, equipment and material files are reserved.
    static Sale SellPiece(EquipPartId::ID part, int position, int shownValue = 0);
    // SellPiece for whatever the place holds: the coins paid, or -1 when
    // nothing was sold.
    static int SellEquipment(EquipPartId::ID part, int position);
    // "Sell '{0}Lv{1}' for {2}G?" with the piece's name, level and price.
    static std::string CreateSellConfirmStr(EquipPartId::ID part, int position, bool eng);
};
