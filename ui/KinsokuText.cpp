// SPDX-License-Identifier: MIT
#include "ui/KinsokuText.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/LineBreaker.h"
#include "ui/TextWidth.h"

#include <algorithm>
#include <vector>

namespace {
// Kept to the very end of the process: a scene held by a global may go
// after every static of this file.
std::vector<KinsokuText*>& Registered() {
    static auto* texts = new std::vector<KinsokuText*>();
    return *texts;
}
} // namespace

KinsokuText::KinsokuText(const KinsokuText& other)
    : engine::Component(other), mOwned(other.mOwned), mWidth(-1.0f), mFontSize(-1) {}

KinsokuText::~KinsokuText() {
    if (!mRegistered) return;
    auto& all = Registered();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void KinsokuText::Start() {
    if (!mRegistered) Registered().push_back(this);
    mRegistered = true;
    Apply();
}

void KinsokuText::Apply() {
    engine::UiText* text = GetObject()->GetComponent<engine::UiText>();
    if (!text) return;
    if (!mOwned) {
        if (!text->GetWrap()) return;
        mOwned = true;
    }
    const float width = text->GetSize().x;
    const int size = text->GetFontSize();
    if (text->GetText() == mOutput && width == mWidth && size == mFontSize) return;
    // A new text from the screen, or the same one in a new box or size.
    if (text->GetText() != mOutput) mSource = text->GetText();
    mWidth = width;
    mFontSize = size;
    if (TextWidth::Of("あ", size) < 0.0f) {
        // No font to measure with: the renderer wraps.
        mOutput = mSource;
        text->SetWrap(true);
        return;
    }
    mOutput = LineBreaker::BreakToText(mSource, width * WIDTH_USE,
                                       [size](const std::string& s) { return TextWidth::Of(s, size); });
    text->SetWrap(false);
    text->SetText(mOutput);
}

namespace {
void AttachBelow(engine::SceneObject* o) {
    if (auto* text = o->GetComponent<engine::UiText>(); text && text->GetWrap() && !o->GetComponent<KinsokuText>())
        o->AddComponent<KinsokuText>();
    for (size_t i = 0; i < o->GetChildCount(); ++i) AttachBelow(o->GetChild(i));
}
} // namespace

void KinsokuText::AttachToWrappedTexts(engine::SceneObject* root) {
    if (!root) return;
    if (!root->GetComponent<KinsokuPass>()) root->AddComponent<KinsokuPass>();
    AttachBelow(root);
}

void KinsokuPass::Start() {
    // Last in the frame's order of updates.
    SetTicked(false);
    SetTicked(true);
}

void KinsokuPass::Update(float) {
    // Applying never adds or removes texts.
    for (KinsokuText* t : Registered())
        if (t->GetObject()->IsActiveInHierarchy()) t->Apply();
}
