// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}
class WorldManager;

// The dark curtain that ends a quest: clear for its first 0.4 s, it darkens
// over the next 0.6 s and, 2 s after it opened, asks the world to finish the
// quest, once.
class FinishCurtain : public engine::Component {
    ENGINE_COMPONENT(FinishCurtain)
public:
    static constexpr float ACTION_TIME = 2.0f;
    static constexpr float CURTAIN_OPACITY = 0.7f;

    WorldManager* WORLD_MANGER = nullptr;
    engine::UiImage* IMG_CURTAIN = nullptr;

    FinishCurtain() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANGER));
        v(ENGINE_REF(IMG_CURTAIN));
    }
    void Update(float deltaTime) override;

    void OpenCurtain();
    void CloseCurtain();
    bool IsOpenCurtain() const { return mOpenFlg; }
    float GetActionCount() const { return mActionCount; }
    float CalcOpacity() const;

private:
    float mActionCount = 0.0f;
    bool mOpenFlg = false;
};
