// SPDX-License-Identifier: MIT
#include "monsters/MiniLifeBar.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace {
// The holder that a bar's sprite is scaled through (its left end).
engine::SceneObject* Holder(engine::SpriteRenderer* r) {
    // A sprite without a parent is scaled directly. A null sprite gives null, which ApplyScales
    // skips.
    if (!r) return nullptr;
    engine::SceneObject* parent = r->GetObject()->GetParent();
    return parent ? parent : r->GetObject();
}

void Show(engine::SpriteRenderer* r, bool show, float opacity) {
    if (!r) return;
    r->GetObject()->SetActive(show);
    r->SetColor(engine::Color(1, 1, 1, opacity));
}
} // namespace

// The front bar jumps to the new ratio. With instant the back bar jumps too; otherwise it stays at
// the old front value until the wait is over and Update moves it.
void MiniLifeBar::SetLifeRatio(float ratio, bool instant) {
    if (instant) {
        mMeterBackScale = ratio;
        mMeterWaitCount = 0.0f;
        mMeterMoveFlg = false;
    } else {
        // The back bar starts where the front bar was.
        mMeterBackScale = mMeterFrontScale;
        mMeterWaitCount = ratio <= 0.0f ? 0.5f : METER_WAIT_TIME;
        mMeterMoveFlg = true;
    }
    mMeterFrontScale = ratio;
    // From 0.999 up the life counts as full and the bar is hidden. At 0 the bar shows for 1 s:
    // after the 0.5 s wait the back bar has 0.5 s to move, enough for a quarter of the bar at
    // speed 0.5.
    mVisibleCount = ratio < 0.999f ? (ratio <= 0.0f ? 1.0f : VISIBLE_TIME) : 0.0f;
    ApplyScales();
    ApplyVisibility();
}

void MiniLifeBar::Update(float deltaTime) {
    if (mMeterMoveFlg) {
        if (mMeterWaitCount > 0.0f) {
            mMeterWaitCount -= deltaTime;
        } else {
            if (mMeterBackScale > mMeterFrontScale) {
                mMeterBackScale -= METER_MOVE_SPEED * deltaTime;
                // Landing exactly on the front value matters, because the movement ends on an
                // exact comparison of the two.
                if (mMeterBackScale <= mMeterFrontScale) mMeterBackScale = mMeterFrontScale;
            } else if (mMeterBackScale < mMeterFrontScale) {
                // After healing the front bar is ahead, so the back bar grows up to it.
                mMeterBackScale += METER_MOVE_SPEED * deltaTime;
                if (mMeterBackScale >= mMeterFrontScale) mMeterBackScale = mMeterFrontScale;
            }
            if (mMeterBackScale == mMeterFrontScale) mMeterMoveFlg = false;
            ApplyScales();
        }
    }
    if (mVisibleCount > 0.0f) {
        mVisibleCount -= deltaTime;
        if (mVisibleCount < 0.0f) mVisibleCount = 0.0f;
        // This also runs in the frame where the count reaches 0, and that call switches the
        // sprites off.
        ApplyVisibility();
    }
}

bool MiniLifeBar::IsShown() const { return mVisibleCount > 0.0f; }

float MiniLifeBar::GetOpacity() const {
    if (mVisibleCount <= 0.0f) return 0.0f;
    // The factor 2 is 1 / ERASE_TIME, so the fade starts from 1 without a jump; 0.25 s left gives
    // 0.5. Change both together.
    return mVisibleCount < ERASE_TIME ? 2.0f * mVisibleCount : 1.0f;
}

void MiniLifeBar::ApplyScales() {
    if (engine::SceneObject* h = Holder(SPRITE_METER_BACK)) h->SetLocalScale(mMeterBackScale, 1.0f);
    if (engine::SceneObject* h = Holder(SPRITE_METER_FRONT)) h->SetLocalScale(mMeterFrontScale, 1.0f);
}

void MiniLifeBar::ApplyVisibility() {
    const bool show = IsShown();
    const float opacity = GetOpacity();
    Show(SPRITE_METER_BASE, show, opacity);
    Show(SPRITE_METER_BACK, show, opacity);
    Show(SPRITE_METER_FRONT, show, opacity);
}
