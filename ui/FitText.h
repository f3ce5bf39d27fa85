// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace engine {
class UiText;
}

// Puts a text into its element's box at the largest font size (from maxSize
// down to minSize) at which its lines, broken as LineBreaker breaks them by
// the renderer's widths, fit the box's width and height; at minSize when
// none does; the text's wrap is then off (its lines are broken). Without a
// font to measure with, the text is set as it is.
// Returns the size chosen.
int FitTextInBox(engine::UiText* text, const std::string& str, int maxSize, int minSize);
