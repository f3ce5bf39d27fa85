// SPDX-License-Identifier: MIT
#include "ui/TextWidth.h"

#include "engine/TextMeasure.h"

#include <unordered_map>

namespace TextWidth {

// Measures text through the engine, giving -1 when that fails. Widths are measured on each call,
// while block heights are worked out from two samples kept per font size.
float Of(const std::string& text, int fontSize) {
    if (text.empty()) return 0.0f;
    const engine::TextExtent e = engine::MeasureText(text, fontSize, 0.0f, false);
    return e.measured ? e.width : -1.0f;
}

// If one line measures 20 and two measure 45, three lines give 20 + 2 * 25 = 70.
float BlockHeight(int lines, int fontSize) {
    if (lines <= 0) return 0.0f;
    static std::unordered_map<int, float> one, two;
    auto measure = [fontSize](const char* s) {
        const engine::TextExtent e = engine::MeasureText(s, fontSize, 0.0f, false);
        return e.measured ? e.height : -1.0f;
    };
    // A failed measurement is stored too, so this font size then keeps giving -1.
    if (!one.count(fontSize)) one[fontSize] = measure("あ");
    if (!two.count(fontSize)) two[fontSize] = measure("あ\nあ");
    if (one[fontSize] < 0.0f || two[fontSize] < 0.0f) return -1.0f;
    // The first line and then a line skip for each further one.
    return one[fontSize] + static_cast<float>(lines - 1) * (two[fontSize] - one[fontSize]);
}

} // namespace TextWidth
