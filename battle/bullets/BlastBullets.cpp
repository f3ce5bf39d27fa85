// SPDX-License-Identifier: MIT
// Blasts, things that rise from the ground and fall back, and the trails of
// blasts or smoke that some shots leave.
#include "battle/bullets/BulletKindStep.h"
#include "engine/SceneObject.h"
#include "ids/RandomManager.h"

#include <cmath>

// Poses 0, 1 and 2, then gone.
void UpdateBlast(BulletKindStep& s) {
    if (!s.PoseTick()) return;
    if (s.Pose() >= 2) s.Disable();
    else s.ChangePose(s.Pose() + 1);
}

// Poses 0, 1, 2 (held longer), 1, 0, then gone; the counter is the step.
void UpdateRisingKind(BulletKindStep& s) {
    static constexpr int kPoses[] = {0, 1, 2, 1, 0};
    if (!s.PoseTick()) return;
    int& step = s.Counter();
    if (++step >= 5) {
        s.Disable();
        return;
    }
    if (step == 2) s.PoseCount() += static_cast<float>(s.Param().GetOption3()) / 100.0f;
    s.ChangePose(kPoses[step]);
}

void UpdateBlackHole(BulletKindStep& s) {
    s.Spin(180.0f);
    UpdateRisingKind(s);
}

// Every 0.05 s a small blast (or a puff of smoke) somewhere around the shot,
// farther out as it ages.
void UpdateTrail(BulletKindStep& s) {
    float& count = s.PoseCount();
    count -= s.dt;
    if (count > 0.0f) return;
    count = 0.05f;
    const bool blaster = s.Kind() == BulletId::BLASTER;
    const float r = s.t * (blaster ? 0.4f : 0.5f);
    s.Fire(blaster ? BulletId::BLAST_S : BulletId::SINGLE_SMOKE, 1.0f, s.x + s.rnd.GetFloatRand(-r, r),
           s.y + s.rnd.GetFloatRand(-r, r), 0.0f, 0.0f, true, 0.0f, 1.0f);
}

// Swells and shrinks over its time in play.
void UpdateSmokePuff(BulletKindStep& s) {
    const float span = static_cast<float>(s.Param().GetOption3()) / 100.0f - 0.5f;
    const float scale = span > 0.0f ? std::sin((1.0f - s.EraseCount() / span) * 2.8274333f) : 1.0f;
    if (s.pic) s.pic->SetLocalScale(scale, scale);
}

// Becoming a blast where it is.
void Explode(BulletKindStep& s) { s.ChangeKind(BulletId::EXPLOSION); }
void BigBlast(BulletKindStep& s) { s.ChangeKind(BulletId::BLAST_L); }
void SmallBlast(BulletKindStep& s) { s.ChangeKind(BulletId::BLAST_S); }
