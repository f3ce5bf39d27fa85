// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Widths of texts in the game's font as the renderer draws them, in
// interface pixels (the renderer's own measure at the default window's scale).
namespace TextWidth {
// -1 when the font cannot be measured.
float Of(const std::string& text, int fontSize);
// The height the renderer gives a block of this many lines.
float BlockHeight(int lines, int fontSize);
} // namespace TextWidth
