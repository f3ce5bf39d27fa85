// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <vector>

// Breaks a text into lines that fit a width, as Japanese is set: a line may
// end between any two kana or kanji, but never starts with a long-vowel mark,
// a small kana or closing punctuation (ー、。」）！？ and their kin) and never
// ends with an opening bracket; runs of Latin letters and digits (a word, a
// number with its unit) are not split, and katakana runs only when nothing
// else fits. Spaces are break points and are dropped at a break. CR LF, LF
// and CR are breaks of their own. A word longer than the whole width is cut
// where it must be.
namespace LineBreaker {
// The width a string takes on a line.
using Measure = std::function<float(const std::string&)>;

std::vector<std::string> Break(const std::string& text, float width, const Measure& measure);
// The lines joined by LF.
std::string BreakToText(const std::string& text, float width, const Measure& measure);

// Kinsoku classes of one character (a Unicode code point).
bool IsNoLineStart(char32_t c);
bool IsNoLineEnd(char32_t c);
} // namespace LineBreaker
