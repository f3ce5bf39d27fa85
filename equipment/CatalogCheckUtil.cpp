// SPDX-License-Identifier: MIT
#include "equipment/CatalogCheckUtil.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/MaterialParamMaster.h"
#include "equipment/RingParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/FieldId.h"
#include "ids/MissionId.h"
#include "ids/WeaponTypeId.h"
#include "bestiary/MonsterParamMaster.h"
#include "bestiary/MonsterStatusData.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"

namespace {

// The hits the career check allows: an ordinary monster must fall within
// ORDINARY_HITS hits, a boss within BOSS_HITS, and the hero must take at least
// SURVIVE_HITS hits of the hardest hitter of the stage.
constexpr int ORDINARY_HITS = 5;
// A boss that needs exactly 30 hits still passes; 31 is a failure.
constexpr int BOSS_HITS = 30;
// Compared with gear HP divided by the hardest damage and rounded down, so 89 HP against 30 damage
// counts as 2 hits and fails.
constexpr int SURVIVE_HITS = 3;
// Bosses above this level are set pieces to run from (the temple's giant mushroom).
constexpr int BEATABLE_BOSS_LEVEL = 100;
// A recipe material first yielded at rank 4 or later is reported as a failure, even though
// CalcCraftableRank would still give the piece a rank.
constexpr int LAST_STAR_RANK = 3;

struct Placed {
    MonsterId::ID id;
    int level;
    bool boss;
};

// Every monster a stage can put on the field: the boss, the fixed entries
// (weight 0, started as bosses) and the drawn entries.
std::vector<Placed> StageMonsters(const StageParamData& s) {
    std::vector<Placed> out;
    // An id at or below ZERO means the stage has no boss; its level is then left unread.
    if (s.GetBossId() > MonsterId::ZERO) out.push_back({s.GetBossId(), s.GetBossLevel(), true});
    for (int i = 0; i < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++i) {
        if (s.GetZakoId(i) <= MonsterId::ZERO) continue;
        // A weight of 0 marks the entry as a boss, which later gives it the boss hit limit, the
        // boss form of its status and a ring drop.
        out.push_back({s.GetZakoId(i), s.GetZakoLevel(i), s.GetZakoEncountRatio(i) == 0});
    }
    return out;
}

// Level 1 gives 1.0 and each further level adds 0.2, so level 5 gives 1.8 and level 20 gives 4.8.
// A level below 1 gives 0 and wipes out the value.
float LevelFactor(int level) { return level >= 1 ? level * 0.2f + 0.8f : 0.0f; }
// Adding 0.5 before the cast rounds to the nearest whole number for values that are not negative:
// 7 at level 2 is 8.4, then 8.9, cut to 8.
int Scaled(int value, int level) { return static_cast<int>(LevelFactor(level) * static_cast<float>(value) + 0.5f); }

using Visit = std::function<void(EquipPartId::ID, int, const EquipmentParamData&, int)>;

// Every equipment row with its part, key and position in the part's catalog.
void ForEachEquipment(const Visit& visit) {
    // The position restarts at 0 for each part because callers compare it with Unproducible(part),
    // which counts rows from the start of that part's own catalog.
    int i = 0;
    for (const auto& e : WeaponParamMaster::GetParamMap()) visit(EquipPartId::WEAPON, e.first, e.second, i++);
    i = 0;
    for (const auto& e : ShieldParamMaster::GetParamMap()) visit(EquipPartId::SHIELD, e.first, e.second, i++);
    i = 0;
    for (const auto& e : HelmetParamMaster::GetParamMap()) visit(EquipPartId::HELMET, e.first, e.second, i++);
    i = 0;
    for (const auto& e : ArmorParamMaster::GetParamMap()) visit(EquipPartId::ARMOR, e.first, e.second, i++);
    i = 0;
    for (const auto& e : BootsParamMaster::GetParamMap()) visit(EquipPartId::BOOTS, e.first, e.second, i++);
    i = 0;
    for (const auto& e : RingParamMaster::GetParamMap()) visit(EquipPartId::RING, e.first, e.second, i++);
}

// Returns null for an id without a row, where GetParam would fall back to the ZERO row. The
// upgrade checks need that difference to notice a source that does not exist.
const EquipmentParamData* FindRow(EquipPartId::ID part, int id) {
    switch (part) {
    case EquipPartId::WEAPON: return WeaponParamMaster::GetParamMap().Find(id);
    case EquipPartId::SHIELD: return ShieldParamMaster::GetParamMap().Find(id);
    case EquipPartId::HELMET: return HelmetParamMaster::GetParamMap().Find(id);
    case EquipPartId::ARMOR: return ArmorParamMaster::GetParamMap().Find(id);
    case EquipPartId::BOOTS: return BootsParamMaster::GetParamMap().Find(id);
    case EquipPartId::RING: return RingParamMaster::GetParamMap().Find(id);
    default: return nullptr;
    }
}

// The exclusive upper limit for row keys of a part. An unknown part gives 0, so any key from 0 up
// is reported as out of range.
int PartNum(EquipPartId::ID part) {
    switch (part) {
    case EquipPartId::WEAPON: return WeaponId::NUM;
    case EquipPartId::SHIELD: return ShieldId::NUM;
    case EquipPartId::HELMET: return HelmetId::NUM;
    case EquipPartId::ARMOR: return ArmorId::NUM;
    case EquipPartId::BOOTS: return BootsId::NUM;
    case EquipPartId::RING: return RingId::NUM;
    default: return 0;
    }
}

// How many rows at the head of a part's catalog cannot be made. It is compared both with catalog
// positions and, for upgrade sources, with ids, so these rows must also hold the lowest ids.
int Unproducible(EquipPartId::ID part) { return part == EquipPartId::WEAPON ? 3 : 2; }

// A piece's strength as the career check counts it: attack with the
// element part for weapons, HP for the protective parts.
int Power(const EquipmentParamData& p, int level) {
    // The cast below relies on a row with the WEAPON part being a WeaponParamData; a wrong part id
    // in a row would make it invalid.
    if (p.GetPartId() == EquipPartId::WEAPON) {
        const auto& w = static_cast<const WeaponParamData&>(p);
        // Attack and element are rounded separately before they are added, so the sum can differ
        // by one from scaling their total.
        return Scaled(w.GetAttackPower(), level) + Scaled(w.GetElementPower(), level);
    }
    return Scaled(p.GetHpPower(), level);
}

std::string Name(const EquipmentParamData& p) { return p.mNameEng; }

std::string StageName(int rank, int no) { return std::to_string(rank) + "-" + std::to_string(no); }

}  // namespace

int CatalogCheckUtil::GetAssumedGearLevel(int rank) {
    switch (rank) {
    case 1: return 5;
    case 2: return 9;
    case 3: return 15;
    default: return 20;
    }
}

std::map<int, int> CatalogCheckUtil::CalcMaterialFirstRank() {
    // A material that no stage yields gets no entry at all, so look it up with find and treat a
    // miss as not obtainable.
    std::map<int, int> first;
    auto note = [&](int material, int rank) {
        // Drops ids up to COIN, the empty id among them, and ids beyond the material set, so coins
        // never count as a recipe source.
        if (material <= MaterialId::COIN || material >= MaterialId::NUM) return;
        // Ranks are visited in rising order, so the first note for a material holds its lowest
        // rank and later ones must not overwrite it.
        if (!first.count(material)) first[material] = rank;
    };
    // Starts at rank 1; what rank 0 stages yield is left out, although CheckInvariants does
    // examine those stages.
    for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank) {
        for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
            const StageParamData& s = StageParamMaster::GetStageParam(rank, no);
            for (const Placed& m : StageMonsters(s)) {
                const MonsterParamData& row = MonsterParamMaster::GetParam(m.id);
                for (int i = 0; i < 3; ++i) {
                    const int material = row.GetDropMaterial(i);
                    // A drop whose material has a ratio below 1 does not count as a yield, even if
                    // a monster lists it.
                    if (MaterialParamMaster::GetParam(material).GetRatio() >= 1) note(material, rank);
                }
                if (m.boss) note(MaterialId::RING, rank);  // bosses may drop a ring
            }
            for (int i = 0; i < 3; ++i) {
                // Rewards count from the first rank that offers them, whatever the mission asks
                // for; slots without a mission are passed over.
                if (s.GetMissionId(i) != MissionId::ZERO) note(s.GetMissionRewardId(i), rank);
            }
        }
    }
    return first;
}

// Takes the highest rank among the recipe's materials and its whole chain of source pieces. With
// materials first found at ranks 1 and 2 and a source craftable at rank 3, the answer is 3; a
// piece with no needs gives 1.
int CatalogCheckUtil::CalcCraftableRank(const EquipmentParamData& param, const std::map<int, int>& firstRank) {
    int rank = 1;
    for (int slot = 0; slot < 3; ++slot) {
        const int material = param.GetNeedMaterialId(slot);
        if (material == MaterialId::ZERO) continue;
        const auto it = firstRank.find(material);
        // One material without a source is enough to make the piece impossible, so the search
        // stops here with 0.
        if (it == firstRank.end()) return 0;
        rank = std::max(rank, it->second);
    }
    const int from = param.GetFromEquipmentId();
    // A row that names itself as its source is treated as having none; without the second test it
    // would recurse into itself without end.
    if (from > 0 && from != param.GetEquipmentId()) {
        const EquipmentParamData* source = FindRow(param.GetPartId(), from);
        if (source == nullptr) return 0;
        const int sourceRank = CalcCraftableRank(*source, firstRank);
        // The 0 has to be passed on by hand, because max(1, 0) would turn an impossible source
        // into a craftable one.
        if (sourceRank == 0) return 0;
        rank = std::max(rank, sourceRank);
    }
    return rank;
}

CatalogCheckUtil::Result CatalogCheckUtil::CheckInvariants(bool report) {
    Result result;
    // Failures are gathered and the pass goes on, so one run shows all the problems it meets. The
    // checks run whether or not a report is wanted; only the report lines depend on the flag.
    auto fail = [&](const std::string& text) { result.mFailures.push_back(text); };
    auto line = [&](const std::string& text) {
        if (report) result.mLines.push_back(text);
    };

    // --- identifiers within their sets, keys matching rows ---
    for (const auto& e : MonsterParamMaster::GetParamMap()) {
        if (!e.second.CheckMonsterId(e.first) || e.first >= MonsterId::NUM) fail("monster row key " + std::to_string(e.first));
        for (int i = 0; i < 3; ++i) {
            // Each of the three drop slots must name a material with a row, so an id without one
            // is reported here, before CalcMaterialFirstRank reads the drops.
            if (!MaterialParamMaster::GetParamMap().ContainsKey(e.second.GetDropMaterial(i))) {
                fail("monster " + e.second.mNameEng + " drops an unknown material");
            }
        }
    }
    // The loop above sees just the rows that exist, so a missing monster shows up only by
    // comparing the count with the size of the id set.
    if (MonsterParamMaster::GetParamMap().Count() != MonsterId::NUM) fail("monster catalog lacks kinds");
    for (const auto& e : MaterialParamMaster::GetParamMap()) {
        if (e.second.GetMaterialId() != e.first || e.first >= MaterialId::NUM) fail("material row key " + std::to_string(e.first));
    }
    for (const auto& e : FieldParamMaster::GetParamMap()) {
        if (e.first >= FieldId::NUM) fail("field row key " + std::to_string(e.first));
    }
    ForEachEquipment([&](EquipPartId::ID part, int key, const EquipmentParamData& p, int) {
        // Tests the row's own part and id against the catalog and key it was stored under, since
        // FindRow and the casts to weapon rows trust both.
        if (p.GetPartId() != part || p.GetEquipmentId() != key || key >= PartNum(part)) {
            fail(EquipPartId::GetName(part, true) + " row key " + std::to_string(key));
        }
        for (int slot = 0; slot < 3; ++slot) {
            if (p.GetSkillId(slot) == SkillId::ZERO && p.GetSkillPoint(slot) > 0) fail(Name(p) + ": points without a skill");
            const int material = p.GetNeedMaterialId(slot);
            if (material != MaterialId::ZERO && p.GetNeedMaterialNum(slot) <= 0) fail(Name(p) + ": a recipe slot without an amount");
            // CalcMaterialFirstRank skips ids up to COIN, so a recipe naming one would count as
            // impossible to make. Coins are charged through the price instead.
            if (material != MaterialId::ZERO && material <= MaterialId::COIN) fail(Name(p) + ": a recipe names coins or gems");
        }
        if (part == EquipPartId::WEAPON) {
            const auto& w = static_cast<const WeaponParamData&>(p);
            // The row with key 0 may go without a weapon type; every later weapon needs one.
            if (key > 0 && (w.GetWeaponTypeId() <= WeaponTypeId::ZERO || w.GetWeaponTypeId() >= WeaponTypeId::NUM)) {
                fail(Name(p) + ": no weapon type");
            }
            if (w.GetElementId() >= ElementId::NUM) fail(Name(p) + ": element out of range");
            // Looks at every direction both on the ground and in the air, which needs the
            // direction ids from TOP to BOTTOM to follow one another without gaps.
            for (int dir = AttackDirId::TOP; dir <= AttackDirId::BOTTOM; ++dir) {
                for (bool air : {false, true}) {
                    if (w.GetActionId(dir, air) >= AttackActionId::NUM) fail(Name(p) + ": action out of range");
                }
            }
        }
    });

    // --- pictures: distinct within each sheet (outline and fill share the sheet) ---
    {
        // Part, then picture number, then the name of the piece that last used it. Each part has
        // its own sheet, so equal numbers on different parts do not clash.
        std::map<int, std::map<int, std::string>> sheets;
        ForEachEquipment([&](EquipPartId::ID part, int key, const EquipmentParamData& p, int position) {
            // Rings and the rows that cannot be made are left out, so they may repeat a picture.
            if (part == EquipPartId::RING || position < Unproducible(part)) return;
            auto& sheet = sheets[part];
            for (int pic : {p.GetPicNo(), p.GetFrameNo()}) {
                if (pic == 1 && part != EquipPartId::WEAPON && pic == p.GetFrameNo()) continue;  // the shared outline
                const auto it = sheet.find(pic);
                // Comparing names lets one piece use the same number for both its picture and its
                // frame; a clash needs two different names.
                if (it != sheet.end() && it->second != Name(p)) fail("picture " + std::to_string(pic) + " of " + Name(p) + " is also " + it->second);
                sheet[pic] = Name(p);
            }
        });
    }

    // --- stages: monsters, fields, music, missions and rewards ---
    for (int rank = 0; rank <= StageParamMaster::CountRankNum(); ++rank) {
        // This pass takes in rank 0 as well, unlike the yield and career passes, which begin at 1.
        for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
            const StageParamData& s = StageParamMaster::GetStageParam(rank, no);
            const std::string name = StageName(rank, no);
            if (s.GetFieldId() <= FieldId::ZERO || s.GetFieldId() >= FieldId::NUM) fail(name + ": field out of range");
            const int bgm = s.GetStageBgm();
            // SE_ZERO is accepted beside the run of tunes from BGM_TOWN to BGM_WAR_CAVE, which
            // relies on the order of the sound ids. A new tune outside that run has to be named
            // here or its stage fails.
            const bool music = bgm == SoundId::SE_ZERO || (bgm >= SoundId::BGM_TOWN && bgm <= SoundId::BGM_WAR_CAVE) ||
                               bgm == SoundId::BGM_GHOST_NEST || bgm == SoundId::BGM_DARK_FOREST;
            if (!music) fail(name + ": music is not a background tune");
            if (s.GetStageSize() < 1) fail(name + ": no field length");
            if (s.GetMonsterNumMin() > s.GetMonsterNumMax()) fail(name + ": fewest monsters above most");
            std::set<int> kinds;
            for (const Placed& m : StageMonsters(s)) {
                if (m.id >= MonsterId::NUM || !MonsterParamMaster::GetParamMap().ContainsKey(m.id)) fail(name + ": unknown monster");
                if (m.level < 1) fail(name + ": monster level below 1");
                // Kept for the mission check below, which asks whether the target monster appears
                // on this stage.
                kinds.insert(m.id);
            }
            for (int i = 0; i < 3; ++i) {
                const MissionId::ID mission = s.GetMissionId(i);
                const int arg1 = s.GetMissionArg1(i);
                if (mission == MissionId::ZERO) continue;
                const MissionArgTypeId::ID type = MissionId::GetMissionArgTypeId(mission);
                // Only KILL_MNS missions must name a monster of the stage; other missions with a
                // monster argument are not held to it.
                if (type == MissionArgTypeId::MONSTER_ID && !kinds.count(arg1) && mission == MissionId::KILL_MNS) {
                    fail(name + ": mission names a monster the stage never shows");
                }
                if (type == MissionArgTypeId::WEAPON_TYPE_ID && (arg1 <= WeaponTypeId::ZERO || arg1 >= WeaponTypeId::NUM)) {
                    fail(name + ": mission names no weapon kind");
                }
                if (type == MissionArgTypeId::MATERIAL_ID && !MaterialParamMaster::GetParamMap().ContainsKey(arg1)) {
                    fail(name + ": mission names no material");
                }
                const int reward = s.GetMissionRewardId(i);
                // A mission must pay with a material above G_COIN, in an amount of at least 1.
                // Slots without a mission were passed over above.
                if (reward <= MaterialId::G_COIN || s.GetMissionRewardNum(i) <= 0) fail(name + ": mission without a reward");
            }
        }
    }

    // --- recipes against what the stages yield; upgrade sources; stronger upgrades ---
    const std::map<int, int> firstRank = CalcMaterialFirstRank();
    // Key 0 holds the pieces that cannot be made at all, because that is what CalcCraftableRank
    // returns for them; the end of the report lists them separately.
    std::map<int, std::vector<std::string>> craftableAt;  // rank -> pieces first craftable there
    ForEachEquipment([&](EquipPartId::ID part, int key, const EquipmentParamData& p, int position) {
        if (position < Unproducible(part)) return;
        for (int slot = 0; slot < 3; ++slot) {
            const int material = p.GetNeedMaterialId(slot);
            if (material == MaterialId::ZERO) continue;
            const auto it = firstRank.find(material);
            // Stricter than CalcCraftableRank: a material first found at rank 4 gives the piece
            // rank 4 there but is a failure here.
            if (it == firstRank.end() || it->second > LAST_STAR_RANK) {
                fail(Name(p) + ": " + MaterialParamMaster::GetParam(material).mNameEng + " is yielded by no stage of ranks 1 to 3");
            }
        }
        const int from = p.GetFromEquipmentId();
        if (from != 0) {
            const EquipmentParamData* source = FindRow(part, from);
            // The null test comes first because the strength comparison below reads the source.
            // The arrow is ruled out by name since its id is not covered by the count of rows that
            // cannot be made.
            const bool producible = source != nullptr && from >= Unproducible(part) &&
                                    !(part == EquipPartId::WEAPON && from == WeaponId::ARROW);
            if (!producible) {
                fail(Name(p) + ": upgraded from a piece that cannot be made");
            } else if (part != EquipPartId::RING && Power(*source, 1) >= Power(p, 1)) {
                // Both pieces are compared at level 1 and equal strength also fails. Rings are
                // exempt, as Power would judge them by HP while the report shows their capability.
                fail(Name(p) + ": not stronger than " + Name(*source));
            }
        }
        const int rank = CalcCraftableRank(p, firstRank);
        if (rank == 0) fail(Name(p) + ": cannot be made");
        std::ostringstream text;
        text << EquipPartId::GetName(part, true) << " " << Name(p) << " ("
             << (part == EquipPartId::WEAPON ? "atk " : part == EquipPartId::RING ? "cap " : "hp ")
             << (part == EquipPartId::RING ? p.GetRingCapability() : Power(p, 1)) << ")";
        craftableAt[rank].push_back(text.str());
    });

    // --- the career: what each rank's gear must beat ---
    struct Gear {
        // Stays 0 when no weapon is found, which makes checkStage count 999 hits and fail every
        // monster it tests.
        int attack = 0;
        int hp = 0;
        std::string names;
    };
    // Picks the strongest piece of each part that can be made by maxRank, all at one level, then
    // adds the HP of the protective parts. Rings add nothing.
    auto bestGear = [&](int maxRank, int level) {
        Gear gear;
        std::map<int, std::pair<int, std::string>> best;  // part -> power, name
        ForEachEquipment([&](EquipPartId::ID part, int, const EquipmentParamData& p, int position) {
            if (part == EquipPartId::RING) return;
            const bool bare = position < Unproducible(part);
            // The rows that cannot be made count as rank 1 here, so each part still has something
            // to wear when no recipe is within reach.
            const int rank = bare ? 1 : CalcCraftableRank(p, firstRank);
            if (rank == 0 || rank > maxRank) return;
            const int power = Power(p, level);
            // The strict comparison keeps the earlier row when two pieces are equally strong, so
            // the name in the report follows catalog order.
            if (!best.count(part) || best[part].first < power) best[part] = {power, Name(p)};
        });
        for (const auto& [part, pick] : best) {
            if (part == EquipPartId::WEAPON) gear.attack = pick.first;
            else gear.hp += pick.first;
            gear.names += (gear.names.empty() ? "" : ", ") + pick.second;
        }
        return gear;
    };
    auto checkStage = [&](int rank, int no, const Gear& gear, const std::string& label) {
        const StageParamData& s = StageParamMaster::GetStageParam(rank, no);
        int hardest = 0;
        for (const Placed& m : StageMonsters(s)) {
            MonsterStatusData st;
            st.InitMonsterStatusData(m.id, m.level, m.boss);
            // Skipped before its damage is noted, so such a boss affects neither the hit limit nor
            // the survival check. A boss at exactly level 100 is still tested.
            if (m.boss && m.level > BEATABLE_BOSS_LEVEL) continue;
            hardest = std::max(hardest, st.mDamagePower);
            // Rounds up, as a part-used hit is still a hit: 101 HP against 25 attack is 125 / 25 =
            // 5, while 100 HP gives 124 / 25 = 4.
            const int hits = gear.attack > 0 ? (st.mMaxHp + gear.attack - 1) / gear.attack : 999;
            const int allowed = m.boss ? BOSS_HITS : ORDINARY_HITS;
            if (hits > allowed) {
                fail(StageName(rank, no) + " with " + label + ": " + MonsterParamMaster::GetParam(m.id).mNameEng + " Lv" +
                     std::to_string(m.level) + " takes " + std::to_string(hits) + " hits");
            }
        }
        // Rounds down to whole hits: 100 HP against 30 damage gives 3 and passes. With no damage
        // to face, 999 stands in and also avoids dividing by zero.
        const int survive = hardest > 0 ? gear.hp / hardest : 999;
        if (survive < SURVIVE_HITS) {
            fail(StageName(rank, no) + " with " + label + ": the hero falls after " + std::to_string(survive) + " hits");
        }
    };

    // The starting set at level 1 on the first stage.
    {
        Gear start;
        // At level 1 the factor is 1.0, so these are the catalog values themselves.
        start.attack = Power(WeaponParamMaster::GetParam(WeaponId::WOODSWORD), 1);
        start.hp = Power(ShieldParamMaster::GetParam(ShieldId::HAND), 1) + Power(HelmetParamMaster::GetParam(HelmetId::FACE), 1) +
                   Power(ArmorParamMaster::GetParam(ArmorId::CLOTHES), 1) + Power(BootsParamMaster::GetParam(BootsId::CLOTHSHOES), 1);
        checkStage(1, 1, start, "the starting set");
        line("Starting set at Lv1: attack " + std::to_string(start.attack) + ", HP " + std::to_string(start.hp));
    }

    for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank) {
        const int level = GetAssumedGearLevel(rank);
        // Rank 1 is fought with what rank 1 itself yields; every later rank with what came before.
        const int gearRank = std::max(1, rank - 1);
        // The level follows the rank being fought while the recipes follow the rank before it:
        // rank 3 is tested with rank 2 pieces at level 15, and ranks 1 and 2 both use rank 1
        // pieces.
        const Gear gear = bestGear(gearRank, level);
        const std::string label = "rank-" + std::to_string(gearRank) + " gear at Lv" + std::to_string(level);
        line("");
        line("== Rank " + std::to_string(rank) + " ==");
        line("Gear assumed: " + label + ": attack " + std::to_string(gear.attack) + ", HP " + std::to_string(gear.hp) +
             " (" + gear.names + ")");
        for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
            const StageParamData& s = StageParamMaster::GetStageParam(rank, no);
            std::ostringstream text;
            text << StageName(rank, no) << " " << s.GetTitle(true) << ":";
            for (const Placed& m : StageMonsters(s)) {
                MonsterStatusData st;
                // Built with the same id, level and boss flag as in checkStage, so the printed HP
                // and attack are the ones that were judged.
                st.InitMonsterStatusData(m.id, m.level, m.boss);
                text << " " << MonsterParamMaster::GetParam(m.id).mNameEng << " Lv" << m.level << (m.boss ? " boss" : "")
                     << " (HP " << st.mMaxHp << ", atk " << st.mDamagePower << ")";
            }
            line(text.str());
            // The last stage of rank 4 and everything from rank 5 on are printed without being
            // tested, so they cannot cause a career failure.
            if (rank <= 4 && !(rank == 4 && no == StageParamMaster::CountStageNum(4))) checkStage(rank, no, gear, label);
        }
        std::ostringstream drops;
        drops << "First yielded here:";
        for (const auto& [material, r] : firstRank) {
            if (r == rank) drops << " " << MaterialParamMaster::GetParam(material).mNameEng;
        }
        line(drops.str());
        line("Gear first craftable from ranks up to " + std::to_string(rank) + ":");
        // Lists pieces whose rank is exactly this one; earlier pieces stand under their own rank.
        // Indexing the map gives an empty list when there are none.
        for (const std::string& piece : craftableAt[rank]) line("  " + piece);
    }
    if (!craftableAt[0].empty()) {
        line("Never craftable:");
        for (const std::string& piece : craftableAt[0]) line("  " + piece);
    }
    return result;
}

std::vector<std::string> CatalogCheckUtil::CreatePictureTable() {
    std::vector<std::string> lines;
    // The result is a Markdown table, so each line pushed below must keep these five columns in
    // this order.
    lines.push_back("| Sheet | Row | Identifier | Picture | Frame |");
    lines.push_back("|---|---|---|---|---|");
    // Takes in rings and the rows that cannot be made too, which the distinct picture check leaves
    // out.
    ForEachEquipment([&](EquipPartId::ID part, int key, const EquipmentParamData& p, int) {
        lines.push_back("| " + EquipPartId::GetName(part, true) + " | " + Name(p) + " | " + std::to_string(key) + " | " +
                        std::to_string(p.GetPicNo()) + " | " + std::to_string(p.GetFrameNo()) + " |");
    });
    for (const auto& e : MaterialParamMaster::GetParamMap()) {
        // Materials have no frame number, so a dash fills the last column.
        lines.push_back("| Material | " + e.second.mNameEng + " | " + std::to_string(e.first) + " | " +
                        std::to_string(e.second.GetPicNo()) + " | - |");
    }
    return lines;
}
