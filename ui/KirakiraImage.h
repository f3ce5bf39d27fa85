// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
class UiText;
} // namespace engine

// Sparkle: while enabled, the target takes a new light random colour every
// 0.15 s, keeping its alpha.
class KirakiraImage : public engine::Component {
    ENGINE_COMPONENT(KirakiraImage)
public:
    static constexpr float KIRAKIRA_INTERVAL = 0.15f;
    // While false, Update returns before touching the countdown or the target.
    bool ENABLE_FLG = false;
    // Must point to an image before SetEnableFlg is called or ENABLE_FLG is set, as both paths use
    // it unchecked.
    engine::UiImage* IMG_TARGET = nullptr;

    KirakiraImage() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_TARGET));
    }
    void SetEnableFlg(bool flg);
    void Update(float deltaTime) override;

private:
    // Seconds left until the next colour. It starts at 0, so setting ENABLE_FLG directly recolours
    // on the first update with a positive delta.
    float mKiraKiraCount = 0.0f;
};

// The same sparkle for a text, with its own flag and countdown.
class KirakiraText : public engine::Component {
    ENGINE_COMPONENT(KirakiraText)
public:
    static constexpr float KIRAKIRA_INTERVAL = 0.15f;
    bool ENABLE_FLG = false;
    engine::UiText* TXT_TARGET = nullptr;

    KirakiraText() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(TXT_TARGET));
    }
    void SetEnableFlg(bool flg);
    void Update(float deltaTime) override;

private:
    float mKiraKiraCount = 0.0f;
};
