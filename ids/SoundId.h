// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Sound clips. SE_ZERO (0) is no sound; 24 and 25 are jingles, 26 .. 30, 46 and 47 background music, the rest effects.
// Stored in save files and tables as the integer value, so the order is fixed.
struct SoundId {
    enum ID : int {
        SE_ZERO, // 0
        SE_OK, // 1
        SE_NG, // 2
        SE_CANCEL, // 3
        SE_KATI, // 4
        SE_CREATE, // 5
        SE_REWARD, // 6
        SE_DAMAGE, // 7
        SE_DEATH, // 8
        SE_EQUIP, // 9
        SE_MOVE, // 10
        SE_VOICE, // 11
        SE_STAR, // 12
        SE_SWING, // 13
        SE_SLASH, // 14
        SE_BLOW, // 15
        SE_ARROW, // 16
        SE_EXPLOSION, // 17
        SE_FIRE, // 18
        SE_MISS, // 19
        SE_GET_COIN, // 20
        SE_GET_ITEM, // 21
        SE_GET_RECOVERY, // 22
        SE_ENCOUNT, // 23
        JINGLE_GAMEOVER, // 24
        JINGLE_QUEST_FINISH, // 25
        BGM_TOWN, // 26
        BGM_RESULT, // 27
        BGM_LEISURELY_PLAIN, // 28
        BGM_MANY_HEAVEN, // 29
        BGM_WAR_CAVE, // 30
        SE_BLAST, // 31
        SE_BOUND, // 32
        SE_ICE, // 33
        SE_PAN, // 34
        SE_UNYON, // 35
        SE_POI, // 36
        SE_GASHAN, // 37
        SE_THROW, // 38
        SE_ZAKU, // 39
        SE_HYUNHYUN, // 40
        SE_BEAM, // 41
        SE_STUN, // 42
        SE_DORON, // 43
        SE_FUON, // 44
        SE_TYUN, // 45
        BGM_GHOST_NEST, // 46
        BGM_DARK_FOREST, // 47
        SE_SALE, // 48
        NUM
    };
    // The resource path of a sound (ids 1 .. 48, all under "Sounds/"); "" for
    // any other id.
    static std::string GetResourcePath(int id);
};

static_assert(SoundId::SE_ZERO == 0);
static_assert(SoundId::JINGLE_GAMEOVER == 24);
static_assert(SoundId::JINGLE_QUEST_FINISH == 25);
static_assert(SoundId::BGM_TOWN == 26);
static_assert(SoundId::BGM_WAR_CAVE == 30);
static_assert(SoundId::BGM_GHOST_NEST == 46);
static_assert(SoundId::BGM_DARK_FOREST == 47);
static_assert(SoundId::NUM == 49);
