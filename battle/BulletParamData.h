// SPDX-License-Identifier: MIT
#pragma once
#include "ids/CatalogMap.h"
#include "ids/BulletId.h"
#include "ids/ElementId.h"
#include "ids/SoundId.h"

// One bullet kind as the catalog holds it. Four packed decimal numbers, each a
// guard digit 1 followed by nine digits split into groups:
//   mPicShootHit                   PPP SSS HHH        picture base, shoot sound, hit sound
//   mElementGravityMovexMoveyMover E GG XX YY RR      element; gravity ratio, speeds x, y, radial (tenths)
//   mFrictionLimitOptions          FF L O PP QQQ      friction (tenths), wall stop, options 1, 2, 3
//   mOffsetSizeYobi                XX Y WW HH 00      attack area: offset x (+50), offset y, width, height
// The getters are integer arithmetic on those digits.
class BulletParamData {
public:
    BulletParamData(BulletId::ID bulletId, int picShootHit, int elementGravityMovexMoveyMover,
                    int frictionLimitOptions, int offsetSizeYobi);

    int GetBasePicNo() const;
    SoundId::ID GetShootSoundId() const;
    SoundId::ID GetHitSoundId() const;

    ElementId::ID GetElementId() const;
    float GetGravityRatio() const;
    float GetMoveX() const;
    float GetMoveY() const;
    float GetMoveR() const;

    float GetFriction() const;
    bool IsLimitStop() const;
    // A minimum launch strength in tenths.
    int GetOption1() const;
    // An animation interval in hundredths of a second.
    int GetOption2() const;
    // An extra hold or a lifetime in hundredths of a second.
    int GetOption3() const;

    // The attack area in hundredths of a unit.
    int GetOffsetX() const;
    int GetOffsetY() const;
    int GetSizeWidth() const;
    int GetSizeHeight() const;

    BulletId::ID mBulletId;
    int mPicShootHit;
    int mElementGravityMovexMoveyMover;
    int mFrictionLimitOptions;
    int mOffsetSizeYobi;
};

// The bullet catalog: one row per kind, built once on first use.
class BulletParamMaster {
public:
    using Map = CatalogMap<BulletId::ID, BulletParamData>;

    static const Map& GetParamMap();
    // The kind's row; the ZERO row for an identifier without one.
    static const BulletParamData& GetParam(int id);
    // Kinds without an element of their own that take the shooter's.
    static bool IsEnableElementColor(int id);
    static float GetHitMagicOffsetY(int id);

private:
    static Map BuildParamMap();
};
