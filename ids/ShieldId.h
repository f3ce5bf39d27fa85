// SPDX-License-Identifier: MIT
#pragma once

// Shields.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ShieldId {
    // The values are implicit and count up from 0, so a name inserted or removed in the middle
    // shifts the ones after it and changes what stored integers mean. A new shield goes directly
    // before NUM.
    enum ID : int {
        ZERO, // 0
        // Lies below the random range, which starts at BRONZESHIELD.
        HAND, // 1
        BRONZESHIELD, // 2
        WOODSHIELD, // 3
        SLIMESHIELD, // 4
        BUNNYGUARD, // 5
        RUBBERGUARD, // 6
        NEEDLESHIELD, // 7
        FLAMEGUARD, // 8
        STONESHIELD, // 9
        BUCKLER, // 10
        LIGHTSHIELD, // 11
        LOGGUARD, // 12
        KNIGHTSHIELD, // 13
        INSECTSHIELD, // 14
        NETGUARD, // 15
        SKULLGUARD, // 16
        MUSHSHIELD, // 17
        BONESHIELD, // 18
        SHORTCAKE, // 19
        IRONSHIELD, // 20
        METALGUARD, // 21
        DEVILSHIELD, // 22
        IKURAGUARD, // 23
        FIRSTAIDKIT, // 24
        GLASSSHIELD, // 25
        POTLID, // 26
        LEAFSHIELD, // 27
        AQUASHIELD, // 28
        ICESHIELD, // 29
        ELECSHIELD, // 30
        FEATHERSHIELD, // 31
        SUNGUARD, // 32
        MOONGUARD, // 33
        GOLDSHIELD, // 34
        ATOMICSHIELD, // 35
        CRYSTALGUARD, // 36
        CLOVERSHIELD, // 37
        TIREGUARD, // 38
        HEROGUARD, // 39
        EYEGUARD, // 40
        BULBGUARD, // 41
        FLOWERGUARD, // 42
        BUGSHIELD, // 43
        GRAVEGUARD, // 44
        BEERMUG, // 45
        ACORNGUARD, // 46
        OCTOGUARD, // 47
        CHICKGUARD, // 48
        BIGSHIELD, // 49
        CRABSHIELD, // 50
        VASEGUARD, // 51
        LIONSHIELD, // 52
        IVYSHIELD, // 53
        DRAGONSHIELD, // 54
        // One past the last shield, so valid values stay below it.
        NUM
    };

    // A uniform random producible piece (2 .. 54).
    static ID GetRandomShield();
};

// These two catch an added or removed entry, but not two names swapped in the middle. Appending a
// shield leaves this one true and requires raising the next.
static_assert(ShieldId::DRAGONSHIELD == 54);
static_assert(ShieldId::NUM == 55);
