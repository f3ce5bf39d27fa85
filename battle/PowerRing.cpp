// SPDX-License-Identifier: MIT
#include "battle/PowerRing.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Turns a drag into an angle and a power and draws them as a ring of chips, a circle and a
// pointer. InputStart places the ring, InputMove measures the finger against its centre and
// redraws through UpdatePowerRing, and InputEnd returns the drawing to power 0. Update separately
// counts the charge time once a move has given some power.
constexpr float kRad = 3.14159265f / 180.0f;

void SetAlpha(engine::UiImage* img, float a) {
    if (!img) return;
    engine::Color c = img->GetColor();
    c.a = a;
    img->SetColor(c);
}

// Chips 4, 12, 20 and so on to 60 are twice as wide. They sit at 22.5 degrees and every 45 after
// it, on the borders between the arcs of GetHighlightRange, which leave them out.
float ChipWidth(int i) { return i % 8 == 4 ? 2.0f : 1.0f; }

// The chips' directions around the ring, worked out once: the ring is redrawn
// every frame of a drag.
struct ChipDirection {
    float cos, sin;
};
const ChipDirection& ChipDirectionOf(int index) {
    static const auto table = [] {
        std::array<ChipDirection, PowerRing::CHIP_NUM> t{};
        for (int i = 0; i < PowerRing::CHIP_NUM; ++i) {
            float a = static_cast<float>(i) * PowerRing::DEG_INTERVAL * kRad;
            t[i] = {std::cos(a), std::sin(a)};
        }
        return t;
    }();
    // There is no range check: index must lie in 0 .. CHIP_NUM - 1, which UpdatePowerRing tests
    // before calling.
    return table[index];
}
} // namespace

void PowerRing::InitPowerRing(int pullLength, bool pullReverseFlg) {
    // A pull length of 100 gives ratio 0.5 and radius 40; 200 gives ratio 1.0 and radius 70.
    InitPowerRing(static_cast<float>(pullLength) / 100.0f * 0.5f, pullReverseFlg);
}

void PowerRing::InitPowerRing(float radiusRatio, bool reverseFlg) {
    mRadiusRatio = radiusRatio;
    mReverseFlg = reverseFlg;
    mRadius = (radiusRatio - 0.5f) * 60.0f + 40.0f;
    IMG_CIRCLE->SetSize(2.0f * mRadius + 2.0f, 2.0f * mRadius + 2.0f);
    mInputDeg = 0.0f;
    mInputPower = 0.0f;
    mInputFixPower = 0.0f;
    UpdatePowerRing(0.0f, 0.0f);
    // Runs after UpdatePowerRing, which fills the list and stretches the arc for angle 0; this
    // puts those chips back to plain height.
    for (size_t i = 0; i < LIST_IMG_CHIP.size(); ++i)
        LIST_IMG_CHIP[i]->GetObject()->SetLocalScale(ChipWidth(static_cast<int>(i)) * (radiusRatio + 0.5f),
                                                    radiusRatio + 0.5f);
}

engine::Vec2 PowerRing::GetRingPos() const {
    const auto& p = GetObject()->GetLocalPosition();
    return {p.x, p.y};
}

void PowerRing::SetRingPos(engine::Vec2 p) { GetObject()->SetLocalPosition(p.x, p.y); }

void PowerRing::InputStart(engine::Vec2 pos) {
    SetRingPos(pos);
    mInputFixPower = 0.0f;
    mChargeCount = 0.0f;
    mInputDeg = 0.0f;
    mInputPower = 0.0f;
    IMG_CIRCLE->GetObject()->SetLocalScale(0, 0);
    UpdatePowerRing(0.0f, 0.0f);
}

void PowerRing::InputMove(engine::Vec2 p) {
    engine::Vec2 c = GetRingPos();
    // Normally the shot goes opposite to the drag, as with a slingshot; in reverse mode it follows
    // the finger.
    engine::Vec2 d = mReverseFlg ? p - c : c - p;
    mInputDeg = std::atan2(d.y, d.x) * 57.29578f;
    mInputPower = d.Length() / mRadius;
    mInputFixPower = std::min(mInputPower, 1.0f);
    // Past 1.25 radii the ring is pulled along behind the finger at the same angle. With radius 40
    // and the finger 100 left of the centre, the centre moves 50 left and the finger is again 50
    // away, so easing back lowers the power soon.
    if (mInputPower > 1.25f) {
        mInputPower = 1.25f;
        float s = mReverseFlg ? -1.0f : 1.0f;
        float r = mInputDeg * kRad;
        SetRingPos({p.x + s * 1.25f * mRadius * std::cos(r), p.y + s * 1.25f * mRadius * std::sin(r)});
    }
    UpdatePowerRing(mInputDeg, mInputFixPower);
}

void PowerRing::InputEnd() {
    mInputFixPower = 0.0f;
    mChargeCount = 0.0f;
    mInputDeg = 0.0f;
    mInputPower = 0.0f;
    IMG_CIRCLE->GetObject()->SetLocalScale(0, 0);
    UpdatePowerRing(0.0f, 0.0f);
}

void PowerRing::Update(float deltaTime) {
    if (mInputPower > 0.0f && mChargeCount < MAX_CHARGE_TIME) {
        mChargeCount = std::min(mChargeCount + deltaTime, MAX_CHARGE_TIME);
        // The circle grows from about 0.3 to exactly 1.0 at half a second: 0.5 * 2 * 0.7 + 0.3.
        float s = mChargeCount * 2.0f * 0.7f + 0.3f;
        IMG_CIRCLE->GetObject()->SetLocalScale(s, s);
    }
}

void PowerRing::GetHighlightRange(float deg, int& first, int& last) {
    // The sector around 180 degrees spans both ends of the angle range, so it needs two tests. A
    // border angle belongs to the sector below it: 22.5 still gives 61 .. 3.
    if (deg > 157.5f || deg <= -157.5f) { first = 29; last = 35; }
    else if (deg > 112.5f) { first = 21; last = 27; }
    else if (deg > 67.5f) { first = 13; last = 19; }
    else if (deg > 22.5f) { first = 5; last = 11; }
    else if (deg > -22.5f) { first = 61; last = 3; }
    else if (deg > -67.5f) { first = 53; last = 59; }
    else if (deg > -112.5f) { first = 45; last = 51; }
    else { first = 37; last = 43; }
}

bool PowerRing::IsHighlighted(int index, float deg) {
    int first, last;
    GetHighlightRange(deg, first, last);
    if (first <= last) return index >= first && index <= last;
    // The arc wraps past chip 63, so an index on either side of the gap counts.
    return index >= first || index <= last;
}

void PowerRing::FillChips() {
    // Copies the first chip until there are CHIP_NUM; an empty list has nothing to copy and stays
    // empty.
    while (!LIST_IMG_CHIP.empty() && static_cast<int>(LIST_IMG_CHIP.size()) < CHIP_NUM) {
        engine::SceneObject* copy = LIST_IMG_CHIP.front()->GetObject()->Copy();
        int i = static_cast<int>(LIST_IMG_CHIP.size());
        copy->SetLocalEuler(0, 0, static_cast<float>(i) * DEG_INTERVAL);
        copy->SetLocalScale(ChipWidth(i) * (mRadiusRatio + 0.5f), mRadiusRatio + 0.5f);
        LIST_IMG_CHIP.push_back(copy->GetComponent<engine::UiImage>());
    }
}

void PowerRing::UpdatePowerRing(float deg, float power) {
    FillChips();
    float base = mRadiusRatio + 0.5f;
    float opacity = power > 0.5f ? 1.0f : 2.0f * power;
    for (size_t i = 0; i < LIST_IMG_CHIP.size(); ++i) {
        int idx = static_cast<int>(i);
        engine::SceneObject* o = LIST_IMG_CHIP[i]->GetObject();
        // A list longer than the table works out its directions directly instead of reading past
        // the end.
        if (idx < CHIP_NUM) {
            const ChipDirection& dir = ChipDirectionOf(idx);
            o->SetLocalPosition(dir.cos * mRadius * power, dir.sin * mRadius * power);
        } else {
            float a = static_cast<float>(idx) * DEG_INTERVAL * kRad;
            o->SetLocalPosition(std::cos(a) * mRadius * power, std::sin(a) * mRadius * power);
        }
        o->SetLocalEuler(0, 0, static_cast<float>(idx) * DEG_INTERVAL);
        float h = IsHighlighted(idx, deg) ? base * 3.2f : base;
        o->SetLocalScale(ChipWidth(idx) * base, h);
        SetAlpha(LIST_IMG_CHIP[i], opacity);
    }
    const float circle = power * 0.75f * (mRadiusRatio * 0.2f + 0.9f);
    CIRCLE_SIZE_GROUP->SetLocalScale(circle, circle);
    SetAlpha(IMG_CIRCLE, opacity * 0.8f);
    SetAlpha(IMG_POINTER, power);
    float r = deg * kRad;
    engine::SceneObject* pointer = IMG_POINTER->GetObject();
    pointer->SetLocalPosition(std::cos(r) * mRadius * power, std::sin(r) * mRadius * power);
    pointer->SetLocalEuler(0, 0, deg);
    const float s = base * power;
    pointer->SetLocalScale(s, s);
}
