// SPDX-License-Identifier: MIT
#pragma once

// Armors.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ArmorId {
    // The values 0 and 1 come before the producible pieces, so the random draw starts at CLOTHES
    // (2).
    enum ID : int {
        ZERO, // 0
        BODY, // 1
        CLOTHES, // 2
        BRONZEARMOR, // 3
        LEOTARD, // 4
        ROBE, // 5
        DRAGONWING, // 6
        WOOLSWEATER, // 7
        PARTYSCARF, // 8
        NINJACLOTH, // 9
        KIMONO, // 10
        WOODARMOR, // 11
        STONEARMOR, // 12
        LEAFPANTS, // 13
        SWEATSHIRT, // 14
        SLIMEARMOR, // 15
        ANCIENTDRESS, // 16
        BUTTERFLYWING, // 17
        BOWTIE, // 18
        CHEMICALSUIT, // 19
        BONEBODY, // 20
        IDOLDRESS, // 21
        SQUIDDRESS, // 22
        IRONARMOR, // 23
        SAMURAIARMOR, // 24
        ROBOTBODY, // 25
        DEVILWING, // 26
        CATTAIL, // 27
        FENGSHUIROBE, // 28
        HERMITROBE, // 29
        DWARFARMOR, // 30
        SWIMSUIT, // 31
        RIDERSUIT, // 32
        FOXTAIL, // 33
        APRON, // 34
        SAINTROBE, // 35
        WHITEDRESS, // 36
        HUNTINGCLOTH, // 37
        HAKAMA, // 38
        GHOSTROBE, // 39
        ARABIANROBE, // 40
        PRIESTROBE, // 41
        PIRATECLOTH, // 42
        GAMBLINGCOAT, // 43
        ASSASSINROBE, // 44
        CAMOCLOTH, // 45
        BLACKSUIT, // 46
        EXPLORERCLOTH, // 47
        CLAYARMOR, // 48
        DANCINGWEAR, // 49
        COOLINGARMOR, // 50
        GOLDARMOR, // 51
        KAISERARMOR, // 52
        CACTUSARMOR, // 53
        // One past the last piece, and so the exclusive end of the draw. A new piece goes directly
        // above it, which leaves the stored values of the others unchanged.
        NUM
    };

    // A uniform random producible piece (2 .. 53).
    static ID GetRandomArmor();
};

// A piece inserted further up would push this one to 54 and stop the build. Two pieces swapped
// above it would not be noticed.
static_assert(ArmorId::CACTUSARMOR == 53);
// Appending a piece trips this check; the literal bound in GetRandomArmor has to grow with it.
static_assert(ArmorId::NUM == 54);
