// SPDX-License-Identifier: MIT
// Movement shared by the flying behaviour types of MonsterSimple (their own
// routines are in monsters/kinds/). Each flyer bounces off the ground with a
// jump; once it starts to sink, gravity lets go and it moves itself.
#include "monsters/MonsterSimple.h"

#include "battle/UnitHero.h"

float MonsterSimple::HeroX() const { return TARGET_HERO->GetPosX(); }
float MonsterSimple::HeroY() const { return TARGET_HERO->GetPosY(); }

void MonsterSimple::MoveByY(float v, float deltaTime) { AddPosY(v * deltaTime, true); }

// Tmp2 holds the dash velocity and Tmp1 its target. The sign of the velocity tells which side the
// target is passed from. The dash also ends at either end of the field, so a target beyond the
// edge cannot keep it running. Only x is cleared; a y part goes on by itself.
void MonsterSimple::StepDashX(float deltaTime) {
    const float vx = mSimpleActionVectorTmp2.x;
    MoveBy(vx, deltaTime);
    const float x = GetPosX(), tx = mSimpleActionVectorTmp1.x;
    const float ratio = GetPosRatioX();
    if ((vx < 0.0f && x <= tx) || (vx > 0.0f && x >= tx) || ratio <= 0.0f || ratio >= 1.0f)
        mSimpleActionVectorTmp2.x = 0.0f;
}

// Works like StepDashX but without a field limit: only reaching the target height ends it. The
// position is not snapped, so it may end slightly past the target.
void MonsterSimple::StepDashY(float deltaTime) {
    const float vy = mSimpleActionVectorTmp2.y;
    if (vy == 0.0f) return;
    MoveByY(vy, deltaTime);
    const float y = GetPosY(), ty = mSimpleActionVectorTmp1.y;
    if ((vy < 0.0f && y <= ty) || (vy > 0.0f && y >= ty)) mSimpleActionVectorTmp2.y = 0.0f;
}

