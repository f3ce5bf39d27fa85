// SPDX-License-Identifier: MIT
// libFuzzer target: see fuzz/entries/SheetSourceEntry.cpp.
#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzzentry::SheetSource(data, size); }
