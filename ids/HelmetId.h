// SPDX-License-Identifier: MIT
#pragma once

// Helmets.
// Stored in save files and tables as the integer value, so the order is fixed.
struct HelmetId {
    // The position of an entry is its value, so removing or reordering one changes what existing
    // saves mean. Dropping TOWEL, 12, would turn a stored 13 from BANDANA into STONEHELM. Add new
    // helmets directly before NUM, then update the two checks below and the upper bound written as
    // a number in GetRandomHelmet.
    enum ID : int {
        ZERO, // 0
        // The bare entry: the random draw begins at 2, just after it, so neither ZERO nor FACE
        // comes out.
        FACE, // 1
        BRONZEHELM, // 2
        BUNNYBAND, // 3
        SQUAREHAT, // 4
        DRAGONHELM, // 5
        PONYTAIL, // 6
        PARTYHAT, // 7
        PRISONCAP, // 8
        BEDHAIR, // 9
        FOREHEAD, // 10
        BURNINGHEAD, // 11
        TOWEL, // 12
        BANDANA, // 13
        STONEHELM, // 14
        STRAWHAT, // 15
        HERMITHEAD, // 16
        SLIMET, // 17
        WILDHEAD, // 18
        BUGCAP, // 19
        MUSHHEAD, // 20
        GASMASK, // 21
        SKULLMASK, // 22
        TWINTAILED, // 23
        SQUIDHAT, // 24
        IRONHELM, // 25
        SAMURAIHELM, // 26
        ROBOTHEAD, // 27
        DEVILMASK, // 28
        CATEAR, // 29
        FENGSHUICAP, // 30
        DWARFHELM, // 31
        SHELLHAIR, // 32
        RIDERHELMET, // 33
        FOXFOOD, // 34
        SAINTHAT, // 35
        BIGRIBBON, // 36
        HUNTINGCAP, // 37
        CHONGMAGE, // 38
        GHOSTMASK, // 39
        ARABIANHAT, // 40
        PRIESTCROWN, // 41
        PIRATEHAT, // 42
        SILVERWIG, // 43
        ASSASSINHOOD, // 44
        CAMOHAT, // 45
        EXPLORERHAT, // 46
        MOLMET, // 47
        AFRO, // 48
        SILKHAT, // 49
        COOKHAT, // 50
        PENGUINHAT, // 51
        GOLDHELM, // 52
        KAISERHELM, // 53
        CACTUSHELM, // 54
        NUM
    };

    // A uniform random producible piece (2 .. 54).
    static ID GetRandomHelmet();
};

// Pins the last entry and the total, so a change in length stops the build while a swap further up
// passes.
static_assert(HelmetId::CACTUSHELM == 54);
static_assert(HelmetId::NUM == 55);
