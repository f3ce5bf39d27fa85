// SPDX-License-Identifier: MIT
#include "ui/AsciiMaster.h"

namespace {
// Maps single UTF-8 characters to font cells and cuts text into such characters. Utf8 builds the
// table's keys, covering code points up to 0xFFFF, and SplitChars yields strings of the same form,
// so its pieces can go straight to GetCodeIndex.
std::string Utf8(unsigned cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::map<std::string, int> BuildMap() {
    std::map<std::string, int> map;
    // Lower-case letters exist only for a d h k m n o p r s t v y.
    const std::string missing = "\\`bcefgijlquwxz";
    for (unsigned c = 0x20; c <= 0x7E; ++c) {
        if (missing.find(static_cast<char>(c)) != std::string::npos) continue;
        map[Utf8(c)] = static_cast<int>(c - 0x20);
    }
    // These cells run from 98 to 159, clear of the ASCII cells, which end at 94.
    for (unsigned c = 0xFF62; c <= 0xFF9F; ++c) {
        if (c == 0xFF64) continue;
        map[Utf8(c)] = static_cast<int>(c - 0xFF00);
    }
    return map;
}
} // namespace

const std::map<std::string, int>& AsciiMaster::CHAR_MAP() {
    // Built once on the first call, then shared by reference.
    static const std::map<std::string, int> map = BuildMap();
    return map;
}

int AsciiMaster::GetCodeIndex(const std::string& ch) {
    const auto& map = CHAR_MAP();
    auto it = map.find(ch);
    return it == map.end() ? -1 : it->second;
}

std::vector<std::string> AsciiMaster::SplitChars(const std::string& str) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < str.size()) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        size_t len = 1;
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // A sequence cut short or lacking continuation bytes falls back to one byte, so the loop
        // still advances: a lone E3 81 at the end gives two pieces.
        bool ok = i + len <= str.size();
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(str[i + k]) & 0xC0) == 0x80;
        if (!ok) len = 1;
        out.push_back(str.substr(i, len));
        i += len;
    }
    return out;
}
