// SPDX-License-Identifier: MIT
#include "bots/AutoOutfitter.h"

#include "equipment/EquipmentCraftUtil.h"
#include "equipment/EquipmentParamData.h"
#include "equipment/EquipmentSetUtil.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/AttackActionId.h"
#include "ids/AttackDirId.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"

#include <algorithm>
#include <set>

namespace {
constexpr EquipPartId::ID kParts[] = {EquipPartId::WEAPON, EquipPartId::SHIELD, EquipPartId::HELMET,
                                      EquipPartId::ARMOR,  EquipPartId::BOOTS,  EquipPartId::RING};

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
    int heroScore = 0; // the hero's, wearing it
};
int HeroScoreWith(Global& g, EquipPartId::ID part, int dataValue);
bool FindWornPiece(Global& g, EquipPartId::ID part, WornPiece& out) {
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return false;
    out.position = g.GetPlayerSD().GetIndexAtCurrentEquipSet(part);
    out.dataValue = box->GetDataValue(out.position);
    out.score = AutoOutfitter::CalcPieceScore(part, out.dataValue);
    out.heroScore = HeroScoreWith(g, part, out.dataValue);
    return true;
}

// The hero in the current set with `dataValue` in `part` instead of the
// worn piece: what the status board shows when a piece is tried on, skills
// and rings included.
HeroStatusData HeroWith(Global& g, EquipPartId::ID part, int dataValue) {
    HeroStatusData h;
    h.InitHeroStatusData(g.GetPlayerSD().mEquipSetIndex, g);
    h.ChangeEquipment(part, dataValue);
    h.RefreshHeroStatusData();
    return h;
}

// Whether the hero keeps enough of the attack it has with the worn pieces
// when `dataValue` goes into `part`.
bool KeepsAttack(Global& g, EquipPartId::ID part, int dataValue) {
    HeroStatusData now;
    now.InitHeroStatusData(g.GetPlayerSD().mEquipSetIndex, g);
    const long long after = HeroWith(g, part, dataValue).mAttackPower;
    return after * 100 >= static_cast<long long>(now.mAttackPower) * AutoOutfitter::MIN_KEPT_ATTACK_PERCENT;
}

// That hero's own score: attack counted double, plus HP.
int HeroScoreWith(Global& g, EquipPartId::ID part, int dataValue) {
    const HeroStatusData h = HeroWith(g, part, dataValue);
    // A weapon that shoots sideways without moving the hero leaves it where
    // the monsters walk into it: its attack is worth less to the pilot.
    const int attack = AutoOutfitter::IsStandingShooter(h.GetEquipmentId(EquipPartId::WEAPON))
                           ? h.mAttackPower * AutoOutfitter::STANDING_SHOOTER_PERCENT / 100
                           : h.mAttackPower;
    return attack * 2 + h.mMaxHp;
}

// The rows made from nothing, with all their materials seen once, whose new
// piece would score more than `score`.
std::vector<const EquipmentParamData*> BetterNewPieces(EquipPartId::ID part, int score) {
    std::vector<const EquipmentParamData*> rows;
    Global& g = Global::Instance();
    for (const EquipmentParamData* row : EquipmentCraftUtil::GetProducibleRows(part)) {
        if (row->GetFromEquipmentId() != 0 || !EquipmentCraftUtil::IsReferenceableEquipment(*row)) continue;
        const int piece = EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), 1, 0);
        if (HeroScoreWith(g, part, piece) <= score || !KeepsAttack(g, part, piece)) continue;
        rows.push_back(row);
    }
    return rows;
}

bool WornByAnySet(Global& g, EquipPartId::ID part, int position) {
    PlayerSaveData& p = g.GetPlayerSD();
    for (int s = 0; s < p.mMaxEquipSetNum; ++s)
        if (p.GetIndexAtEquipSet(s, part) == position) return true;
    return false;
}

// Makes room in a full box: sells the weakest piece no set wears, else buys
// a bigger box. False when neither is possible.
bool MakeRoom(Global& g, EquipPartId::ID part, const std::vector<int>& keepIds = {}) {
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return false;
    if (box->CountDataNum() < box->GetMaxDataNum()) return true;
    int weakest = -1, weakestScore = 0;
    for (int i = 1; i < box->CountDataNum(); ++i) {
        if (WornByAnySet(g, part, i)) continue;
        if (std::find(keepIds.begin(), keepIds.end(), EquipmentSaveData::DataValue2Id(box->GetDataValue(i))) !=
            keepIds.end())
            continue;
        int s = AutoOutfitter::CalcPieceScore(part, box->GetDataValue(i));
        if (weakest < 0 || s < weakestScore) {
            weakest = i;
            weakestScore = s;
        }
    }
    if (weakest > 0) return EquipmentSetUtil::SellEquipment(part, weakest) >= 0;
    return EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPBOXEXTEND) == EquipmentCraftUtil::DONE;
}

void AddMissing(Global& g, const EquipmentParamData& row, std::map<MaterialId::ID, int>& out) {
    for (int slot = 0; slot < 3; ++slot) {
        MaterialId::ID id = row.GetNeedMaterialId(slot);
        if (id == MaterialId::ZERO) continue;
        int lack = row.GetNeedMaterialNum(slot) - g.GetMaterialSD().GetHasNum(id);
        if (lack > 0) out[id] += lack;
    }
}

// The materials the worn weapon waits for: the recipes of its level-ups
// and evolutions that would raise the hero and whose coins are there but
// whose materials are not yet. A person saving up for the weapon does not
// spend them on another part (attack decides how fast monsters fall).
std::set<MaterialId::ID> WeaponReserve(Global& g, long long coins, int cap) {
    std::set<MaterialId::ID> out;
    WornPiece w;
    if (!FindWornPiece(g, EquipPartId::WEAPON, w) || w.position < 1 || w.dataValue <= 0) return out;
    for (const auto& offer : EquipmentCraftUtil::CreateUpgradeList(EquipPartId::WEAPON, w.position, true)) {
        if (!offer.mRevealed || offer.mDataValue == w.dataValue) continue;
        if (EquipmentSaveData::DataValue2Level(offer.mDataValue) > cap) continue;
        const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(EquipPartId::WEAPON, offer.mDataValue);
        if (EquipmentCraftUtil::CalcUpgradePrice(w.dataValue, EquipPartId::WEAPON, offer.mDataValue) > coins) continue;
        if (HeroScoreWith(g, EquipPartId::WEAPON, offer.mDataValue) <= w.heroScore) continue;
        std::map<MaterialId::ID, int> missing;
        AddMissing(g, row, missing);
        if (missing.empty()) continue;
        for (int slot = 0; slot < 3; ++slot)
            if (row.GetNeedMaterialId(slot) != MaterialId::ZERO) out.insert(row.GetNeedMaterialId(slot));
    }
    return out;
}

bool UsesAny(const EquipmentParamData& row, const std::set<MaterialId::ID>& materials) {
    for (int slot = 0; slot < 3; ++slot)
        if (materials.count(row.GetNeedMaterialId(slot))) return true;
    return false;
}

// The rows from a piece made from nothing up to `row` through its
// evolutions, the first first; empty when the chain breaks or loops.
std::vector<const EquipmentParamData*> ChainTo(EquipPartId::ID part, const EquipmentParamData* row) {
    std::vector<const EquipmentParamData*> chain{row};
    while (chain.front()->GetFromEquipmentId() != 0) {
        if (chain.size() > 12) return {};
        const EquipmentParamData& from = EquipmentSaveData::DataValue2Param(
            part, EquipmentSaveData::CreateDataValue(chain.front()->GetFromEquipmentId(), 1, 0));
        if (from.GetEquipmentId() != chain.front()->GetFromEquipmentId()) return {};
        chain.insert(chain.begin(), &from);
    }
    return chain;
}

// A piece worth working towards in a part: the row evolved from others
// whose piece, at the worn piece's level, would beat the worn one most, and
// the chain of rows to make and evolve on the way (all seen in their
// materials, so that the menus offer every step).
struct Project {
    std::vector<const EquipmentParamData*> chain;
};
bool FindProject(Global& g, EquipPartId::ID part, Project& out) {
    WornPiece worn;
    if (!FindWornPiece(g, part, worn) || worn.dataValue <= 0) return false;
    const int level = std::max(1, EquipmentSaveData::DataValue2Level(worn.dataValue));
    // Worth the detour only when clearly better.
    int best = worn.score + std::max(1, worn.score / 10);
    bool found = false;
    for (const EquipmentParamData* row : EquipmentCraftUtil::GetProducibleRows(part)) {
        if (row->GetFromEquipmentId() == 0) continue;
        int score = AutoOutfitter::CalcPieceScore(part, EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), level, 0));
        if (score <= best) continue;
        std::vector<const EquipmentParamData*> chain = ChainTo(part, row);
        if (chain.empty()) continue;
        bool seen = true;
        for (const EquipmentParamData* step : chain) seen = seen && EquipmentCraftUtil::IsReferenceableEquipment(*step);
        if (!seen) continue;
        best = score;
        out.chain = std::move(chain);
        found = true;
    }
    return found;
}

// Where in the box the project stands: the position of the owned piece
// farthest along its chain (its index in `step`), or -1.
int FindProjectPiece(Global& g, EquipPartId::ID part, const Project& pr, int& step) {
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    int pos = -1;
    step = -1;
    for (int i = 1; box && i < box->CountDataNum(); ++i) {
        const int id = EquipmentSaveData::DataValue2Id(box->GetDataValue(i));
        for (int k = static_cast<int>(pr.chain.size()) - 1; k > step; --k)
            if (pr.chain[static_cast<size_t>(k)]->GetEquipmentId() == id) {
                step = k;
                pos = i;
                break;
            }
    }
    return pos;
}

// The next step of a part's project. A piece keeps its level when it
// evolves, and each level-up pays its row's whole recipe again, so a cheap
// early piece of the chain is levelled up towards the worn piece's level
// before it evolves: the rarer materials of the later rows are then paid
// once, not once a level. When its level-up waits for materials, it evolves
// already if the chain's last piece at its level would beat the worn one.
// `pos` is the project's piece in the box (-1: make the first one), `row`
// the row whose price and recipe the step pays and `target` the data value
// it gives (0 for a new piece); false when the project has no step left.
struct ProjectStep {
    int pos = -1;
    const EquipmentParamData* row = nullptr;
    int target = 0;
    int price = 0;
};
bool NextProjectStep(Global& g, EquipPartId::ID part, const Project& pr, ProjectStep& out) {
    int step = -1;
    out.pos = FindProjectPiece(g, part, pr, step);
    if (out.pos < 0) {
        out.row = pr.chain.front();
        out.target = 0;
        out.price = out.row->GetPrice();
        return true;
    }
    const int owned = g.GetEquipmentSD(part)->GetDataValue(out.pos);
    const int level = EquipmentSaveData::DataValue2Level(owned);
    const int cap = g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
    const int levelUp = EquipmentCraftUtil::CalcLevelUpTarget(owned);
    const bool last = step + 1 >= static_cast<int>(pr.chain.size());
    WornPiece worn;
    FindWornPiece(g, part, worn);
    const int goal = std::max(1, EquipmentSaveData::DataValue2Level(worn.dataValue));
    const bool canLevel =
        levelUp != owned && EquipmentSaveData::DataValue2Level(levelUp) <= cap && (last || level < goal);
    const bool canEvolve =
        !last && (level >= goal || AutoOutfitter::CalcPieceScore(part, EquipmentSaveData::CreateDataValue(
                                                                           pr.chain.back()->GetEquipmentId(), level, 0)) >
                                       worn.score);
    const EquipmentParamData* here = pr.chain[static_cast<size_t>(step)];
    if (canLevel &&
        (!canEvolve || EquipmentCraftUtil::CheckRecipe(*here, EquipmentCraftUtil::CalcUpgradePrice(owned, part, levelUp)))) {
        out.row = here;
        out.target = levelUp;
    } else if (canEvolve) {
        out.row = pr.chain[static_cast<size_t>(step) + 1];
        out.target = EquipmentSaveData::CreateDataValue(out.row->GetEquipmentId(), level, 1);
    } else {
        return false;
    }
    out.price = EquipmentCraftUtil::CalcUpgradePrice(owned, part, out.target);
    return true;
}

// One step of a part's project (above); wears its piece once it beats the
// worn one. False when nothing could be done; else the step in `out`.
bool AdvanceProject(Global& g, EquipPartId::ID part, const Project& pr, AutoOutfitter::Step& out) {
    ProjectStep next;
    if (!NextProjectStep(g, part, pr, next) || !EquipmentCraftUtil::CheckRecipe(*next.row, next.price)) return false;
    int pos = next.pos;
    bool done = false;
    if (pos < 0) {
        if (!MakeRoom(g, part)) return false;
        int newPos = -1;
        done = EquipmentCraftUtil::CreateEquipment(part, next.row->GetEquipmentId(), false, &newPos) ==
               EquipmentCraftUtil::DONE;
        pos = newPos;
        out = {part, AutoOutfitter::CREATE, 0, next.price, false};
    } else {
        done = EquipmentCraftUtil::UpgradeEquipment(part, pos, next.target, false) == EquipmentCraftUtil::DONE;
        out = {part, AutoOutfitter::UPGRADE, 0, next.price, false};
    }
    if (!done || pos < 1) return done;
    out.mDataValue = g.GetEquipmentSD(part)->GetDataValue(pos);
    WornPiece worn;
    FindWornPiece(g, part, worn);
    if (AutoOutfitter::CalcPieceScore(part, g.GetEquipmentSD(part)->GetDataValue(pos)) > worn.score) {
        EquipmentSetUtil::EquipPiece(part, pos);
        out.mWorn = true;
        if (worn.position >= 1 && !WornByAnySet(g, part, worn.position))
            EquipmentSetUtil::SellEquipment(part, worn.position);
    }
    return true;
}

void Consider(Candidate& best, const Candidate& c) {
    if (c.ratio > best.ratio) best = c;
}
} // namespace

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

bool AutoOutfitter::IsStandingShooter(int weaponId) {
    const WeaponParamData& w = WeaponParamMaster::GetParam(weaponId);
    const AttackActionId::ID a = w.GetActionId(AttackDirId::SIDE, false);
    if (a != AttackActionId::SHOOT_BULLET_SWING && a != AttackActionId::SHOOT_BULLET_THRUST) return false;
    // The recoil of such a shot: option digits 5 and 4, 50 for none.
    return w.GetActionOption(AttackDirId::SIDE, false) / 10000 % 100 == 50;
}

int AutoOutfitter::CalcPieceScore(EquipPartId::ID part, int dataValue) {
    if (dataValue <= 0) return 0;
    EquipmentStatusData st;
    st.InitEquipmentStatusData(part, dataValue);
    return st.CalcAttackPower() * 2 + st.CalcHpPower();
}

std::vector<AutoOutfitter::Step> AutoOutfitter::Outfit(int maxSteps) {
    std::vector<Step> steps;
    Global& g = Global::Instance();
    for (int n = 0; n < maxSteps; ++n) {
        const long long coins = g.GetMaterialSD().GetCoinNum();
        const int cap = g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
        const ExtensionParamData& capExt = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND);
        Candidate best;
        const std::set<MaterialId::ID> reserved = WeaponReserve(g, coins, cap);
        for (EquipPartId::ID part : kParts) {
            WornPiece wornPiece;
            if (!FindWornPiece(g, part, wornPiece)) continue;
            // Another part keeps off what the weapon is waiting for.
            auto keepsOff = [&](const EquipmentParamData& row) {
                return part == EquipPartId::WEAPON || !UsesAny(row, reserved);
            };
            const int pos = wornPiece.position, worn = wornPiece.dataValue, wornScore = wornPiece.heroScore;
            // A new piece.
            for (const EquipmentParamData* row : BetterNewPieces(part, wornScore)) {
                if (!EquipmentCraftUtil::CheckRecipe(*row, row->GetPrice()) || !keepsOff(*row)) continue;
                int gain = HeroScoreWith(g, part, EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), 1, 0)) -
                           wornScore;
                Candidate c;
                c.part = part;
                c.kind = CREATE;
                c.id = row->GetEquipmentId();
                c.price = row->GetPrice();
                c.ratio = gain / static_cast<double>(c.price + 10);
                Consider(best, c);
            }
            // A level-up or an evolution of the worn piece. A piece keeps
            // its level when it evolves, and every later level-up pays the
            // new row's recipe: while the worn piece can still level up
            // with what is in hand, it does so before it evolves.
            if (pos < 1 || worn <= 0) continue;
            std::vector<Candidate> upgrades;
            bool levelsUp = false;
            for (const auto& offer : EquipmentCraftUtil::CreateUpgradeList(part, pos, true)) {
                if (!offer.mRevealed || offer.mDataValue == worn) continue;
                const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(part, offer.mDataValue);
                int price = EquipmentCraftUtil::CalcUpgradePrice(worn, part, offer.mDataValue);
                if (!EquipmentCraftUtil::CheckRecipe(row, price) || !keepsOff(row)) continue;
                int gain = HeroScoreWith(g, part, offer.mDataValue) - wornScore;
                if (gain <= 0 || !KeepsAttack(g, part, offer.mDataValue)) continue;
                Candidate c;
                c.part = part;
                c.kind = UPGRADE;
                c.target = offer.mDataValue;
                c.price = price;
                if (EquipmentSaveData::DataValue2Level(offer.mDataValue) > cap) {
                    if (cap >= capExt.mMaxLevel) continue;
                    c.needsLevelExtension = true;
                    c.price += capExt.CalcExtendPrice(cap + 1);
                    if (c.price > coins) continue;
                }
                c.ratio = gain / static_cast<double>(c.price + 10);
                upgrades.push_back(c);
                levelsUp = levelsUp || EquipmentSaveData::DataValue2Id(c.target) == EquipmentSaveData::DataValue2Id(worn);
            }
            for (const Candidate& c : upgrades)
                if (!levelsUp || EquipmentSaveData::DataValue2Id(c.target) == EquipmentSaveData::DataValue2Id(worn))
                    Consider(best, c);
        }
        if (best.ratio <= 0.0) break;
        Step step{best.part, best.kind, 0, best.price};
        if (best.kind == CREATE) {
            // Pieces on the way to a better one stay.
            std::vector<int> keep;
            Project pr;
            if (FindProject(g, best.part, pr))
                for (const EquipmentParamData* row : pr.chain) keep.push_back(row->GetEquipmentId());
            if (!MakeRoom(g, best.part, keep)) break;
            int oldPos = g.GetPlayerSD().GetIndexAtCurrentEquipSet(best.part);
            int newPos = -1;
            if (EquipmentCraftUtil::CreateEquipment(best.part, best.id, true, &newPos) != EquipmentCraftUtil::DONE) break;
            step.mDataValue = g.GetEquipmentSD(best.part)->GetDataValue(newPos);
            // The replaced piece goes back for coins.
            if (oldPos >= 1 && !WornByAnySet(g, best.part, oldPos)) EquipmentSetUtil::SellEquipment(best.part, oldPos);
        } else {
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
    // Nothing more to gain on the worn pieces: work towards better pieces
    // that only evolve from others.
    for (EquipPartId::ID part : kParts) {
        Project pr;
        if (!FindProject(g, part, pr)) continue;
        Step step{};
        for (int n = 0; n < maxSteps && AdvanceProject(g, part, pr, step); ++n) {
            steps.push_back(step);
            // Once worn it is the worn piece, which the next call levels up.
            Project next;
            if (!FindProject(g, part, next) || next.chain.back() != pr.chain.back()) break;
        }
    }
    g.SaveAllSD();
    return steps;
}

std::map<MaterialId::ID, int> AutoOutfitter::CollectWantedMaterials(EquipPartId::ID only) {
    std::map<MaterialId::ID, int> wanted;
    Global& g = Global::Instance();
    const long long coins = g.GetMaterialSD().GetCoinNum();
    for (EquipPartId::ID part : kParts) {
        if (only != EquipPartId::ZERO && part != only) continue;
        WornPiece wornPiece;
        if (!FindWornPiece(g, part, wornPiece)) continue;
        const int pos = wornPiece.position, worn = wornPiece.dataValue, wornScore = wornPiece.heroScore;
        for (const EquipmentParamData* row : BetterNewPieces(part, wornScore))
            if (row->GetPrice() <= coins) AddMissing(g, *row, wanted);
        if (pos >= 1 && worn > 0)
            for (const auto& offer : EquipmentCraftUtil::CreateUpgradeList(part, pos, true)) {
                if (!offer.mRevealed || offer.mDataValue == worn) continue;
                if (EquipmentCraftUtil::CalcUpgradePrice(worn, part, offer.mDataValue) > coins) continue;
                if (HeroScoreWith(g, part, offer.mDataValue) <= wornScore) continue;
                AddMissing(g, EquipmentSaveData::DataValue2Param(part, offer.mDataValue), wanted);
            }
        // The next step of the part's project.
        Project pr;
        ProjectStep next;
        if (!FindProject(g, part, pr) || !NextProjectStep(g, part, pr, next)) continue;
        if (next.price <= coins) AddMissing(g, *next.row, wanted);
    }
    return wanted;
}
