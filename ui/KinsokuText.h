// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class SceneObject;
class UiText;
} // namespace engine

// Sets the line breaks of a wrapped Japanese text itself, by the rules of
// LineBreaker and the renderer's widths, whenever its text changes: the
// renderer's own wrap would cut a word or start a line with 。 or ー (and it
// measures a line with what follows its break). The text's breaks are then
// its own and the renderer's wrap is switched off for it.
class KinsokuText : public engine::Component {
    ENGINE_COMPONENT(KinsokuText)
public:
    // Of the width, what the broken lines may take: all of it (the lines are
    // the renderer's own at the default scale; a larger window rounds them
    // by a pixel at most, and the renderer does not break them again).
    static constexpr float WIDTH_USE = 1.0f;

    KinsokuText() = default;
    KinsokuText(const KinsokuText& other);
    ~KinsokuText() override;
    void Start() override;
    // Breaks the text now if it changed.
    void Apply();
    // The text as the screen set it, before the breaks.
    const std::string& GetSourceText() const { return mSource; }

    // Gives every wrapped text under root (shown or not) its own breaker,
    // and root the pass that keeps them broken.
    static void AttachToWrappedTexts(engine::SceneObject* root);

private:
    bool mRegistered = false;
    bool mOwned = false; // the wrap was the renderer's and is now ours
    std::string mSource;
    std::string mOutput;
    float mWidth = -1.0f;
    int mFontSize = -1;
};

// Once a frame, after every other component of its scene, breaks the texts
// that changed: a text set in any update of the frame is drawn broken.
class KinsokuPass : public engine::Component {
    ENGINE_COMPONENT(KinsokuPass)
public:
    KinsokuPass() { SetTicked(true); }
    void Start() override;
    void Update(float deltaTime) override;
};
