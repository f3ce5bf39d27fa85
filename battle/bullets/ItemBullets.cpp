// SPDX-License-Identifier: MIT
// Dropped items: materials, coins and gems lying in the field, and the
// little rise of one picked up.
#include "battle/UnitHero.h"
#include "battle/bullets/BulletKindStep.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

#include <cmath>

// Counter: 1 lying, 2 drawn to the hero (the suction skill), 0 going away.
void UpdateDroppedItem(BulletKindStep& s) {
    int& state = s.Counter();
    if (state > 0) {
        if (s.t > 10.0f) {
            state = 0;
            s.SetVanish(1.0f);
        } else if (s.t > 0.6f) {
            s.Attack().mThroughFlg = false;
        }
        if (state == 2 && s.Hero()) {
            const float d = s.Hero()->GetPosX() - s.x;
            s.bullet.AddPosX((d * 0.5f + (d > 0 ? 0.2f : -0.2f)) * s.dt, true);
        }
    }
    if (s.pic && s.JumpMoveY() != 0.0f) s.Wobble(0.2f, 20.0f);
    const float ratio = s.bullet.GetPosRatioX();
    float& moveX = s.MoveX();
    if ((moveX < 0.0f && ratio <= 0.0f) || (moveX > 0.0f && ratio >= 1.0f)) moveX *= -0.7f;
}

void UpdatePickedItem(BulletKindStep& s) {
    s.bullet.AddPosY(0.6f * s.dt, false);
    if (s.pic) s.pic->SetLocalScale(std::sin(s.EraseCount() * 2.0f * 4.712389f), 1.0f);
}

// Picked up: rises a little as it goes.
void HitPickUp(BulletKindStep& s) { s.bullet.InitMaterialEffect(); }

// Bounces while it comes down hard, hops on towards a hero with suction,
// else lies still.
void LandItem(BulletKindStep& s) {
    if (s.jumpMoveY < -0.45f) {
        s.bullet.DoJump(-0.9f * s.jumpMoveY);
        s.MoveX() *= 0.9f;
    } else if (s.Counter() == 2) {
        s.bullet.DoJump(0.6f);
        s.MoveX() *= 0.8f;
    } else {
        s.MoveX() = 0.0f;
        if (s.pic) s.pic->SetLocalScale(1, 1);
    }
}
