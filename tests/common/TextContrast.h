// SPDX-License-Identifier: MIT
#pragma once
// How well a text reads in a drawn frame: within the text's box, the most
// common colour is taken as what lies behind the letters, and the pixels that
// stand out from it by a contrast ratio of 4.5 or more (the usual threshold
// for small text) are counted.
#include "common/CanvasRects.h"
#include "common/TestImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace testutil {

inline double Luminance(uint32_t rgba) {
    auto lin = [](uint32_t v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((rgba >> 24) & 0xFF) + 0.7152 * lin((rgba >> 16) & 0xFF) + 0.0722 * lin((rgba >> 8) & 0xFF);
}

inline double ContrastRatio(uint32_t a, uint32_t b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

struct ContrastCount {
    int total = 0;  // pixels of the box
    int strong = 0; // of them, standing out from the background
    uint32_t background = 0;
};

// The frame is the default 540 x 960 window: two pixels per canvas unit.
inline ContrastCount CountContrast(const Image& img, const engine::UiElement* e) {
    const CanvasBox b = BoxOf(e);
    const int x0 = std::max(0, static_cast<int>(270 + b.left * 2)), x1 = std::min(img.width, static_cast<int>(270 + b.right * 2));
    const int y0 = std::max(0, static_cast<int>(480 - b.top * 2)), y1 = std::min(img.height, static_cast<int>(480 - b.bottom * 2));
    std::map<uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[img.At(x, y) | 0xFFu];
    ContrastCount c;
    int best = -1;
    for (const auto& [colour, n] : counts)
        if (n > best) best = n, c.background = colour;
    for (const auto& [colour, n] : counts) {
        c.total += n;
        if (ContrastRatio(colour, c.background) >= 4.5) c.strong += n;
    }
    return c;
}

} // namespace testutil
