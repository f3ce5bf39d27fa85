// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "ids/MaterialId.h"

#include <map>

#include <vector>

// The town's shopping for the self-playing career: spends coins and
// materials on the pieces that raise the current set's power most for what
// they cost (creating a new piece, levelling up or evolving the worn one),
// wears them, sells the pieces they replace and buys box or upgrade-level
// extensions when a step needs one. Everything goes through the same rules
// the creation, upgrade, extension and equipment menus call.
class AutoOutfitter {
public:
    enum Kind { CREATE, UPGRADE };
    struct Step {
        EquipPartId::ID mPart;
        Kind mKind;
        int mDataValue; // the piece made or upgraded
        long long mPrice;
        // False for a piece on the way to a better one that is not worn yet.
        bool mWorn = true;
    };
    // Whether a weapon flings the hero into the monsters (not one that
    // stands and shoots: the pilot aims those shots, but cannot fly to an
    // item with them).
    static bool IsFlingWeapon(int weaponId);
    // Whether a weapon's side shot leaves the hero standing (no recoil):
    // the pilot shoots from where it stands and the monsters walk into it,
    // so the shopping counts only STANDING_SHOOTER_PERCENT of its attack.
    static bool IsStandingShooter(int weaponId);
    static constexpr int STANDING_SHOOTER_PERCENT = 60;
    // A piece that would leave the hero with less than this share (percent)
    // of its attack is never bought or worn, whatever HP its skills add: a
    // hero that cannot kill wins no quest and brings no coins home.
    static constexpr int MIN_KEPT_ATTACK_PERCENT = 75;
    // Attack counts double: it decides how fast monsters fall.
    static int CalcPieceScore(EquipPartId::ID part, int dataValue);
    // Runs steps until none is affordable or helps (at most maxSteps) and
    // writes the reserved files as closing the menus would.
    static std::vector<Step> Outfit(int maxSteps = 60);
    // The materials still missing for the steps that would help and whose
    // coins are there, with the amount missing: what the next quests should
    // bring home. With a part, only that part's steps.
    static std::map<MaterialId::ID, int> CollectWantedMaterials(EquipPartId::ID only = EquipPartId::ZERO);
};
