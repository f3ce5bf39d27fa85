// SPDX-License-Identifier: MIT
#include "save/nrbf/NrbfUtf8.h"

#include <cstring>

namespace nrbf {

// Converts text between UTF-8 bytes and UTF-16 units in both directions and checks whether bytes
// are well-formed UTF-8. The decoder handles one sequence per call: the lead byte gives the length
// and the first bits, and each continuation byte adds six more. The validator walks a buffer by
// calling the decoder again and again, moving on by the bytes used and dropping the units. Of the
// two encoders, the pointer form does the conversion and the vector form only manages its room. No
// state is kept between calls.
size_t DecodeUtf8Char(const uint8_t* p, size_t left, char16_t units[2], int& unitCount) {
    if (left == 0) return 0;
    uint8_t b0 = p[0];
    uint32_t cp;
    size_t len;
    if (b0 < 0x80) {
        units[0] = b0;
        unitCount = 1;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        len = 2;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        len = 3;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        len = 4;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to p[len - 1].
    if (left < len) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // The smallest code point that needs each length, indexed by the length. C0 80 decodes to 0,
    // below the 0x80 of a two-byte sequence, so it is refused as overlong.
    static const uint32_t MIN_FOR_LEN[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN_FOR_LEN[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (cp >= 0x10000) {
        // Each half of the pair carries ten bits: U+1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and 0xDE00.
        cp -= 0x10000;
        units[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
        units[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        unitCount = 2;
    } else {
        units[0] = static_cast<char16_t>(cp);
        unitCount = 1;
    }
    return len;
}

size_t EncodeUtf16AsUtf8(const char16_t* units, size_t count, uint8_t* out) {
    uint8_t* p = out;
    for (size_t i = 0; i < count; ++i) {
        uint32_t cp = units[i];
        if (cp < 0x80) { // the common case
            *p++ = static_cast<uint8_t>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // The low surrogate is already part of cp, so the loop must not meet it again as a
            // lone one.
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x800) {
            *p++ = static_cast<uint8_t>(0xC0 | (cp >> 6));
            *p++ = static_cast<uint8_t>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *p++ = static_cast<uint8_t>(0xE0 | (cp >> 12));
            *p++ = static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<uint8_t>(0x80 | (cp & 0x3F));
        } else {
            *p++ = static_cast<uint8_t>(0xF0 | (cp >> 18));
            *p++ = static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F));
            *p++ = static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F));
            *p++ = static_cast<uint8_t>(0x80 | (cp & 0x3F));
        }
    }
    return static_cast<size_t>(p - out);
}

void EncodeUtf16AsUtf8(const char16_t* units, size_t count, std::vector<uint8_t>& out) {
    const size_t at = out.size();
    // Three bytes a unit is the worst case, since a pair takes four bytes for its two units. The
    // second resize cuts off what was not used.
    out.resize(at + 3 * count);
    out.resize(at + EncodeUtf16AsUtf8(units, count, out.data() + at));
}

bool IsValidUtf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII, eight bytes at a time.
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter. On a hit the bytes are taken singly until the next try.
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char16_t units[2];
        int count;
        size_t used = DecodeUtf8Char(p + i, n - i, units, count);
        if (used == 0) return false;
        i += used;
    }
    return true;
}

} // namespace nrbf
