// SPDX-License-Identifier: MIT
// Balls that wobble, spin or bounce from the field's edges.
#include "battle/bullets/BulletKindStep.h"
#include "engine/SceneObject.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

#include <cmath>

void UpdateWaterBall(BulletKindStep& s) { s.Wobble(0.15f, 20.0f); }

void UpdateSpinningBall(BulletKindStep& s) { s.Spin(-480.0f); }

// Turns back a little beyond either edge of the field.
void UpdateDarkBall(BulletKindStep& s) {
    s.Wobble(0.15f, 10.0f);
    float& moveX = s.MoveX();
    if ((moveX < 0.0f && s.x < -0.06f) || (moveX > 0.0f && s.x > BaseObj::msFieldRightEdge + 0.06f)) {
        moveX = -moveX;
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_DORON);
    }
}

// A big water ball lands as the next smaller one, which goes on from here
// with most of the speed and a bounce.
void LandWaterSplit(BulletKindStep& s) {
    const float speed = s.MoveX();
    const AttackData a = s.Attack();
    const BulletId::ID smaller = s.Kind() == BulletId::WATERBALL_L ? BulletId::WATERBALL_M : BulletId::WATERBALL_S;
    s.bullet.InitBullet(s.Type(), smaller, a.mDamageValue / 2, a.mMotionRatio, a.mElementId, a.mElementValue / 2, s.x,
                        0.0f, 0.0f, 0.0f, s.bullet.IsLeft(), false, 0.0f, 1.0f);
    s.bullet.SetPos(s.x, 0.0f);
    s.MoveX() = 0.8f * speed;
    s.bullet.DoJump(-0.7f * s.jumpMoveY);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_BOUND);
}

// Bursts into three small water balls, and a big blast.
void HitWaterBurst(BulletKindStep& s) {
    for (float px : {0.2f, 0.0f, -0.2f})
        s.Fire(BulletId::WATERBALL_S, 0.25f, s.x, s.y - 0.15f, px, 0.5f, true, 0.1f, 1.0f);
    s.ChangeKind(BulletId::BLAST_L);
}

// Four ice shots at right angles from the way it has spun, and a small blast.
void HitIceBurst(BulletKindStep& s) {
    const float body = s.bullet.BODY_GROUP ? s.bullet.BODY_GROUP->GetLocalEuler().z : 0.0f;
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
        s.Fire(BulletId::ICESHOT, 0.25f, s.x, s.y - 0.15f, std::sin((body + a) * BulletKindStep::kRad),
               std::cos((body + a) * BulletKindStep::kRad), true, 0.1f, 1.0f);
    s.ChangeKind(BulletId::BLAST_S);
}

// Three stones thrown up and apart, with a crash.
void HitStoneBurst(BulletKindStep& s) {
    for (float px : {0.2f, 0.0f, -0.2f})
        s.Fire(BulletId::STONE, 0.5f, s.x, s.y - 0.15f, px, s.rnd.GetFloatRand(0.5f, 1.0f), true, 0.1f, 1.0f);
    s.Disable();
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_GASHAN);
}

// Bounces while it comes down hard, else a small blast.
void LandDarkBall(BulletKindStep& s) {
    if (s.jumpMoveY < -0.8f) {
        s.bullet.DoJump(-0.8f * s.jumpMoveY);
        s.MoveX() *= 0.8f;
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_DORON);
    } else {
        s.ChangeKind(BulletId::BLAST_S);
    }
}
