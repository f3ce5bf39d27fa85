// SPDX-License-Identifier: MIT
#pragma once
#include "battle/ObjBullet.h"

namespace engine {
class SceneObject;
}
class RandomManager;

// A moment of a bullet's own behaviour as a kind's routine sees it (a
// frame in play, a landing, a hit): where the bullet was when the step
// began, its flight numbers and pose, and the few things a kind may do
// (turn, flicker, fire children, become another kind, vanish).
class BulletKindStep {
public:
    static constexpr float kRad = 3.14159265f / 180.0f;

    // deltaTime for a frame in play, 0 otherwise; jumpMoveY the vertical
    // speed a landing came down at, 0 otherwise.
    BulletKindStep(ObjBullet& bullet, float deltaTime, float jumpMoveY = 0.0f);

    ObjBullet& bullet;
    const float dt;
    const float jumpMoveY;
    // The place and the age at the start of the step.
    const float x, y, t;
    // The launch direction in radians.
    const float phi;
    // The picture's object, or nothing for a bullet without one.
    engine::SceneObject* const pic;
    RandomManager& rnd;

    BulletId::ID Kind() const { return bullet.mParam->mBulletId; }
    const BulletParamData& Param() const { return *bullet.mParam; }
    BulletTypeId::ID Type() const { return bullet.mBulletType; }
    AttackData& Attack() { return bullet.mAttackData; }
    bool HasElement() const { return bullet.mAttackData.mElementId != ElementId::NORMAL; }
    UnitHero* Hero() const { return bullet.TARGET_HERO; }

    float& MoveX() { return bullet.mMoveX; }
    float& JumpMoveY() { return bullet.mJumpMoveY; }
    float& Gravity() { return bullet.mGravity; }
    float& PoseCount() { return bullet.mPoseCount; }
    // The kind's own counter (a dropped item's pick-up state, a rising
    // kind's step through its poses).
    int& Counter() { return bullet.mIntOpt; }
    float& EraseCount() { return bullet.mEraseCount; }
    float LaunchPowerRatio() const { return bullet.mTmpPowerRatio; }
    int Pose() const { return bullet.mPose; }

    // Counts the pose timer down; true when it ran out (and restarts it).
    bool PoseTick() { return bullet.PoseTick(dt); }
    void ChangePose(int pose) { bullet.ChangePose(pose); }
    void SetBasePicture(int picNo) { bullet.mBasePicNo = picNo; }
    // Between two poses, each time the timer runs out.
    void FlickerPose() {
        if (PoseTick()) ChangePose(1 - Pose());
    }
    void TurnAlongFlight() { bullet.TurnAlongFlight(); }
    void Spin(float degPerSec);
    // Squashes and stretches the picture by k at w radians a second.
    void Wobble(float k, float w);
    // The angle of flight in degrees.
    float FlightDeg() const { return bullet.FlightDeg(); }
    void HalveNumbers() { bullet.HalveNumbers(); }
    void SetVanish(float time) { bullet.SetVanish(time); }
    void Disable() { bullet.SetObjEnable(false); }
    void ChangeKind(BulletId::ID id, bool sound = true) { bullet.ChangeKind(id, sound); }
    ObjBullet* Fire(BulletId::ID id, float numScale, float fx, float fy, float powerX, float powerY, bool sound,
                    float offsetR, float ratio) {
        return bullet.Fire(id, numScale, fx, fy, powerX, powerY, sound, offsetR, ratio);
    }
    static void StopAlong(ObjBullet& other) { other.mMoveX = 0.0f; }
};
