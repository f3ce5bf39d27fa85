// SPDX-License-Identifier: MIT
#include "battle/BaseObj.h"

#include "engine/SceneObject.h"
#include "ids/GameConst.h"

// Moves and turns one object of the field, lets it fall, and holds its attackers until they are
// processed. UpdateObj applies gravity first and calls SubUpdate afterwards, so a subclass sees
// the new height. mMoveSpeedRatio scales both gravity and each added step, so a slowed object
// follows the same arc at a slower pace. The attacker inbox is read last in, first out.
float BaseObj::msFieldRightEdge = 1.0f;

void BaseObj::Awake() {
    mLeftFlg = true;
    const auto& s = DIR_GROUP->GetLocalScale();
    DIR_GROUP->SetLocalScale(-1.0f, s.y, s.z);
    SubAwake();
}

void BaseObj::Start() { SubStart(); }

float BaseObj::SubGetGravity() const { return GameConst::GRAVITY; }

void BaseObj::UpdateObj(float deltaTime) {
    if (TEST_PAUSE_FLG) return;
    float g = SubGetGravity();
    float r = mMoveSpeedRatio;
    if (GetPosY() > 0.0f && g * r != 0.0f) {
        mJumpMoveY -= g * r * deltaTime;
        AddPosY(mJumpMoveY * deltaTime, true);
        // The exact comparison works because AddPosY has just clamped the height to 0. The speed
        // is cleared before the hook, so a DoJump made inside SubLanding is kept.
        if (GetPosY() == 0.0f) {
            float kept = mJumpMoveY;
            mJumpMoveY = 0.0f;
            SubLanding(kept);
        }
    }
    SubUpdate(deltaTime);
}

void BaseObj::UpdateObjBySec() { SubUpdateBySec(); }

void BaseObj::SetObjEnable(bool flg) { GetObject()->SetActive(flg); }
bool BaseObj::IsObjEnable() const { return GetObject()->IsActiveInHierarchy(); }

void BaseObj::SetLeftFlg(bool flg, bool init) {
    if (!init && flg == mLeftFlg) return;
    mLeftFlg = flg;
    const auto& s = DIR_GROUP->GetLocalScale();
    DIR_GROUP->SetLocalScale(flg ? -1.0f : 1.0f, s.y, s.z);
}

void BaseObj::SetPos(float x, float y) {
    const auto& p = GetObject()->GetLocalPosition();
    GetObject()->SetLocalPosition(x, y, p.z);
}
float BaseObj::GetPosX() const { return GetObject()->GetLocalPosition().x; }
float BaseObj::GetPosY() const { return GetObject()->GetLocalPosition().y; }
void BaseObj::SetPosX(float x) { SetPos(x, GetPosY()); }
void BaseObj::SetPosY(float y) { SetPos(GetPosX(), y); }

void BaseObj::AddPosX(float addX, bool limitStop) {
    float x = GetPosX() + mMoveSpeedRatio * addX;
    if (limitStop) {
        if (x < 0.0f) x = 0.0f;
        if (x > msFieldRightEdge) x = msFieldRightEdge;
    }
    SetPosX(x);
    // Without the wall stop an object may go 0.2 past either edge before it is disabled.
    if (!limitStop && (x < -0.2f || x > msFieldRightEdge + 0.2f)) SetObjEnable(false);
}

void BaseObj::AddPosY(float addY, bool limitStop) {
    float y = GetPosY() + mMoveSpeedRatio * addY;
    if (limitStop && y < 0.0f) y = 0.0f;
    SetPosY(y);
}

void BaseObj::DoJump(float jumpPower) {
    mJumpMoveY = jumpPower;
    // UpdateObj skips the fall at height 0, so without this small lift the jump speed would never
    // move the object.
    if (GetPosY() <= 0.0f) SetPosY(0.001f);
}

void BaseObj::AddCollideReserveAttacker(BaseObj* attacker) {
    if (mCollideReserveNum.n >= MAX_COLLIDE_RESERVE_NUM) return;
    mCollideReserveArray[mCollideReserveNum.n++] = attacker;
}

BaseObj* BaseObj::GetCollideReserveAttacker() {
    if (mCollideReserveNum.n <= 0) return nullptr;
    return mCollideReserveArray[--mCollideReserveNum.n];
}
