// SPDX-License-Identifier: MIT
#pragma once

// Boots.
// Stored in save files and tables as the integer value, so the order is fixed.
struct BootsId {
    // Values count up from 0 without gaps, so NUM equals the number of entries, ZERO and BAREFOOT
    // included. A new piece belongs directly before NUM: put before TABI, it would take the value
    // 28, and every stored 28 would then mean the new piece.
    enum ID : int {
        ZERO, // 0
        // Left out of the random draw, which starts at 2.
        BAREFOOT, // 1
        CLOTHSHOES, // 2
        BRONZEBOOTS, // 3
        WOODSHOES, // 4
        TIGHTS, // 5
        DRAGONBOOTS, // 6
        SPIKESHOES, // 7
        PARTYSHOES, // 8
        NINJASHOES, // 9
        STONECLOGS, // 10
        IRONBOOTS, // 11
        SPORTSSHOES, // 12
        SLIMEBOOTS, // 13
        HIGHHEELS, // 14
        BONESHOES, // 15
        PRETTYSHOES, // 16
        SAMURAIBOOTS, // 17
        ROBOTBOOTS, // 18
        DEVILBOOTS, // 19
        CATSLIPPERS, // 20
        DWARFBOOTS, // 21
        SWIMFIN, // 22
        RIDERBOOTS, // 23
        BEASTBOOTS, // 24
        HOLYBOOTS, // 25
        HUNTINGBOOTS, // 26
        STRAWSANDALS, // 27
        TABI, // 28
        MAGICBOOTS, // 29
        VIKINGBOOTS, // 30
        LEATHERBOOTS, // 31
        SILENTSHOES, // 32
        CAMOBOOTS, // 33
        RAINBOOTS, // 34
        HOOFBOOTS, // 35
        DANCINGSHOES, // 36
        CHICKBOOTS, // 37
        GOLDBOOTS, // 38
        KAISERBOOTS, // 39
        ROLLERSKATES, // 40
        CACTUSBOOTS, // 41
        NUM
    };

    // A uniform random producible piece (2 .. 41).
    static ID GetRandomBoots();
};

// An insertion or removal breaks these checks, but swapping two entries in the middle does not.
static_assert(BootsId::CACTUSBOOTS == 41);
static_assert(BootsId::NUM == 42);
