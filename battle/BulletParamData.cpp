#include "battle/BulletParamData.h"

#include <array>

namespace {
using B = BulletId;
using S = SoundId;
using E = ElementId;

const std::array<BulletParamData, BulletId::NUM>& Table() {
    static const std::array<BulletParamData, BulletId::NUM> table = [] {
        std::array<BulletParamData, BulletId::NUM> t{};
        auto set = [&t](B::ID id, int pic, S::ID shoot, S::ID hit, E::ID elm, float g, float mx, float my, float mr,
                        float fr, bool stop, int o1, int o2, int o3, int ax, int ay, int aw, int ah) {
            t[id] = BulletParamData{id, pic, shoot, hit, elm, g, mx, my, mr, fr, stop, o1, o2, o3, ax, ay, aw, ah};
        };
        const S::ID z = S::SE_ZERO;
        const E::ID n = E::NORMAL;
        set(B::ZERO, 0, z, z, n, 1.0f, 0, 0, 0, 0, false, 0, 0, 0, -50, 0, 0, 0);
        set(B::ARROW, 2, S::SE_ARROW, S::SE_SLASH, n, 0.5f, 0, 0, 1.8f, 0, false, 2, 0, 0, -2, 6, 9, 3);
        set(B::BLAST_ARROW, 2, S::SE_ARROW, z, n, 0.5f, 0, 0, 1.8f, 0, false, 2, 0, 0, -2, 6, 9, 3);
        set(B::MATERIAL, 0, z, z, n, 1.0f, 0, 0, 0, 0, true, 0, 0, 0, 1, 9, 6, 6);
        set(B::MATERIAL_EFFECT, 0, z, z, n, 1.0f, 0, 0, 0, 0, false, 0, 0, 0, 1, 9, 6, 6);
        set(B::FIREBIT, 3, S::SE_FIRE, S::SE_BLOW, E::FIRE, 0.2f, 0, 0, 0, 0, false, 0, 20, 0, 0, 6, 5, 5);
        set(B::SHURIKEN, 10, S::SE_SWING, S::SE_SLASH, n, 0.0f, 0, 0, 1.5f, 0, false, 2, 10, 0, 0, 5, 5, 5);
        set(B::BLAST_L, 13, S::SE_BLAST, z, n, 0.0f, 0, 0, 0, 0, false, 0, 8, 0, 0, 0, 15, 15);
        set(B::FIRESHOT, 8, S::SE_FIRE, z, E::FIRE, 0.0f, 0, 0, 0.7f, 0, false, 8, 10, 0, -2, 5, 7, 5);
        set(B::BANANA, 12, z, S::SE_MISS, E::LEAF, 1.0f, 0.5f, 1.2f, 0, 1.0f, false, 6, 0, 0, 0, 6, 9, 5);
        set(B::EXPLOSION, 5, S::SE_EXPLOSION, z, E::FIRE, 0.0f, 0, 0, 0, 0, false, 0, 9, 0, 0, 0, 15, 15);
        set(B::PENETRATING_ARROW, 2, S::SE_ARROW, S::SE_SLASH, n, 0.5f, 0, 0, 1.8f, 0, false, 2, 0, 0, -2, 6, 9, 3);
        set(B::B_P_ARROW, 2, S::SE_ARROW, z, n, 0.5f, 0, 0, 1.8f, 0, false, 2, 0, 0, -2, 6, 9, 3);
        set(B::FIREBALL, 8, S::SE_FIRE, z, E::FIRE, 0.5f, 0, 0, 1.0f, 0, false, 4, 10, 0, -2, 5, 7, 5);
        set(B::WATERBALL_L, 16, S::SE_BOUND, z, E::WATER, 0.8f, 0, 0, 1.0f, 0, false, 4, 0, 0, 0, 6, 7, 7);
        set(B::WATERBALL_M, 17, z, z, E::WATER, 0.8f, 0, 0, 1.0f, 0, false, 4, 0, 0, 0, 6, 5, 5);
        set(B::WATERBALL_S, 18, z, S::SE_BLAST, E::WATER, 0.8f, 0, 0, 1.0f, 0, false, 4, 0, 0, 0, 5, 5, 5);
        set(B::WATERBOM, 16, S::SE_BOUND, z, E::WATER, 0.8f, 0, 0, 1.0f, 0, false, 4, 0, 0, 0, 6, 7, 7);
        set(B::ICESHOT, 19, S::SE_ICE, S::SE_SLASH, E::ICE, 0.0f, 0, 0, 1.5f, 0, false, 7, 0, 0, -3, 5, 7, 5);
        set(B::ICEBOM, 20, S::SE_BOUND, z, E::ICE, 1.8f, 0, 0, 1.8f, 0, false, 4, 0, 0, 0, 4, 7, 7);
        set(B::BLAST_S, 21, S::SE_PAN, z, n, 0.0f, 0, 0, 0, 0, false, 0, 6, 0, 0, 3, 9, 9);
        set(B::SEED, 24, S::SE_POI, S::SE_BLOW, E::LEAF, 0.8f, 0, 0, 1.0f, 0, false, 3, 0, 0, 0, 5, 5, 5);
        set(B::SPROUT, 25, S::SE_UNYON, S::SE_BLOW, E::LEAF, 0.0f, 0, 0, 0, 0, false, 0, 8, 6, 0, 6, 15, 9);
        set(B::HIDESEED, 0, z, z, E::LEAF, 1.0f, 1.2f, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, 0);
        set(B::LEAFCUTTER, 28, S::SE_SWING, z, E::LEAF, 0.0f, 0, 0, 1.2f, 0, false, 7, 0, 0, -2, 6, 8, 4);
        set(B::STONEBOM, 29, S::SE_THROW, z, E::EARTH, 1.4f, 0, 0, 1.1f, 0, false, 6, 0, 0, 0, 4, 7, 7);
        set(B::STONE, 30, z, z, E::EARTH, 1.8f, 0, 0, 1.8f, 0, false, 3, 0, 0, 0, 5, 5, 5);
        set(B::STONENEEDLE, 31, S::SE_ZAKU, S::SE_SLASH, E::EARTH, 9.9f, 0, 0, 0, 0, false, 0, 8, 32, 0, 6, 11, 9);
        set(B::TORNADO, 34, S::SE_SWING, S::SE_BLOW, E::WIND, 0.2f, 0, 0, 0.8f, 0.5f, false, 3, 16, 0, 1, 9, 6, 5);
        set(B::WINDCUTTER, 36, S::SE_HYUNHYUN, S::SE_SLASH, E::WIND, 0.0f, 0, 0, 1.0f, 0, false, 2, 0, 280, 0, 3, 9, 9);
        set(B::ELECBEAM, 37, S::SE_BEAM, S::SE_STUN, E::ELEC, 0.0f, 0, 0, 1.4f, 0, false, 8, 6, 0, -8, 7, 20, 3);
        set(B::ELECBALL, 40, S::SE_BEAM, S::SE_STUN, E::ELEC, 0.0f, 0, 0, 0.4f, 0, false, 0, 8, 170, 0, 2, 9, 9);
        set(B::LASER, 42, S::SE_ICE, S::SE_ICE, E::LIGHT, 0.0f, 0, 0, 1.4f, 0, false, 8, 8, 0, -3, 6, 14, 3);
        set(B::RAY, 44, S::SE_ICE, S::SE_ICE, E::LIGHT, 0.0f, 0, 0, 1.4f, 0, false, 8, 8, 0, -5, 6, 10, 3);
        set(B::DARKBALL, 46, S::SE_DORON, S::SE_BLOW, E::DARK, 0.6f, 0, 0, 0.8f, 0, false, 4, 12, 0, 0, 4, 7, 7);
        set(B::DARKSHOT, 48, S::SE_DORON, S::SE_BLOW, E::DARK, 0.0f, 0, 0, 0.5f, 0, false, 5, 12, 200, -2, 6, 8, 3);
        set(B::BLACKHOLE, 50, S::SE_FUON, S::SE_BLOW, E::DARK, 0.0f, 0, 0, 0, 0, false, 0, 4, 52, 0, 0, 15, 15);
        set(B::BLASTSHOT, 53, S::SE_TYUN, z, n, 0.0f, 0, 0, 1.0f, 0, false, 6, 0, 0, 0, 6, 3, 3);
        set(B::SLASH_S, 54, S::SE_SWING, S::SE_SLASH, n, 0.0f, 0, 0, 1.0f, 0, false, 5, 0, 110, -2, 3, 3, 9);
        set(B::SLASH_L, 55, S::SE_SWING, S::SE_SLASH, n, 0.0f, 0, 0, 1.0f, 0, false, 5, 0, 120, -2, 0, 4, 15);
        set(B::BLASTBOM, 53, S::SE_POI, z, n, 1.0f, 0, 0, 1.6f, 0, false, 0, 0, 0, 0, 6, 3, 3);
        set(B::BLASTER, 0, z, z, n, 0.0f, 0, 0, 1.8f, 0, false, 0, 0, 100, 0, 0, 0, 0);
        set(B::GUN, 56, S::SE_PAN, S::SE_BLOW, n, 0.0f, 0, 0, 1.4f, 0, false, 9, 0, 0, -2, 5, 5, 5);
        set(B::SINGLE_SMOKE, 57, z, S::SE_BLOW, n, 0.0f, 0, 0, 0.5f, 0, false, 0, 0, 100, 0, 3, 9, 9);
        set(B::SMOKE_SHOT, 0, S::SE_DORON, z, n, 0.0f, 0, 0, 0.5f, 0, false, 0, 0, 30, 0, 0, 0, 0);
        set(B::STONE_BLAST, 0, S::SE_GASHAN, z, E::EARTH, 0.0f, 0, 0, 0, 0, false, 6, 0, 0, 0, 0, 0, 0);
        set(B::BEAM, 58, S::SE_TYUN, S::SE_BLOW, n, 0.0f, 0, 0, 1.2f, 0, false, 8, 8, 0, -1, 6, 10, 3);
        set(B::MULTI_SHOT_3, 0, S::SE_TYUN, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::MULTI_SHOT_5, 0, S::SE_TYUN, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::WATER_BLAST, 0, S::SE_BLAST, z, E::WATER, 0.0f, 0, 0, 0, 0, false, 6, 0, 0, 0, 0, 0, 0);
        set(B::NEEDLE_SHOT, 60, S::SE_SWING, S::SE_SLASH, n, 0.0f, 0, 0, 1.6f, 0, false, 7, 0, 0, -3, 5, 7, 5);
        set(B::NEEDLE_SHOT_3, 0, S::SE_SWING, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::NEEDLE_BLAST, 0, S::SE_PAN, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::THUNDER, 37, S::SE_BEAM, S::SE_STUN, E::ELEC, 0.0f, 0, 0, 6.0f, 0, false, 8, 6, 0, -12, 7, 40, 3);
        set(B::THUNDER_TWIN, 0, S::SE_BEAM, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::THUNDER_BOLT, 0, S::SE_BEAM, z, n, 0.0f, 0, 0, 0, 0, false, 8, 0, 0, 0, 0, 0, 0);
        set(B::BRIGHT_BLAST, 61, S::SE_ICE, z, E::LIGHT, 0.0f, 0, 0, 0, 0, false, 0, 10, 0, 0, 0, 15, 15);
        set(B::ELEC_BLAST, 64, S::SE_BEAM, z, E::ELEC, 0.0f, 0, 0, 0, 0, false, 0, 12, 0, 0, 0, 15, 15);
        return t;
    }();
    return table;
}
} // namespace

const BulletParamData& BulletParamMaster::GetParam(int id) {
    if (id < 0 || id >= BulletId::NUM) return Table()[BulletId::ZERO];
    return Table()[static_cast<size_t>(id)];
}

bool BulletParamMaster::IsEnableElementColor(int id) {
    switch (id) {
    case B::BLAST_L:
    case B::BLAST_S:
    case B::BLASTSHOT:
    case B::SLASH_S:
    case B::SLASH_L:
    case B::BLASTBOM:
    case B::SINGLE_SMOKE:
    case B::BEAM:
    case B::NEEDLE_SHOT: return true;
    default: return false;
    }
}

float BulletParamMaster::GetHitMagicOffsetY(int id) {
    switch (id) {
    case B::BLAST_L:
    case B::EXPLOSION:
    case B::BLACKHOLE:
    case B::BRIGHT_BLAST:
    case B::ELEC_BLAST: return 0.06f;
    case B::BLAST_S: return 0.05f;
    default: return 0.0f;
    }
}
