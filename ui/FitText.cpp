// SPDX-License-Identifier: MIT
#include "ui/FitText.h"

#include "engine/Ui.h"
#include "ui/KinsokuText.h"
#include "ui/LineBreaker.h"
#include "ui/TextWidth.h"

// Tries font sizes from maxSize downwards, breaking the text anew at each, and keeps the first
// whose lines fit the box.
int FitTextInBox(engine::UiText* text, const std::string& str, int maxSize, int minSize) {
    if (!text) return maxSize;
    // A negative width means there is no font to measure with.
    if (TextWidth::Of("あ", maxSize) < 0.0f) {
        text->SetFontSize(maxSize);
        text->SetText(str);
        return maxSize;
    }
    const float w = text->GetSize().x * KinsokuText::WIDTH_USE, h = text->GetSize().y;
    std::string chosen;
    int size = maxSize;
    for (; size >= minSize; --size) {
        auto measure = [size](const std::string& s) { return TextWidth::Of(s, size); };
        const std::vector<std::string> lines = LineBreaker::Break(str, w, measure);
        bool fits = TextWidth::BlockHeight(static_cast<int>(lines.size()), size) <= h;
        // Breaking alone does not ensure the width, so each line is measured again.
        for (const std::string& l : lines) fits = fits && measure(l) <= w;
        chosen = LineBreaker::BreakToText(str, w, measure);
        if (fits) break;
    }
    // When nothing fits, the loop ends one below minSize, with chosen holding the breaks made at
    // minSize.
    if (size < minSize) size = minSize;
    text->SetFontSize(size);
    // The breaks are ours: the renderer's wrap would break the lines again.
    text->SetWrap(false);
    text->SetText(chosen);
    return size;
}
