// SPDX-License-Identifier: MIT
#include "battle/bullets/BulletKindTable.h"

#include <array>
#include <cstddef>

// Every kind and its routines: in play every frame, on landing, on a hit.
// The routines live in one file per family of bullets beside this one; a
// new kind is one line here and its routines in its family's file (or its
// own).
#define TOCKLARK_BULLET_KINDS(KIND)                                                                                     \
    /* ArrowBullets.cpp: arrows and throwing stars */                                                                   \
    KIND(ARROW, UpdateTurningShot, LandStick, HitStick)                                                                 \
    KIND(BLAST_ARROW, UpdateTurningShot, LandStickAndBlast, HitStickAndBlast)                                           \
    KIND(PENETRATING_ARROW, UpdateTurningShot, LandStick, Nothing)                                                      \
    KIND(B_P_ARROW, UpdateTurningShot, LandStickAndBlast, HitPierceAndBlast)                                            \
    KIND(SHURIKEN, UpdateFlappingShot, LandStick, HitStick)                                                             \
    /* ItemBullets.cpp: dropped items */                                                                                \
    KIND(MATERIAL, UpdateDroppedItem, LandItem, HitPickUp)                                                              \
    KIND(MATERIAL_EFFECT, UpdatePickedItem, Nothing, Nothing)                                                           \
    /* ShotBullets.cpp: shots flying straight or in an arc */                                                           \
    KIND(FIREBIT, UpdateFlickeringShot, LandFireBit, Nothing)                                                           \
    KIND(ELECBALL, UpdateFlickeringShot, BigBlast, HitHalve)                                                            \
    KIND(FIRESHOT, UpdateFlappingShot, Explode, Explode)                                                                \
    KIND(FIREBALL, UpdateFlappingShot, Explode, Explode)                                                                \
    KIND(DARKSHOT, UpdateFlappingShot, LandAsHit, HitBlackHole)                                                         \
    KIND(BANANA, UpdateStillShot, LandBanana, HitBanana)                                                                \
    KIND(HIDESEED, UpdateStillShot, LandSprout, Nothing)                                                                \
    KIND(BLASTSHOT, UpdateStillShot, LandAsHit, SmallBlast)                                                             \
    KIND(BLASTBOM, UpdateStillShot, LandAsHit, BigBlast)                                                                \
    KIND(ICESHOT, UpdateTurningShot, LandAsHit, HitSmallBlastUnlessNew)                                                 \
    KIND(NEEDLE_SHOT, UpdateTurningShot, LandAsHit, HitSmallBlastUnlessNew)                                             \
    KIND(LEAFCUTTER, UpdateTurningShot, Vanish, HitLeafSplit)                                                           \
    KIND(GUN, UpdateTurningShot, LandAsHit, HitGunBlast)                                                                \
    /* BallBullets.cpp: balls that roll, spin or bounce */                                                              \
    KIND(WATERBALL_L, UpdateWaterBall, LandWaterSplit, BigBlast)                                                        \
    KIND(WATERBALL_M, UpdateWaterBall, LandWaterSplit, BigBlast)                                                        \
    KIND(WATERBALL_S, UpdateWaterBall, Vanish, Vanish)                                                                  \
    KIND(WATERBOM, UpdateWaterBall, LandAsHit, HitWaterBurst)                                                           \
    KIND(ICEBOM, UpdateSpinningBall, LandAsHit, HitIceBurst)                                                            \
    KIND(SEED, UpdateSpinningBall, LandSprout, HitSeedBounce)                                                           \
    KIND(STONEBOM, UpdateSpinningBall, LandAsHit, HitStoneBurst)                                                        \
    KIND(STONE, UpdateSpinningBall, LandAsHit, SmallBlast)                                                              \
    KIND(DARKBALL, UpdateDarkBall, LandDarkBall, BigBlast)                                                              \
    /* BlastBullets.cpp: blasts, things that rise from the ground, trails */                                            \
    KIND(BLAST_L, UpdateBlast, Nothing, Nothing)                                                                        \
    KIND(EXPLOSION, UpdateBlast, Nothing, Nothing)                                                                      \
    KIND(BLAST_S, UpdateBlast, Nothing, Nothing)                                                                        \
    KIND(BRIGHT_BLAST, UpdateBlast, Nothing, Nothing)                                                                   \
    KIND(ELEC_BLAST, UpdateBlast, Nothing, Nothing)                                                                     \
    KIND(SPROUT, UpdateRisingKind, Nothing, Nothing)                                                                    \
    KIND(STONENEEDLE, UpdateRisingKind, Nothing, Nothing)                                                               \
    KIND(BLACKHOLE, UpdateBlackHole, Nothing, Nothing)                                                                  \
    KIND(BLASTER, UpdateTrail, Vanish, Nothing)                                                                         \
    KIND(SMOKE_SHOT, UpdateTrail, Vanish, Nothing)                                                                      \
    KIND(SINGLE_SMOKE, UpdateSmokePuff, Nothing, Nothing)                                                               \
    /* BeamBullets.cpp: beams, bolts, slashes and winds */                                                              \
    KIND(ELECBEAM, UpdateBolt, SmallBlast, HitHalve)                                                                    \
    KIND(THUNDER, UpdateBolt, SmallBlast, HitHalve)                                                                     \
    KIND(LASER, UpdateBeam, SmallBlast, Nothing)                                                                        \
    KIND(RAY, UpdateBeam, LandRayBounce, HitReflect)                                                                    \
    KIND(BEAM, UpdateBeam, LandBeam, HitBeamFade)                                                                       \
    KIND(SLASH_S, UpdateSlash, Vanish, HitHalve)                                                                        \
    KIND(SLASH_L, UpdateSlash, Vanish, HitHalve)                                                                        \
    KIND(WINDCUTTER, UpdateWindCutter, Nothing, HitHalve)                                                               \
    KIND(TORNADO, UpdateTornado, LandTornado, HitTornado)                                                               \
    /* SpreadBullets.cpp: launchers that burst into shots at once */                                                    \
    KIND(STONE_BLAST, UpdateStoneBlast, Nothing, Nothing)                                                               \
    KIND(MULTI_SHOT_3, UpdateMultiShot, Nothing, Nothing)                                                               \
    KIND(MULTI_SHOT_5, UpdateMultiShot, Nothing, Nothing)                                                               \
    KIND(WATER_BLAST, UpdateWaterBlast, Nothing, Nothing)                                                               \
    KIND(NEEDLE_SHOT_3, UpdateNeedleFan, Nothing, Nothing)                                                              \
    KIND(NEEDLE_BLAST, UpdateNeedleBlast, Nothing, Nothing)                                                             \
    KIND(THUNDER_TWIN, UpdateThunderTwin, Nothing, Nothing)                                                             \
    KIND(THUNDER_BOLT, UpdateThunderBolt, Nothing, Nothing)                                                             \
    /* (each kind a line above this one) */

// A bullet of no kind flies along and does nothing of its own.
void UpdateTurningShot(BulletKindStep& step);
// These two are declared by hand because `MakeTable` names them directly for its default entry.
// The rows declare them again, which C++ allows, and the default does not depend on any row going
// on using them.
void Nothing(BulletKindStep& step);

// Turns a row into three function declarations and ignores the id. The `ARROW` row, for example,
// declares `UpdateTurningShot`, `LandStick` and `HitStick`. The last declaration brings its own
// semicolon, so the rows need no separator between them. A routine that several rows share is
// simply declared several times.
#define TOCKLARK_DECLARE_KIND(id, update, landing, hit)                                                                \
    void update(BulletKindStep& step);                                                                                 \
    void landing(BulletKindStep& step);                                                                                \
    void hit(BulletKindStep& step);
// This has to stay at global scope. Inside the unnamed namespace below, the same lines would
// declare different functions, private to this file, and the table would no longer reach the
// routines in the family files. A routine name that is misspelt in a row still compiles here and
// shows up only when the program is linked. The family headings inside the list do no harm,
// because comments are removed before the macro is expanded.
TOCKLARK_BULLET_KINDS(TOCKLARK_DECLARE_KIND)
#undef TOCKLARK_DECLARE_KIND

namespace {
// Builds the table in two passes: first every slot gets the default routines, then each row of the
// list overwrites the slot of its own id. A kind without a row therefore still has three routines
// to call and no null pointer. If two rows name the same id, the later one wins without any
// message.
std::array<BulletKindRoutines, BulletId::NUM> MakeTable() {
    std::array<BulletKindRoutines, BulletId::NUM> table{};
    // Has to come before the rows are entered, since it writes to every slot and would wipe them
    // out afterwards. The default turns along its flight each frame and does nothing of its own on
    // landing or on a hit.
    table.fill({&UpdateTurningShot, &Nothing, &Nothing});
// The order is update, landing, hit, and it must agree with the fields of `BulletKindRoutines` and
// with the columns of the list. All three routines have the same signature, so the compiler cannot
// notice two that have changed places. The id is used as an index into `table`, which means that a
// row naming an unknown id fails to compile here, although the declarations above let it pass.
#define TOCKLARK_ENTER_KIND(id, update, landing, hit) table[BulletId::id] = {&update, &landing, &hit};
    // After this, the slot of `WATERBALL_L`, for example, holds `UpdateWaterBall`,
    // `LandWaterSplit` and `BigBlast`. The order of the rows does not matter as long as each id
    // appears once, because each row writes to its own slot and not to the next free one.
    TOCKLARK_BULLET_KINDS(TOCKLARK_ENTER_KIND)
#undef TOCKLARK_ENTER_KIND
    return table;
}
} // namespace

// Finds a kind's routines by plain indexing, so it costs the same for each id and can be called
// every frame. The reference points into a table that lives until the program ends, so callers may
// keep it, and it is const because all bullets of a kind share the one entry.
const BulletKindRoutines& BulletKindOf(BulletId::ID id) {
    // Built on the first call and reused after that. Being local to the function, it is ready even
    // if the first call comes while other global objects are still being set up, and C++
    // guarantees that it is built just once even when threads race for it.
    static const std::array<BulletKindRoutines, BulletId::NUM> table = MakeTable();
    // Ids outside the table, such as -1 or `NUM` itself, get the entry of `ZERO`. No row of the
    // list names `ZERO`, so that entry is the default one. Giving `ZERO` a row of its own would
    // also change what these stray ids do. The check has to come before the indexing below, which
    // has no bounds check.
    if (id < 0 || id >= BulletId::NUM) return table[BulletId::ZERO];
    return table[static_cast<std::size_t>(id)];
}
