// SPDX-License-Identifier: MIT
// libFuzzer target: save files (see fuzz/entries/SaveFileEntry.cpp).
#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzzentry::SaveFile(data, size); }
