// SPDX-License-Identifier: MIT
#pragma once
// The bodies of the fuzz targets: each takes one input as the outside world
// could hand it to a reader of the game, checks what must hold of the result
// and aborts when it does not. The libFuzzer targets call them, and so does
// the test that replays the committed corpora in the normal build.
#include <cstddef>
#include <cstdint>

namespace fuzzentry {

// Bytes of a save file, through the format reader and every record class.
int SaveFile(const uint8_t* data, size_t size);
// A text resource of the book (the tips and monster texts), split in entries.
int TextAsset(const uint8_t* data, size_t size);
// A sprite sheet source, read and painted as the sheet compiler does.
int SheetSource(const uint8_t* data, size_t size);
// A scripted input file (--input).
int InputScript(const uint8_t* data, size_t size);
// A request to the ranking server (method, path, query, headers, body).
int ServerRequest(const uint8_t* data, size_t size);

} // namespace fuzzentry
