// SPDX-License-Identifier: MIT
#pragma once
#include "save/nrbf/NrbfDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes one stream of the binary object serialization format into a
// Document. Built for hostile input: every length and count is checked
// against the bytes left and the Limits, every reference must name an object
// of the stream, nesting is bounded. On failure it returns false with a short
// description of the damage and where it was found; it never throws.
namespace nrbf {

class Reader {
public:
    static bool Read(const uint8_t* data, size_t size, Document& out, std::string& error);
};

} // namespace nrbf
