// SPDX-License-Identifier: MIT
#pragma once
// The reader of sheet sources (the format is in assets/README.md) and the
// painting of a read sheet into RGBA pixels.
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace sheetc {

inline constexpr int MAX_CELL_SIDE = 1024;
inline constexpr int MAX_SLICES = 65536;
inline constexpr int MAX_COLUMNS = 1024;

struct Cell {
    int index = 0;
    int line = 0;                    // line of the cell header
    std::vector<std::string> rows;   // palette keys, one string per pixel row
};

struct Sheet {
    int cellW = 0;
    int cellH = 0;
    int columns = 16;
    int count = -1;                  // -1: last cell index + 1
    std::map<char, uint32_t> palette;  // key -> 0xRRGGBBAA
    std::vector<Cell> cells;
};

// A failure while reading the source, with the line it belongs to.
struct SourceError {
    int line;
    std::string message;
};

// Reads a whole source; throws SourceError on the first fault.
Sheet ParseSheet(std::istream& in);

// The sheet's pixels, row-major RGBA, and its size: `columns` cells a row (or
// fewer when there are fewer slices), every cell at its index.
std::vector<uint8_t> PaintSheet(const Sheet& sheet, int& width, int& height);

} // namespace sheetc
