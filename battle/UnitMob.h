// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class UiImage;
}

// A small talking portrait of the interface (the king of the speech board):
// it opens and shuts its mouth and squashes for every character revealed.
class UnitMob : public engine::Component {
    ENGINE_COMPONENT(UnitMob)
public:
    static constexpr float ACTION_TIME = 0.2f;

    const engine::Sprite* PIC_1 = nullptr; // mouth shut
    const engine::Sprite* PIC_2 = nullptr; // mouth open
    engine::UiImage* IMG_BODY = nullptr;

    UnitMob() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_BODY));
    }
    void Update(float deltaTime) override;

    void DoKutiPaku();
    void StopKutiPaku();
    void SetKutiOpenFlg(bool open);
    bool IsKutiOpen() const { return mKutiOpenFlg; }
    float GetActionCount() const { return mActionCount; }

private:
    float mActionCount = 0.0f;
    bool mKutiOpenFlg = false;
    bool mTateNyonFlg = false;
};
