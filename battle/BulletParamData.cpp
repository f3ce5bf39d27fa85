// SPDX-License-Identifier: MIT
#include "battle/BulletParamData.h"

#include "ids/PackedDigits.h"

namespace {
using B = BulletId;

// A group of digits in tenths.
float Tenths(int value, int right) { return static_cast<float>(PackedDigits(value, right, 2)) * 0.1f; }
} // namespace

// The four numbers are stored as given and split only when a getter asks. The guard digit keeps
// leading zeros in place: without it a group such as 002 at the front would turn the literal into
// an octal one. With a guard of 1 the largest packed value is 1999999999, which still fits a
// 32-bit int.
BulletParamData::BulletParamData(BulletId::ID bulletId, int picShootHit, int elementGravityMovexMoveyMover,
                                 int frictionLimitOptions, int offsetSizeYobi)
    : mBulletId(bulletId),
      mPicShootHit(picShootHit),
      mElementGravityMovexMoveyMover(elementGravityMovexMoveyMover),
      mFrictionLimitOptions(frictionLimitOptions),
      mOffsetSizeYobi(offsetSizeYobi) {}

// PackedDigits takes how many digits to skip from the right, then how many to read. ARROW's
// 1002016014 gives picture 2 here, shoot sound 16 after skipping three digits, and hit sound 14
// after skipping none.
int BulletParamData::GetBasePicNo() const { return PackedDigits(mPicShootHit, 6, 3); }
SoundId::ID BulletParamData::GetShootSoundId() const {
    // The cast accepts any three digits, so the row must hold a number that SoundId defines.
    return static_cast<SoundId::ID>(PackedDigits(mPicShootHit, 3, 3));
}
SoundId::ID BulletParamData::GetHitSoundId() const {
    return static_cast<SoundId::ID>(PackedDigits(mPicShootHit, 0, 3));
}

ElementId::ID BulletParamData::GetElementId() const {
    // A single digit leaves room for element numbers 0 to 9 only. FIREBALL's 1105000010 gives 1.
    return static_cast<ElementId::ID>(PackedDigits(mElementGravityMovexMoveyMover, 8, 1));
}
// Two digits in tenths reach from 0.0 to 9.9, so no ratio or speed in a row can be negative.
// BANANA's 1410051200 gives gravity 1.0, x 0.5, y 1.2 and radial 0.0.
float BulletParamData::GetGravityRatio() const { return Tenths(mElementGravityMovexMoveyMover, 6); }
float BulletParamData::GetMoveX() const { return Tenths(mElementGravityMovexMoveyMover, 4); }
float BulletParamData::GetMoveY() const { return Tenths(mElementGravityMovexMoveyMover, 2); }
float BulletParamData::GetMoveR() const { return Tenths(mElementGravityMovexMoveyMover, 0); }

// TORNADO's 1050316000 splits into friction 0.5, no wall stop, and options 3, 16 and 0.
float BulletParamData::GetFriction() const { return Tenths(mFrictionLimitOptions, 7); }
bool BulletParamData::IsLimitStop() const { return PackedDigits(mFrictionLimitOptions, 6, 1) != 0; }
// Unlike the speeds, the options come back as the raw whole numbers, so a caller has to scale
// them: TORNADO's 3 means 0.3, and its 16 means 0.16 seconds.
int BulletParamData::GetOption1() const { return PackedDigits(mFrictionLimitOptions, 5, 1); }
int BulletParamData::GetOption2() const { return PackedDigits(mFrictionLimitOptions, 3, 2); }
int BulletParamData::GetOption3() const { return PackedDigits(mFrictionLimitOptions, 0, 3); }

// A stored 50 means no offset, which gives a range of -50 to 49. ARROW's 1486090300 yields 48 - 50
// = -2, then y 6, width 9 and height 3.
int BulletParamData::GetOffsetX() const { return PackedDigits(mOffsetSizeYobi, 7, 2) - 50; }
// One digit without a bias: the area can be raised by 0 to 9 hundredths but not lowered.
int BulletParamData::GetOffsetY() const { return PackedDigits(mOffsetSizeYobi, 6, 1); }
int BulletParamData::GetSizeWidth() const { return PackedDigits(mOffsetSizeYobi, 4, 2); }
int BulletParamData::GetSizeHeight() const { return PackedDigits(mOffsetSizeYobi, 2, 2); }

// The rows in identifier order.
BulletParamMaster::Map BulletParamMaster::BuildParamMap() {
    Map map;
    map.Reserve(BulletId::NUM);
    // GetParam dereferences this row without a check when an identifier has none, so it must stay.
    // It decodes to gravity 1.0, no speed and an area of zero size; its x offset reads as -50
    // because the group is 00, not 50.
    map.Add(BulletId::ZERO, BulletParamData(BulletId::ZERO, 1000000000, 1010000000, 1000000000, 1000000000));
    // Each row names its kind twice, as the map key and as mBulletId. The two must agree, since a
    // row handed out by GetParam carries only mBulletId.
    map.Add(BulletId::ARROW, BulletParamData(BulletId::ARROW, 1002016014, 1005000018, 1000200000, 1486090300));
    map.Add(BulletId::BLAST_ARROW, BulletParamData(BulletId::BLAST_ARROW, 1002016000, 1005000018, 1000200000, 1486090300));
    map.Add(BulletId::MATERIAL, BulletParamData(BulletId::MATERIAL, 1000000000, 1010000000, 1001000000, 1519060600));
    // Differs from MATERIAL only in the wall-stop digit, which is 0 here and 1 there.
    map.Add(BulletId::MATERIAL_EFFECT, BulletParamData(BulletId::MATERIAL_EFFECT, 1000000000, 1010000000, 1000000000, 1519060600));
    map.Add(BulletId::FIREBIT, BulletParamData(BulletId::FIREBIT, 1003018015, 1102000000, 1000020000, 1506050500));
    map.Add(BulletId::SHURIKEN, BulletParamData(BulletId::SHURIKEN, 1010013014, 1000000015, 1000210000, 1505050500));
    map.Add(BulletId::BLAST_L, BulletParamData(BulletId::BLAST_L, 1013031000, 1000000000, 1000008000, 1500151500));
    map.Add(BulletId::FIRESHOT, BulletParamData(BulletId::FIRESHOT, 1008018000, 1100000007, 1000810000, 1485070500));
    map.Add(BulletId::BANANA, BulletParamData(BulletId::BANANA, 1012000019, 1410051200, 1100600000, 1506090500));
    map.Add(BulletId::EXPLOSION, BulletParamData(BulletId::EXPLOSION, 1005017000, 1100000000, 1000009000, 1500151500));
    // This row and the next repeat the numbers of ARROW and BLAST_ARROW. Only the identifier tells
    // them apart, so a difference in behaviour has to be keyed on it.
    map.Add(BulletId::PENETRATING_ARROW, BulletParamData(BulletId::PENETRATING_ARROW, 1002016014, 1005000018, 1000200000, 1486090300));
    map.Add(BulletId::B_P_ARROW, BulletParamData(BulletId::B_P_ARROW, 1002016000, 1005000018, 1000200000, 1486090300));
    map.Add(BulletId::FIREBALL, BulletParamData(BulletId::FIREBALL, 1008018000, 1105000010, 1000410000, 1485070500));
    map.Add(BulletId::WATERBALL_L, BulletParamData(BulletId::WATERBALL_L, 1016032000, 1208000010, 1000400000, 1506070700));
    map.Add(BulletId::WATERBALL_M, BulletParamData(BulletId::WATERBALL_M, 1017000000, 1208000010, 1000400000, 1506050500));
    map.Add(BulletId::WATERBALL_S, BulletParamData(BulletId::WATERBALL_S, 1018000031, 1208000010, 1000400000, 1505050500));
    // The same four numbers as WATERBALL_L, so a change to the shared look or area has to be made
    // in both rows.
    map.Add(BulletId::WATERBOM, BulletParamData(BulletId::WATERBOM, 1016032000, 1208000010, 1000400000, 1506070700));
    map.Add(BulletId::ICESHOT, BulletParamData(BulletId::ICESHOT, 1019033014, 1300000015, 1000700000, 1475070500));
    map.Add(BulletId::ICEBOM, BulletParamData(BulletId::ICEBOM, 1020032000, 1318000018, 1000400000, 1504070700));
    map.Add(BulletId::BLAST_S, BulletParamData(BulletId::BLAST_S, 1021034000, 1000000000, 1000006000, 1503090900));
    map.Add(BulletId::SEED, BulletParamData(BulletId::SEED, 1024036015, 1408000010, 1000300000, 1505050500));
    map.Add(BulletId::SPROUT, BulletParamData(BulletId::SPROUT, 1025035015, 1400000000, 1000008006, 1506150900));
    // Picture base 0 and an area of 0 by 0, yet it still has gravity 1.0 and x speed 1.2.
    map.Add(BulletId::HIDESEED, BulletParamData(BulletId::HIDESEED, 1000000000, 1410120000, 1000000000, 1500000000));
    map.Add(BulletId::LEAFCUTTER, BulletParamData(BulletId::LEAFCUTTER, 1028013000, 1400000012, 1000700000, 1486080400));
    map.Add(BulletId::STONEBOM, BulletParamData(BulletId::STONEBOM, 1029038000, 1514000011, 1000600000, 1504070700));
    map.Add(BulletId::STONE, BulletParamData(BulletId::STONE, 1030000000, 1518000018, 1000300000, 1505050500));
    // The gravity group 99 gives 9.9, the most two digits can hold.
    map.Add(BulletId::STONENEEDLE, BulletParamData(BulletId::STONENEEDLE, 1031039014, 1599000000, 1000008032, 1506110900));
    map.Add(BulletId::TORNADO, BulletParamData(BulletId::TORNADO, 1034013015, 1602000008, 1050316000, 1519060500));
    map.Add(BulletId::WINDCUTTER, BulletParamData(BulletId::WINDCUTTER, 1036040014, 1600000010, 1000200280, 1503090900));
    map.Add(BulletId::ELECBEAM, BulletParamData(BulletId::ELECBEAM, 1037041042, 1700000014, 1000806000, 1427200300));
    map.Add(BulletId::ELECBALL, BulletParamData(BulletId::ELECBALL, 1040041042, 1700000004, 1000008170, 1502090900));
    map.Add(BulletId::LASER, BulletParamData(BulletId::LASER, 1042033033, 1800000014, 1000808000, 1476140300));
    map.Add(BulletId::RAY, BulletParamData(BulletId::RAY, 1044033033, 1800000014, 1000808000, 1456100300));
    map.Add(BulletId::DARKBALL, BulletParamData(BulletId::DARKBALL, 1046043015, 1906000008, 1000412000, 1504070700));
    map.Add(BulletId::DARKSHOT, BulletParamData(BulletId::DARKSHOT, 1048043015, 1900000005, 1000512200, 1486080300));
    map.Add(BulletId::BLACKHOLE, BulletParamData(BulletId::BLACKHOLE, 1050044015, 1900000000, 1000004052, 1500151500));
    map.Add(BulletId::BLASTSHOT, BulletParamData(BulletId::BLASTSHOT, 1053045000, 1000000010, 1000600000, 1506030300));
    map.Add(BulletId::SLASH_S, BulletParamData(BulletId::SLASH_S, 1054013014, 1000000010, 1000500110, 1483030900));
    map.Add(BulletId::SLASH_L, BulletParamData(BulletId::SLASH_L, 1055013014, 1000000010, 1000500120, 1480041500));
    map.Add(BulletId::BLASTBOM, BulletParamData(BulletId::BLASTBOM, 1053036000, 1010000016, 1000000000, 1506030300));
    map.Add(BulletId::BLASTER, BulletParamData(BulletId::BLASTER, 1000000000, 1000000018, 1000000100, 1500000000));
    map.Add(BulletId::GUN, BulletParamData(BulletId::GUN, 1056034015, 1000000014, 1000900000, 1485050500));
    map.Add(BulletId::SINGLE_SMOKE, BulletParamData(BulletId::SINGLE_SMOKE, 1057000015, 1000000005, 1000000100, 1503090900));
    map.Add(BulletId::SMOKE_SHOT, BulletParamData(BulletId::SMOKE_SHOT, 1000043000, 1000000005, 1000000030, 1500000000));
    map.Add(BulletId::STONE_BLAST, BulletParamData(BulletId::STONE_BLAST, 1000037000, 1500000000, 1000600000, 1500000000));
    map.Add(BulletId::BEAM, BulletParamData(BulletId::BEAM, 1058045015, 1000000012, 1000808000, 1496100300));
    // This row and MULTI_SHOT_5 hold equal numbers; again only the identifier separates them.
    map.Add(BulletId::MULTI_SHOT_3, BulletParamData(BulletId::MULTI_SHOT_3, 1000045000, 1000000000, 1000800000, 1500000000));
    map.Add(BulletId::MULTI_SHOT_5, BulletParamData(BulletId::MULTI_SHOT_5, 1000045000, 1000000000, 1000800000, 1500000000));
    map.Add(BulletId::WATER_BLAST, BulletParamData(BulletId::WATER_BLAST, 1000031000, 1200000000, 1000600000, 1500000000));
    map.Add(BulletId::NEEDLE_SHOT, BulletParamData(BulletId::NEEDLE_SHOT, 1060013014, 1000000016, 1000700000, 1475070500));
    map.Add(BulletId::NEEDLE_SHOT_3, BulletParamData(BulletId::NEEDLE_SHOT_3, 1000013000, 1000000000, 1000800000, 1500000000));
    map.Add(BulletId::NEEDLE_BLAST, BulletParamData(BulletId::NEEDLE_BLAST, 1000034000, 1000000000, 1000800000, 1500000000));
    // Shares its pictures and sounds with ELECBEAM, but the radial speed is 6.0 instead of 1.4.
    // The area is 40 wide instead of 20, and its x offset is 38 - 50 = -12 instead of -8.
    map.Add(BulletId::THUNDER, BulletParamData(BulletId::THUNDER, 1037041042, 1700000060, 1000806000, 1387400300));
    map.Add(BulletId::THUNDER_TWIN, BulletParamData(BulletId::THUNDER_TWIN, 1000041000, 1000000000, 1000800000, 1500000000));
    map.Add(BulletId::THUNDER_BOLT, BulletParamData(BulletId::THUNDER_BOLT, 1000041000, 1000000000, 1000800000, 1500000000));
    map.Add(BulletId::BRIGHT_BLAST, BulletParamData(BulletId::BRIGHT_BLAST, 1061033000, 1800000000, 1000010000, 1500151500));
    map.Add(BulletId::ELEC_BLAST, BulletParamData(BulletId::ELEC_BLAST, 1064041000, 1700000000, 1000012000, 1500151500));
    return map;
}

const BulletParamMaster::Map& BulletParamMaster::GetParamMap() {
    // A static local is built on the first call, even when that call comes from another static's
    // initialiser, and lives until the program ends. References to its rows therefore stay valid.
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const BulletParamData& BulletParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const BulletParamData* row = map.Find(id);
    // A caller can detect the fallback by mBulletId, which is then ZERO rather than the requested
    // number.
    return row ? *row : *map.Find(BulletId::ZERO);
}

// The listed kinds have element digit 0 in their rows, but that digit alone is not enough: ARROW,
// SHURIKEN and GUN also have 0 and return false. A new kind has to be added here to take the
// shooter's element.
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

// This offset is separate from the attack area's y group, which is 0 for BLAST_L. The kinds that
// get 0.06 have areas of 15 by 15, while BLAST_S, with 9 by 9, gets 0.05. Resizing a row does not
// change the value here.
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
