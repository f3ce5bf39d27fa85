// SPDX-License-Identifier: MIT
// A sprite sheet source with any content: either the reader refuses it with
// a line number, or it paints into a picture of exactly the size it says,
// within the compiler's limits.
#include "fuzz/entries/FuzzEntries.h"

#include "tools/sheetc/SheetSource.h"

#include <cstdlib>
#include <sstream>
#include <string>

int fuzzentry::SheetSource(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    sheetc::Sheet sheet;
    try {
        sheet = sheetc::ParseSheet(in);
    } catch (const sheetc::SourceError& e) {
        if (e.line < 0 || e.message.empty()) std::abort();
        return 0;
    }
    if (sheet.cellW < 1 || sheet.cellW > sheetc::MAX_CELL_SIDE || sheet.cellH < 1 ||
        sheet.cellH > sheetc::MAX_CELL_SIDE || sheet.count < 1 || sheet.count > sheetc::MAX_SLICES)
        std::abort();
    // Huge but valid sheets are the compiler's to make; the painting is only
    // tried where it stays small enough for a fuzzing run.
    const long cells = sheet.count;
    if (cells * sheet.cellW * sheet.cellH > (1L << 22)) return 0;
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = sheetc::PaintSheet(sheet, w, h);
    if (w < sheet.cellW || h < sheet.cellH || rgba.size() != static_cast<size_t>(w) * h * 4) std::abort();
    return 0;
}
