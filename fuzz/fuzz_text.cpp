// SPDX-License-Identifier: MIT
// libFuzzer target: see fuzz/entries/TextAssetEntry.cpp.
#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzzentry::TextAsset(data, size); }
