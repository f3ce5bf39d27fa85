#include "battle/bullets/BulletKindTable.h"

#include <array>
#include <cstddef>

// Every kind with a behaviour of its own, and its routine. The routines live
// in one file per family of bullets beside this one; a new kind is one line
// here and its routine in its family's file.
#define TOCKLARK_BULLET_KINDS(KIND)                                                                                    \
    /* ItemBullets.cpp: dropped items */                                                                               \
    KIND(MATERIAL, UpdateDroppedItem)                                                                                  \
    KIND(MATERIAL_EFFECT, UpdatePickedItem)                                                                            \
    /* ShotBullets.cpp: shots flying straight or in an arc */                                                          \
    KIND(FIREBIT, UpdateFlickeringShot)                                                                                \
    KIND(ELECBALL, UpdateFlickeringShot)                                                                               \
    KIND(SHURIKEN, UpdateFlappingShot)                                                                                 \
    KIND(FIRESHOT, UpdateFlappingShot)                                                                                 \
    KIND(FIREBALL, UpdateFlappingShot)                                                                                 \
    KIND(DARKSHOT, UpdateFlappingShot)                                                                                 \
    KIND(BANANA, UpdateStillShot)                                                                                      \
    KIND(HIDESEED, UpdateStillShot)                                                                                    \
    KIND(BLASTSHOT, UpdateStillShot)                                                                                   \
    KIND(BLASTBOM, UpdateStillShot)                                                                                    \
    /* BallBullets.cpp: balls that roll, spin or bounce */                                                             \
    KIND(WATERBALL_L, UpdateWaterBall)                                                                                 \
    KIND(WATERBALL_M, UpdateWaterBall)                                                                                 \
    KIND(WATERBALL_S, UpdateWaterBall)                                                                                 \
    KIND(WATERBOM, UpdateWaterBall)                                                                                    \
    KIND(ICEBOM, UpdateSpinningBall)                                                                                   \
    KIND(SEED, UpdateSpinningBall)                                                                                     \
    KIND(STONEBOM, UpdateSpinningBall)                                                                                 \
    KIND(STONE, UpdateSpinningBall)                                                                                    \
    KIND(DARKBALL, UpdateDarkBall)                                                                                     \
    /* BlastBullets.cpp: blasts, things that rise from the ground, trails */                                           \
    KIND(BLAST_L, UpdateBlast)                                                                                         \
    KIND(EXPLOSION, UpdateBlast)                                                                                       \
    KIND(BLAST_S, UpdateBlast)                                                                                         \
    KIND(BRIGHT_BLAST, UpdateBlast)                                                                                    \
    KIND(ELEC_BLAST, UpdateBlast)                                                                                      \
    KIND(SPROUT, UpdateRisingKind)                                                                                     \
    KIND(STONENEEDLE, UpdateRisingKind)                                                                                \
    KIND(BLACKHOLE, UpdateBlackHole)                                                                                   \
    KIND(BLASTER, UpdateTrail)                                                                                         \
    KIND(SMOKE_SHOT, UpdateTrail)                                                                                      \
    KIND(SINGLE_SMOKE, UpdateSmokePuff)                                                                                \
    /* BeamBullets.cpp: beams, bolts, slashes and winds */                                                             \
    KIND(ELECBEAM, UpdateBolt)                                                                                         \
    KIND(THUNDER, UpdateBolt)                                                                                          \
    KIND(LASER, UpdateBeam)                                                                                            \
    KIND(RAY, UpdateBeam)                                                                                              \
    KIND(BEAM, UpdateBeam)                                                                                             \
    KIND(SLASH_S, UpdateSlash)                                                                                         \
    KIND(SLASH_L, UpdateSlash)                                                                                         \
    KIND(WINDCUTTER, UpdateWindCutter)                                                                                 \
    KIND(TORNADO, UpdateTornado)                                                                                       \
    /* SpreadBullets.cpp: launchers that burst into shots at once */                                                   \
    KIND(STONE_BLAST, UpdateStoneBlast)                                                                                \
    KIND(MULTI_SHOT_3, UpdateMultiShot)                                                                                \
    KIND(MULTI_SHOT_5, UpdateMultiShot)                                                                                \
    KIND(WATER_BLAST, UpdateWaterBlast)                                                                                \
    KIND(NEEDLE_SHOT_3, UpdateNeedleFan)                                                                               \
    KIND(NEEDLE_BLAST, UpdateNeedleBlast)                                                                              \
    KIND(THUNDER_TWIN, UpdateThunderTwin)                                                                              \
    KIND(THUNDER_BOLT, UpdateThunderBolt)                                                                              \
    /* (each kind a line above this one) */

// Arrows, needles and the other kinds without a line above.
void UpdateTurningShot(BulletKindStep& step);

#define TOCKLARK_DECLARE_KIND(id, routine) void routine(BulletKindStep& step);
TOCKLARK_BULLET_KINDS(TOCKLARK_DECLARE_KIND)
#undef TOCKLARK_DECLARE_KIND

namespace {
std::array<BulletKindUpdate, BulletId::NUM> MakeTable() {
    std::array<BulletKindUpdate, BulletId::NUM> table{};
    table.fill(&UpdateTurningShot);
#define TOCKLARK_ENTER_KIND(id, routine) table[BulletId::id] = &routine;
    TOCKLARK_BULLET_KINDS(TOCKLARK_ENTER_KIND)
#undef TOCKLARK_ENTER_KIND
    return table;
}
} // namespace

BulletKindUpdate BulletKindUpdateOf(BulletId::ID id) {
    static const std::array<BulletKindUpdate, BulletId::NUM> table = MakeTable();
    if (id < 0 || id >= BulletId::NUM) return &UpdateTurningShot;
    return table[static_cast<std::size_t>(id)];
}
