// SPDX-License-Identifier: MIT
#include "net/PlayerName.h"

namespace tknet {

namespace {

// The code point at `at` and its length in bytes; length 0 for a malformed
// sequence (a stray byte, a cut sequence, an overlong form, a surrogate or a
// value past Unicode), whose first byte is then skipped.
char32_t Decode(const std::string& s, size_t at, size_t& length) {
    const unsigned char b = static_cast<unsigned char>(s[at]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    length = 0;
    if (n == 0 || at + n > s.size()) return 0;
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[at + k]);
        if ((c >> 6) != 0x2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    static const char32_t MIN_FOR_LENGTH[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    length = n;
    return cp;
}

} // namespace

bool IsAllowedNameCodePoint(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;      // control characters, NUL among them
    if (c >= 0x200B && c <= 0x200F) return false;                // zero-width spaces, joiners and marks
    if (c >= 0x2028 && c <= 0x202E) return false;                // separators, direction embeddings
    if (c >= 0x2060 && c <= 0x206F) return false;                // invisible operators, isolates
    if (c == 0xFEFF) return false;                               // byte-order mark
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false; // non-characters
    return true;
}

bool IsPlainName(const std::string& utf8, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t length;
        char32_t c = Decode(utf8, i, length);
        if (length == 0 || !IsAllowedNameCodePoint(c) || ++chars > maxChars) return false;
        i += length;
    }
    return true;
}

std::string ToPlainName(const std::string& utf8, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < utf8.size() && chars < maxChars;) {
        size_t length;
        char32_t c = Decode(utf8, i, length);
        if (length == 0) {
            ++i;
            continue;
        }
        if (IsAllowedNameCodePoint(c)) {
            out.append(utf8, i, length);
            ++chars;
        }
        i += length;
    }
    return out;
}

} // namespace tknet
