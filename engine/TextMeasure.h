// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {

class UiText;

// The size, in interface pixels, that a text takes when drawn as the
// renderer draws it (the game's font at the window's scale, wrapped at the
// element's width when it wraps, CR LF one break).
struct TextExtent {
    float width = 0;
    float height = 0;
    bool measured = false; // false when the font cannot be opened
};
TextExtent MeasureText(const UiText& text, int windowScale = 2);
// The same for a text in a box of a width, font size and wrap.
TextExtent MeasureText(const std::string& text, int fontSize, float boxWidth, bool wrap, int windowScale = 2);

} // namespace engine
