#pragma once
#include "frame/ids/BulletId.h"
#include "frame/ids/ElementId.h"
#include "frame/ids/SoundId.h"

// One bullet kind: its picture base, sounds, element, flight numbers,
// options and attack area.
//
// This first form keeps the numbers already decoded (speeds and ratios as
// floats, the area in hundredths of a unit); the bullet catalog with its
// packed fields replaces it.
struct BulletParamData {
    BulletId::ID mBulletId = BulletId::ZERO;
    int mBasePicNo = 0;
    SoundId::ID mShootSoundId = SoundId::SE_ZERO;
    SoundId::ID mHitSoundId = SoundId::SE_ZERO;
    ElementId::ID mElementId = ElementId::NORMAL;
    float mGravityRatio = 1.0f;
    float mMoveX = 0.0f, mMoveY = 0.0f, mMoveR = 0.0f;
    float mFriction = 0.0f;
    bool mLimitStop = false;
    int mOption1 = 0, mOption2 = 0, mOption3 = 0;
    int mOffsetX = -50, mOffsetY = 0, mWidth = 0, mHeight = 0;
};

class BulletParamMaster {
public:
    // The kind's entry; the ZERO entry for an identifier outside the set.
    static const BulletParamData& GetParam(int id);
    // Kinds without an element of their own that take the shooter's.
    static bool IsEnableElementColor(int id);
    static float GetHitMagicOffsetY(int id);
};
