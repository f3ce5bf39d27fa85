// SPDX-License-Identifier: MIT
#include "ui/LineBreaker.h"

#include <cstddef>

namespace {
struct Char {
    char32_t code;
    std::string utf8;
};

std::vector<Char> Decode(const std::string& s) {
    std::vector<Char> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        char32_t c = n == 1 ? b : (n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07);
        for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({c, s.substr(i, n)});
        i += n;
    }
    return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Letters, digits and the signs that stand inside a Latin word or number.
bool IsWordChar(char32_t c) {
    if (c > 0x20 && c < 0x7F) return true;
    // Full-width digits and letters.
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC || (c >= 0xFF66 && c <= 0xFF9F); }

// How willingly a line ends between two characters.
enum Gap { KINSOKU = 0, INSIDE_WORD = 1, INSIDE_KATAKANA = 2, FREE = 3 };

// The gap before cs[g]. At spaces a line may end, unless what follows them
// may not start one.
Gap GapAt(const std::vector<Char>& cs, size_t g) {
    const Char& a = cs[g - 1];
    const Char& b = cs[g];
    if (IsSpace(a.code) || IsSpace(b.code)) {
        size_t next = g;
        while (next < cs.size() && IsSpace(cs[next].code)) ++next;
        return next < cs.size() && LineBreaker::IsNoLineStart(cs[next].code) ? KINSOKU : FREE;
    }
    if (LineBreaker::IsNoLineStart(b.code) || LineBreaker::IsNoLineEnd(a.code)) return KINSOKU;
    if (IsWordChar(a.code) && IsWordChar(b.code)) return INSIDE_WORD;
    if (IsKatakana(a.code) && IsKatakana(b.code)) return INSIDE_KATAKANA;
    return FREE;
}

std::string Join(const std::vector<Char>& cs, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to; ++i) s += cs[i].utf8;
    return s;
}

// The end of the line's visible part: trailing spaces do not count.
size_t TrimEnd(const std::vector<Char>& cs, size_t from, size_t to) {
    while (to > from && IsSpace(cs[to - 1].code)) --to;
    return to;
}

void BreakParagraph(const std::vector<Char>& cs, float width, const LineBreaker::Measure& measure,
                    std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < cs.size()) {
        auto fits = [&](size_t end) { return measure(Join(cs, start, TrimEnd(cs, start, end))) <= width; };
        if (fits(cs.size())) {
            lines.push_back(Join(cs, start, TrimEnd(cs, start, cs.size())));
            break;
        }
        // The longest run from start that fits (at least one character):
        // widths grow with the run, so halving finds it in few measures.
        size_t lo = start + 1, hi = cs.size(); // fits(lo) is assumed, fits(hi) is false
        while (hi - lo > 1) {
            const size_t mid = lo + (hi - lo) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        const size_t end = lo;
        // Where to break within it: the latest gap of the most willing kind;
        // the line then ends before cs[cut].
        size_t cut = 0;
        for (int kind = FREE; kind >= KINSOKU && cut == 0; --kind)
            for (size_t g = end; g > start; --g)
                if (g < cs.size() && GapAt(cs, g) == kind) {
                    cut = g;
                    break;
                }
        if (cut == 0) cut = end;
        lines.push_back(Join(cs, start, TrimEnd(cs, start, cut)));
        start = cut;
        while (start < cs.size() && IsSpace(cs[start].code)) ++start;
    }
}
} // namespace

namespace LineBreaker {

bool IsNoLineStart(char32_t c) {
    static const std::u32string kChars =
        U"ー、。，．・：；！？‼⁇⁈⁉」』）】〕〉》］｝〙〗〟’”»ゝゞヽヾ々〻‐゠–〜～"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"ｧｨｩｪｫｯｬｭｮｰ｡､｣"
        U")]},.:;!?%";
    return kChars.find(c) != std::u32string::npos;
}

bool IsNoLineEnd(char32_t c) {
    static const std::u32string kChars = U"「『（【〔〈《［｛〘〖〝‘“«｢([{";
    return kChars.find(c) != std::u32string::npos;
}

std::vector<std::string> Break(const std::string& text, float width, const Measure& measure) {
    std::vector<std::string> lines;
    std::string para;
    auto flush = [&] {
        const std::vector<Char> cs = Decode(para);
        if (cs.empty()) lines.push_back("");
        else BreakParagraph(cs, width, measure, lines);
        para.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            flush();
        } else {
            para += text[i];
        }
    }
    flush();
    return lines;
}

std::string BreakToText(const std::string& text, float width, const Measure& measure) {
    // Each paragraph's own lines joined by LF; the text's own breaks (CR LF,
    // LF or CR) stay as they were.
    std::string out, para;
    auto flush = [&] {
        std::vector<std::string> lines;
        const std::vector<Char> cs = Decode(para);
        if (!cs.empty()) BreakParagraph(cs, width, measure, lines);
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
        para.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            flush();
            out += text[i];
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') out += text[++i];
        } else {
            para += text[i];
        }
    }
    flush();
    return out;
}

} // namespace LineBreaker
