// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <string>
#include <vector>

// The character table of the bitmap fonts: a one-character string (UTF-8) to
// its cell in the font sheets. Printable ASCII maps to code - 0x20, the
// half-width katakana signs to code - 0xFF00 (their cells hold the game's own
// small pictures: "ｵｶ" a kill, "ｱｲ" a coin, "ｳｴ" a material).
class AsciiMaster {
public:
    static const std::map<std::string, int>& CHAR_MAP();
    // The glyph cell of a character, or -1 for a character the fonts lack.
    static int GetCodeIndex(const std::string& ch);
    // The characters of a UTF-8 text, one string each (a broken byte is one
    // character of its own, which no table entry matches).
    static std::vector<std::string> SplitChars(const std::string& str);
};
