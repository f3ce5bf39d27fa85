/*
 * Spends the player's coins and materials on better equipment, one step at a time. Each pass of
 * Outfit reads the save data afresh, weighs new pieces and upgrades of the worn ones by score
 * gained per coin, and carries out the best one. CollectWantedMaterials walks the same parts and
 * offers without changing anything and adds up the materials still lacking. Both rest on
 * CalcPieceScore, so a piece counts as better in one exactly when it does in the other. All state
 * lives in Global's save data, which Outfit saves once at its end.
 */
#include "equipment/AutoOutfitter.h"

#include "equipment/EquipmentCraftUtil.h"
#include "equipment/EquipmentParamData.h"
#include "equipment/EquipmentSetUtil.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "frame/ids/AttackActionId.h"
#include "frame/ids/AttackDirId.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"

namespace {
// The order matters for ties: Consider keeps the earlier of two equal candidates, so a weapon goes
// before a ring.
constexpr EquipPartId::ID kParts[] = {EquipPartId::WEAPON, EquipPartId::SHIELD, EquipPartId::HELMET,
                                      EquipPartId::ARMOR,  EquipPartId::BOOTS,  EquipPartId::RING};

// The default ratio of 0.0 stands for no candidate; Outfit stops when it is still there after all
// parts were weighed.
struct Candidate {
    EquipPartId::ID part = EquipPartId::ZERO;
    AutoOutfitter::Kind kind = AutoOutfitter::CREATE;
    int id = 0;          // CREATE: the row to make
    int target = 0;      // UPGRADE: the new data value
    long long price = 0; // coins, with an extension the step needs
    bool needsLevelExtension = false;
    double ratio = 0.0;  // score gained per coin
};

// The piece the current set wears in a part: its box position, data value
// and score. False when the part has no box.
struct WornPiece {
    int position = 0;
    int dataValue = 0;
    int score = 0;
};
// The position comes from the set in use. A position below 1 or a data value of 0 or less counts
// as nothing worn, and the score is then 0 for such a data value, so any new piece with a positive
// score beats it.
bool FindWornPiece(Global& g, EquipPartId::ID part, WornPiece& out) {
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return false;
    out.position = g.GetPlayerSD().GetIndexAtCurrentEquipSet(part);
    out.dataValue = box->GetDataValue(out.position);
    out.score = AutoOutfitter::CalcPieceScore(part, out.dataValue);
    return true;
}

// The rows made from nothing, with all their materials seen once, whose new
// piece would score more than `score`.
std::vector<const EquipmentParamData*> BetterNewPieces(EquipPartId::ID part, int score) {
    std::vector<const EquipmentParamData*> rows;
    for (const EquipmentParamData* row : EquipmentCraftUtil::GetProducibleRows(part)) {
        // Rows with a from are left to the upgrade offers, since they grow out of a piece already
        // owned.
        if (row->GetFromEquipmentId() != 0 || !EquipmentCraftUtil::IsReferenceableEquipment(*row)) continue;
        // The data value is built with the same 1 and 0 as in Outfit's gain, so a row that passes
        // here has a gain above 0 there. Against a score of 50, a piece of 50 is dropped and one
        // of 51 stays.
        if (AutoOutfitter::CalcPieceScore(part, EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), 1, 0)) <= score)
            continue;
        rows.push_back(row);
    }
    return rows;
}

// Looks through every set and not just the current one, because a sale would take the piece away
// from the others too.
bool WornByAnySet(Global& g, EquipPartId::ID part, int position) {
    PlayerSaveData& p = g.GetPlayerSD();
    for (int s = 0; s < p.mMaxEquipSetNum; ++s)
        if (p.GetIndexAtEquipSet(s, part) == position) return true;
    return false;
}

// Makes room in a full box: sells the weakest piece no set wears, else buys
// a bigger box. False when neither is possible.
bool MakeRoom(Global& g, EquipPartId::ID part) {
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return false;
    if (box->CountDataNum() < box->GetMaxDataNum()) return true;
    int weakest = -1, weakestScore = 0;
    // Starts at 1, as position 0 is never a piece to sell. Among equal scores the lowest position
    // is kept.
    for (int i = 1; i < box->CountDataNum(); ++i) {
        if (WornByAnySet(g, part, i)) continue;
        int s = AutoOutfitter::CalcPieceScore(part, box->GetDataValue(i));
        if (weakest < 0 || s < weakestScore) {
            weakest = i;
            weakestScore = s;
        }
    }
    // Weakest is still -1 when some set wears every piece; only then is the bigger box bought.
    if (weakest > 0) return EquipmentSetUtil::SellEquipment(part, weakest) >= 0;
    return EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPBOXEXTEND) == EquipmentCraftUtil::DONE;
}

// Adds to what is already in the map, measuring each recipe against the full stock. With 1 owned,
// recipes needing 3 and 2 add 2 and 1, so the map says 3.
void AddMissing(Global& g, const EquipmentParamData& row, std::map<MaterialId::ID, int>& out) {
    for (int slot = 0; slot < 3; ++slot) {
        MaterialId::ID id = row.GetNeedMaterialId(slot);
        if (id == MaterialId::ZERO) continue;
        int lack = row.GetNeedMaterialNum(slot) - g.GetMaterialSD().GetHasNum(id);
        if (lack > 0) out[id] += lack;
    }
}

// Strictly greater, so a candidate without a gain never replaces the empty one.
void Consider(Candidate& best, const Candidate& c) {
    if (c.ratio > best.ratio) best = c;
}
} // namespace

// One shooting action among the three directions is enough for false.
bool AutoOutfitter::IsFlingWeapon(int weaponId) {
    const WeaponParamData& w = WeaponParamMaster::GetParam(weaponId);
    for (int dir : {AttackDirId::TOP, AttackDirId::TOP_SIDE, AttackDirId::SIDE}) {
        AttackActionId::ID a = w.GetActionId(dir, false);
        if (a == AttackActionId::SHOOT_ARROW || a == AttackActionId::SHOOT_BULLET_SWING ||
            a == AttackActionId::SHOOT_BULLET_THRUST)
            return false;
    }
    return true;
}

// Attack counts double: attack 10 and HP 15 give 35. The early return keeps an empty position from
// being looked up as a piece.
int AutoOutfitter::CalcPieceScore(EquipPartId::ID part, int dataValue) {
    if (dataValue <= 0) return 0;
    EquipmentStatusData st;
    st.InitEquipmentStatusData(part, dataValue);
    return st.CalcAttackPower() * 2 + st.CalcHpPower();
}

// Any failed action ends the whole run instead of trying the next best candidate, since the same
// choice could come up again. Steps already done stay done and are returned.
std::vector<AutoOutfitter::Step> AutoOutfitter::Outfit(int maxSteps) {
    std::vector<Step> steps;
    Global& g = Global::Instance();
    for (int n = 0; n < maxSteps; ++n) {
        // Read again on each pass, because the step before has spent coins and may have raised the
        // cap.
        const long long coins = g.GetMaterialSD().GetCoinNum();
        const int cap = g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
        const ExtensionParamData& capExt = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND);
        Candidate best;
        for (EquipPartId::ID part : kParts) {
            WornPiece wornPiece;
            if (!FindWornPiece(g, part, wornPiece)) continue;
            const int pos = wornPiece.position, worn = wornPiece.dataValue, wornScore = wornPiece.score;
            // A new piece.
            for (const EquipmentParamData* row : BetterNewPieces(part, wornScore)) {
                if (!EquipmentCraftUtil::CheckRecipe(*row, row->GetPrice())) continue;
                int gain = CalcPieceScore(part, EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), 1, 0)) -
                           wornScore;
                Candidate c;
                c.part = part;
                c.kind = CREATE;
                c.id = row->GetEquipmentId();
                c.price = row->GetPrice();
                // The 10 keeps a free step from dividing by zero and holds back tiny gains at tiny
                // prices: gain 30 for 20 coins gives 1.0, gain 1 for nothing only 0.1.
                c.ratio = gain / static_cast<double>(c.price + 10);
                Consider(best, c);
            }
            // A level-up or an evolution of the worn piece.
            if (pos < 1 || worn <= 0) continue;
            for (const auto& offer : EquipmentCraftUtil::CreateUpgradeList(part, pos, true)) {
                if (!offer.mRevealed || offer.mDataValue == worn) continue;
                const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(part, offer.mDataValue);
                int price = EquipmentCraftUtil::CalcUpgradePrice(worn, part, offer.mDataValue);
                if (!EquipmentCraftUtil::CheckRecipe(row, price)) continue;
                int gain = CalcPieceScore(part, offer.mDataValue) - wornScore;
                if (gain <= 0) continue;
                Candidate c;
                c.part = part;
                c.kind = UPGRADE;
                c.target = offer.mDataValue;
                c.price = price;
                // An offer above the cap needs one more extension level first. With cap 3 and an
                // offer of level 4, the price of extension level 4 is added, unless the extension
                // is already at its maximum.
                if (EquipmentSaveData::DataValue2Level(offer.mDataValue) > cap) {
                    if (cap >= capExt.mMaxLevel) continue;
                    c.needsLevelExtension = true;
                    c.price += capExt.CalcExtendPrice(cap + 1);
                    // CheckRecipe was given the upgrade's price alone, so the sum with the
                    // extension is compared with the coins here.
                    if (c.price > coins) continue;
                }
                c.ratio = gain / static_cast<double>(c.price + 10);
                Consider(best, c);
            }
        }
        if (best.ratio <= 0.0) break;
        Step step{best.part, best.kind, 0, best.price};
        if (best.kind == CREATE) {
            if (!MakeRoom(g, best.part)) break;
            // Read after MakeRoom, so that it reflects a sale made there, and before
            // CreateEquipment changes what is worn.
            int oldPos = g.GetPlayerSD().GetIndexAtCurrentEquipSet(best.part);
            int newPos = -1;
            if (EquipmentCraftUtil::CreateEquipment(best.part, best.id, true, &newPos) != EquipmentCraftUtil::DONE) break;
            // Taken before the old piece is sold, while newPos is sure to point to the new one.
            step.mDataValue = g.GetEquipmentSD(best.part)->GetDataValue(newPos);
            // The replaced piece goes back for coins.
            if (oldPos >= 1 && !WornByAnySet(g, best.part, oldPos)) EquipmentSetUtil::SellEquipment(best.part, oldPos);
        } else {
            // The extension has to come before the upgrade, which would otherwise go past the cap.
            if (best.needsLevelExtension &&
                EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPUPGRADEEXTEND) != EquipmentCraftUtil::DONE)
                break;
            int pos = g.GetPlayerSD().GetIndexAtCurrentEquipSet(best.part);
            if (EquipmentCraftUtil::UpgradeEquipment(best.part, pos, best.target, true) != EquipmentCraftUtil::DONE)
                break;
            step.mDataValue = g.GetEquipmentSD(best.part)->GetDataValue(pos);
        }
        steps.push_back(step);
    }
    // Runs after a break too, so that sales and extensions bought before a failed action are saved
    // with the rest.
    g.SaveAllSD();
    return steps;
}

// Filters by coins but not by materials, as the lacking ones are the result. The level cap is not
// looked at, so an upgrade beyond it adds its materials as well.
std::map<MaterialId::ID, int> AutoOutfitter::CollectWantedMaterials() {
    std::map<MaterialId::ID, int> wanted;
    Global& g = Global::Instance();
    const long long coins = g.GetMaterialSD().GetCoinNum();
    for (EquipPartId::ID part : kParts) {
        WornPiece wornPiece;
        if (!FindWornPiece(g, part, wornPiece)) continue;
        const int pos = wornPiece.position, worn = wornPiece.dataValue, wornScore = wornPiece.score;
        for (const EquipmentParamData* row : BetterNewPieces(part, wornScore))
            if (row->GetPrice() <= coins) AddMissing(g, *row, wanted);
        if (pos < 1 || worn <= 0) continue;
        for (const auto& offer : EquipmentCraftUtil::CreateUpgradeList(part, pos, true)) {
            if (!offer.mRevealed || offer.mDataValue == worn) continue;
            if (EquipmentCraftUtil::CalcUpgradePrice(worn, part, offer.mDataValue) > coins) continue;
            // Only offers that raise the score count, the same test as the gain in Outfit.
            if (CalcPieceScore(part, offer.mDataValue) <= wornScore) continue;
            AddMissing(g, EquipmentSaveData::DataValue2Param(part, offer.mDataValue), wanted);
        }
    }
    return wanted;
}
