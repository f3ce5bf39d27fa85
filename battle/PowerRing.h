// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {
class SceneObject;
class UiImage;
} // namespace engine

// The charge ring: placed where the finger goes down; the drag away from its
// centre sets the launch angle and power (distance over the radius), holding
// after the first move charges the attack for up to half a second.
class PowerRing : public engine::Component {
    ENGINE_COMPONENT(PowerRing)
public:
    static constexpr int CHIP_NUM = 64;
    static constexpr float DEG_INTERVAL = 5.625f;
    static constexpr float SLING_POWER_THRESHOLD = 10.0f;
    static constexpr float BASE_RADIUS = 40.0f;
    static constexpr float RADIUS_RANGE = 30.0f;
    static constexpr float MAX_CHARGE_TIME = 0.5f;

    std::vector<engine::UiImage*> LIST_IMG_CHIP;
    engine::SceneObject* CIRCLE_SIZE_GROUP = nullptr;
    engine::UiImage* IMG_CIRCLE = nullptr;
    engine::UiImage* IMG_POINTER = nullptr;

    PowerRing() { SetTicked(true); }
    template <class V> void References(V& v) {
        v.Each(ENGINE_REF(LIST_IMG_CHIP));
        v(ENGINE_REF(CIRCLE_SIZE_GROUP));
        v(ENGINE_REF(IMG_CIRCLE));
        v(ENGINE_REF(IMG_POINTER));
    }
    void Update(float deltaTime) override;

    // From the settings: the pull length in percent and the pull direction.
    void InitPowerRing(int pullLength, bool pullReverseFlg);
    void InitPowerRing(float radiusRatio, bool reverseFlg);
    void InputStart(engine::Vec2 pos);
    void InputMove(engine::Vec2 pos);
    void InputEnd();
    bool IsInput() const { return mInputFixPower > 0.2f; }
    float GetInputDeg() const { return mInputDeg; }
    float GetInputPower() const { return mInputFixPower; }
    float GetRawInputPower() const { return mInputPower; }
    float GetChargeRatio() const { return mChargeCount * 2.0f; }
    float GetRadius() const { return mRadius; }
    float GetRadiusRatio() const { return mRadiusRatio; }
    bool IsReverse() const { return mReverseFlg; }
    engine::Vec2 GetRingPos() const;
    void UpdatePowerRing(float deg, float power);
    // First and last mark of the highlighted arc for an angle (the arc of
    // marks 61 .. 3 wraps around 0).
    static void GetHighlightRange(float deg, int& first, int& last);
    static bool IsHighlighted(int index, float deg);

private:
    void FillChips();
    void SetRingPos(engine::Vec2 p);

    float mRadiusRatio = 1.0f;
    float mRadius = 40.0f;
    bool mReverseFlg = false;
    float mInputDeg = 0.0f;
    float mInputPower = 0.0f;
    float mInputFixPower = 0.0f;
    float mChargeCount = 0.0f;
};
