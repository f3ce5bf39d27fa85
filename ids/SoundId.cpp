// SPDX-License-Identifier: MIT
#include "ids/SoundId.h"

#include <array>

namespace {
// File names of the sounds, by id - 1.
constexpr std::array<const char*, 48> kSoundPaths = {
    "Sounds/se_ok",
    "Sounds/se_ng",
    "Sounds/se_cancel",
    "Sounds/se_kati",
    "Sounds/se_create",
    "Sounds/se_reward",
    "Sounds/se_damage",
    "Sounds/se_death",
    "Sounds/se_equip",
    "Sounds/se_move",
    "Sounds/se_voice",
    "Sounds/se_star",
    "Sounds/se_swing",
    "Sounds/se_slash",
    "Sounds/se_blow",
    "Sounds/se_arrow",
    "Sounds/se_explosion",
    "Sounds/se_fire",
    "Sounds/se_miss",
    "Sounds/se_get_coin",
    "Sounds/se_get_item",
    "Sounds/se_get_recovery",
    "Sounds/se_encount",
    "Sounds/jingle_gameover",
    "Sounds/jingle_quest_finish",
    "Sounds/bgm_town",
    "Sounds/bgm_result",
    "Sounds/bgm_leisurely_plain",
    "Sounds/bgm_many_heaven",
    "Sounds/bgm_war_cave",
    "Sounds/se_blast",
    "Sounds/se_bound",
    "Sounds/se_ice",
    "Sounds/se_pan",
    "Sounds/se_unyon",
    "Sounds/se_poi",
    "Sounds/se_gashan",
    "Sounds/se_throw",
    "Sounds/se_zaku",
    "Sounds/se_hyunhyun",
    "Sounds/se_beam",
    "Sounds/se_stun",
    "Sounds/se_doron",
    "Sounds/se_fuon",
    "Sounds/se_tyun",
    "Sounds/bgm_ghost_nest",
    "Sounds/bgm_dark_forest",
    "Sounds/se_sale",
};
} // namespace

// Ids start at 1 and the table at 0, so SE_OK (1) reads entry 0 and SE_SALE (48) reads entry 47.
// The table must keep the order of the enum.
std::string SoundId::GetResourcePath(int id) {
    // The limit follows the table's declared size, not NUM. Dropping a path without lowering that
    // size would still compile, but would leave a null last entry, which must not be turned into a
    // std::string. SE_ZERO, negative ids and ids from 49 up end here.
    if (id < 1 || id > static_cast<int>(kSoundPaths.size())) return "";
    return kSoundPaths[static_cast<size_t>(id - 1)];
}
