// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The format stores a Char as the UTF-8 encoding of its UTF-16 unit (a
// surrogate pair as one four-byte sequence) and strings as UTF-8 bytes.
namespace nrbf {

// Decodes one UTF-8 sequence at p[0..left) into one or two UTF-16 units.
// Returns the bytes used, 0 for a malformed, overlong or cut sequence.
size_t DecodeUtf8Char(const uint8_t* p, size_t left, char16_t units[2], int& unitCount);
// Appends the UTF-8 form of the units; a surrogate without its partner is
// written as U+FFFD, as standard writers do.
void EncodeUtf16AsUtf8(const char16_t* units, size_t count, std::vector<uint8_t>& out);
// The same into out[0 .. 3 * count), which must have that room; returns the
// bytes written.
size_t EncodeUtf16AsUtf8(const char16_t* units, size_t count, uint8_t* out);
bool IsValidUtf8(const uint8_t* p, size_t n);

} // namespace nrbf
