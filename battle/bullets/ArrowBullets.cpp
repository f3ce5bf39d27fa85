// SPDX-License-Identifier: MIT
// Arrows and throwing stars: they stick where they hit or land and can
// still hurt there until they have vanished; blast arrows burst.
#include "battle/bullets/BulletKindStep.h"

namespace {
void StickInPlace(BulletKindStep& s) {
    s.Gravity() = 0.0f;
    s.MoveX() = 0.0f;
    s.JumpMoveY() = 0.0f;
    s.Attack().mThroughFlg = true;
    s.SetVanish(ObjBullet::ERASE_TIME);
}

void StickInGround(BulletKindStep& s) {
    s.bullet.SetPosY(0.0f);
    s.MoveX() = 0.0f;
    s.Gravity() = 0.0f;
    s.SetVanish(ObjBullet::ERASE_TIME);
}

BulletId::ID BlastOf(const BulletKindStep& s) { return s.HasElement() ? BulletId::BLAST_L : BulletId::EXPLOSION; }
} // namespace

void HitStick(BulletKindStep& s) { StickInPlace(s); }

void HitStickAndBlast(BulletKindStep& s) {
    StickInPlace(s);
    s.ChangeKind(BlastOf(s));
}

// Goes on through, leaving a blast where it hit.
void HitPierceAndBlast(BulletKindStep& s) { s.Fire(BlastOf(s), 1.0f, s.x, s.y, 0.0f, 0.0f, true, 0.1f, 1.0f); }

void LandStick(BulletKindStep& s) { StickInGround(s); }

void LandStickAndBlast(BulletKindStep& s) {
    StickInGround(s);
    s.ChangeKind(BlastOf(s));
}
