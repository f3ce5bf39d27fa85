// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"
#include "ids/SoundId.h"

#include <string>
#include <vector>

class EquipmentParamData;

// The rules the creation, upgrade and extension menus call: recipe checks,
// the offered pieces, creating, levelling up, evolving and buying extension
// levels. Each returns what happened, so that the menu asks its question or
// shows the piece, and plays the sound that GetCraftSe or GetExtensionSe
// gives for it (the rules themselves play nothing).
class EquipmentCraftUtil {
public:
    enum Result {
        DONE,
        LACKING,      // not enough coins or materials: refusal sound
        BOX_FULL,     // ask BOX_FULL_STR; nothing paid
        BEYOND_LEVEL, // ask BEYOND_LEVEL_STR; nothing paid
        NOT_POSSIBLE, // nothing to do (no such piece, top level, top extension)
    };
    static const char* BOX_FULL_STR_ENG;
    static const char* BOX_FULL_STR_JPN;
    static const char* BEYOND_LEVEL_STR_ENG;
    static const char* BEYOND_LEVEL_STR_JPN;

    // One offered piece: its data value and whether it may be chosen.
    struct Offer {
        int mDataValue;
        bool mRevealed;
        std::string mLabel;
    };

    // The producible rows of a part, in catalog order.
    static std::vector<const EquipmentParamData*> GetProducibleRows(EquipPartId::ID part);
    // Coins at least `price` and every used recipe slot held in its amount.
    static bool CheckRecipe(const EquipmentParamData& row, int price);
    static void PayRecipe(const EquipmentParamData& row, int price);
    // Every recipe material obtained at least once.
    static bool IsReferenceableEquipment(const EquipmentParamData& row);

    static std::vector<Offer> CreateCreateList(EquipPartId::ID part, bool eng);
    // The level-up entry first, then the evolutions of the piece at `position`.
    static std::vector<Offer> CreateUpgradeList(EquipPartId::ID part, int position, bool eng);
    // The target of the level-up entry (the owned value itself when no upgrade is possible).
    static int CalcLevelUpTarget(int dataValue);
    // The coin price of upgrading `owned` into `target`.
    static int CalcUpgradePrice(int owned, EquipPartId::ID part, int target);

    // Creates a piece of row `id`; `equip` also wears it. The position (or -1) in `outPosition`.
    static Result CreateEquipment(EquipPartId::ID part, int id, bool equip, int* outPosition = nullptr);
    // Replaces the piece at `position` with `target`; an option of 1 on the target is rolled anew.
    static Result UpgradeEquipment(EquipPartId::ID part, int position, int target, bool equip);
    // The guard of an extension purchase, without buying: DONE when the next
    // level can be bought now, NOT_POSSIBLE at the top level (or for no such
    // extension), LACKING when the coins fall short.
    static Result CheckExtension(ExtensionId::ID id);
    static Result BuyExtension(ExtensionId::ID id);

    // The sound of a creation or upgrade result: the creation sound when
    // done, none when there was nothing to do, the refusal sound otherwise.
    static SoundId::ID GetCraftSe(Result result);
    // The sound of an extension purchase: the purchase sound when done, the
    // refusal sound otherwise (lacking coins or at the top level).
    static SoundId::ID GetExtensionSe(Result result);
};
