// SPDX-License-Identifier: MIT
#pragma once

// Monsters.
// Stored in save files and tables as the integer value, so the order is fixed.
struct MonsterId {
    enum ID : int {
        ZERO, // 0
        SLIME, // 1
        RABBY, // 2
        EARSLIME, // 3
        CACTUS, // 4
        BAT, // 5
        FLAME, // 6
        FLUFFY, // 7
        KILLERBEE, // 8
        SLIMEKING, // 9
        GOBLIN, // 10
        GOBLINMAGE, // 11
        TALLSLIME, // 12
        HEATEYE, // 13
        COLDEYE, // 14
        ELECEYE, // 15
        STUMPY, // 16
        SPIDER, // 17
        SKULLKNIGHT, // 18
        LIZARDMAN, // 19
        KINGMUSH, // 20
        SKELETON, // 21
        ZOMBIE, // 22
        GHOST, // 23
        BUTTERFLY, // 24
        EYECATCHER, // 25
        BALLOONBUG, // 26
        PHOENIX, // 27
        GASCLOUD, // 28
        AHRIMAN, // 29
        BALLOONBOY, // 30
        HARPY, // 31
        TORNADO, // 32
        COPTER, // 33
        RAT, // 34
        JELLYFISH, // 35
        GOLEM, // 36
        CACTUSKING, // 37
        BEHEMOTH, // 38
        VOLGANUS, // 39
        SAHUAGIN, // 40
        TENTACLES, // 41
        BLUEGILL, // 42
        HUNGRYSHARK, // 43
        SHELLMET, // 44
        DROPEYE, // 45
        LEAFY, // 46
        ROOTEYE, // 47
        EVILEYE, // 48
        SASABY, // 49
        ACORNY, // 50
        CHICKEN, // 51
        VOLTER, // 52
        MANDRAGORA, // 53
        OCTOPOT, // 54
        POISONSLIME, // 55
        BRONZEKNIGHT, // 56
        IRONKNIGHT, // 57
        ICEDRAKE, // 58
        BEELZEBUB, // 59
        OSTRICH, // 60
        MANEATER, // 61
        SANDWORM, // 62
        BATTLECRAB, // 63
        YETI, // 64
        CYCLOPS, // 65
        PLAGUE, // 66
        NUM
    };

    // The dedicated list icon of the eight large monsters (1 .. 8), 0 for the others.
    static int GetIconNo(int id);
    // A uniform random monster kind, SLIME .. PLAGUE.
    static ID GetRandomMonster();
};

static_assert(MonsterId::BEHEMOTH == 38);
static_assert(MonsterId::PLAGUE == 66);
static_assert(MonsterId::NUM == 67);
