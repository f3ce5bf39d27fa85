// SPDX-License-Identifier: MIT
#pragma once
#include "battle/AttackData.h"
#include "engine/Component.h"
#include "ids/ObjTypeId.h"

#include <array>

namespace engine {
class SceneObject;
}
class WorldManager;

// The base of every object of the field (hero, monsters, bullets, dropped
// items): a position between the walls at 0 and the field width, a facing,
// a vertical speed under gravity, a local time scale, attack data and an inbox
// of up to five attackers whose attack areas touched its body.
class BaseObj : public engine::Component {
public:
    static constexpr int MAX_COLLIDE_RESERVE_NUM = 5;

    WorldManager* WORLD_MANAGER = nullptr;
    // Stops gravity and SubUpdate, but not UpdateObjBySec.
    bool TEST_PAUSE_FLG = false;
    // May be null. Its x scale is overwritten with -1 for left or 1 for right, so any other x
    // scaling set on it is lost.
    engine::SceneObject* DIR_GROUP = nullptr;

    static float msFieldRightEdge;

    // Engine entry points.
    void Awake() override;
    void Start() override;
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(DIR_GROUP));
    }

    void UpdateObj(float deltaTime);
    void UpdateObjBySec();

    void SetObjEnable(bool flg);
    bool IsObjEnable() const;
    ObjTypeId::ID GetObjTypeId() const { return SubGetObjTypeId(); }
    AttackData& GetAttackData() { return mAttackData; }
    const AttackData& GetAttackData() const { return mAttackData; }

    static void SetFieldRightEdge(float edge) { msFieldRightEdge = edge; }

    void SetLeftFlg(bool flg, bool init);
    bool IsLeft() const { return mLeftFlg; }

    void SetPos(float x, float y);
    float GetPosX() const;
    float GetPosY() const;
    void SetPosX(float x);
    void SetPosY(float y);
    void AddPosX(float addX, bool limitStop);
    void AddPosY(float addY, bool limitStop);

    // With the edge at 4.2, x 2.1 gives 0.5. The edge must not be zero, and SetPosRatioX does not
    // clamp.
    float GetPosRatioX() const { return GetPosX() / msFieldRightEdge; }
    static float CalcPosXFromRatio(float ratio) { return msFieldRightEdge * ratio; }
    void SetPosRatioX(float ratio) { SetPosX(CalcPosXFromRatio(ratio)); }
    float GetDistanceByLeftEdge() const { return GetPosX(); }
    float GetDistanceByRightEdge() const { return msFieldRightEdge - GetPosX(); }

    // Scales AddPosX, AddPosY and gravity; SetPos ignores it. At 0 the object neither falls nor
    // steps.
    void SetMoveSpeedRatio(float ratio) { mMoveSpeedRatio = ratio; }
    float GetMoveSpeedRatio() const { return mMoveSpeedRatio; }

    void DoJump(float jumpPower);
    // True for any height above the ground, falling included.
    bool IsJumping() const { return GetPosY() > 0.0f; }
    float GetJumpMoveY() const { return mJumpMoveY; }
    void SetJumpMoveY(float v) { mJumpMoveY = v; }

    void AddCollideReserveAttacker(BaseObj* attacker);
    BaseObj* GetCollideReserveAttacker();
    void ResetCollideReserveAttacker() { mCollideReserveNum.n = 0; }
    int GetCollideReserveNum() const { return mCollideReserveNum.n; }
    void DoCollideProcess() { SubCollideProcess(); }

protected:
    BaseObj() = default;
    BaseObj(const BaseObj&) = default;

    virtual void SubAwake() {}
    virtual void SubStart() {}
    virtual void SubUpdate(float deltaTime) {}
    virtual void SubUpdateBySec() {}
    virtual ObjTypeId::ID SubGetObjTypeId() const { return ObjTypeId::ZERO; }
    // Receives the vertical speed at touchdown, which is negative for a fall.
    virtual void SubLanding(float jumpMoveY) {}
    virtual float SubGetGravity() const;
    virtual void SubCollideProcess() {}

    bool mLeftFlg = false;
    float mJumpMoveY = 0.0f;
    float mMoveSpeedRatio = 1.0f;
    std::array<BaseObj*, MAX_COLLIDE_RESERVE_NUM> mCollideReserveArray{};
    // How many attackers wait in the inbox. They belong to this object, so a
    // copy starts with none.
    struct InboxCount {
        int n = 0;
        InboxCount() = default;
        InboxCount(const InboxCount&) {}
        InboxCount& operator=(const InboxCount&) = delete;
    };
    InboxCount mCollideReserveNum;
    AttackData mAttackData;
};
