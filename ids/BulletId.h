// SPDX-License-Identifier: MIT
#pragma once

// Bullet kinds, for both sides.
// Stored in save files and tables as the integer value, so the order is fixed.
struct BulletId {
    // No entry sets its own value, so each one depends on how many stand before it. Adding a kind
    // before SEED, for example, would move SEED from 21 to 22 and shift all later kinds too, and
    // saved or tabled numbers would then name the wrong bullet. New kinds go directly before NUM.
    enum ID : int {
        ZERO, // 0
        ARROW, // 1
        BLAST_ARROW, // 2
        MATERIAL, // 3
        MATERIAL_EFFECT, // 4
        FIREBIT, // 5
        SHURIKEN, // 6
        BLAST_L, // 7
        FIRESHOT, // 8
        BANANA, // 9
        EXPLOSION, // 10
        PENETRATING_ARROW, // 11
        B_P_ARROW, // 12
        FIREBALL, // 13
        WATERBALL_L, // 14
        WATERBALL_M, // 15
        WATERBALL_S, // 16
        WATERBOM, // 17
        ICESHOT, // 18
        ICEBOM, // 19
        BLAST_S, // 20
        SEED, // 21
        SPROUT, // 22
        HIDESEED, // 23
        LEAFCUTTER, // 24
        STONEBOM, // 25
        STONE, // 26
        STONENEEDLE, // 27
        TORNADO, // 28
        WINDCUTTER, // 29
        ELECBEAM, // 30
        ELECBALL, // 31
        LASER, // 32
        RAY, // 33
        DARKBALL, // 34
        DARKSHOT, // 35
        BLACKHOLE, // 36
        BLASTSHOT, // 37
        SLASH_S, // 38
        SLASH_L, // 39
        BLASTBOM, // 40
        BLASTER, // 41
        GUN, // 42
        SINGLE_SMOKE, // 43
        SMOKE_SHOT, // 44
        STONE_BLAST, // 45
        BEAM, // 46
        MULTI_SHOT_3, // 47
        MULTI_SHOT_5, // 48
        WATER_BLAST, // 49
        NEEDLE_SHOT, // 50
        NEEDLE_SHOT_3, // 51
        NEEDLE_BLAST, // 52
        THUNDER, // 53
        THUNDER_TWIN, // 54
        THUNDER_BOLT, // 55
        BRIGHT_BLAST, // 56
        ELEC_BLAST, // 57
        // One past the last kind, so a table indexed by these values needs NUM slots, with slot 0
        // belonging to ZERO.
        NUM
    };
};

// Catches an added or removed entry, not two kinds that trade places.
static_assert(BulletId::ELEC_BLAST == 57);
static_assert(BulletId::NUM == 58);
