// SPDX-License-Identifier: MIT
#include "tools/sheetc/SheetSource.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace sheetc {

namespace {

// Turns a text description of a sheet of cells into RGBA pixels. ParseSheet reads it line by line:
// first the setup directives, then each cell line followed by its pixel rows; a broken rule throws
// a SourceError with a line number. PaintSheet then lays the cells out in a grid. It makes no
// checks of its own but relies on what ParseSheet has ensured: ordered indexes below the count,
// rows of full width, and palette keys that exist.
std::vector<std::string> SplitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseInt(const std::string& s, int& out) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Signs are refused as non-digits, so a result is never negative.
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool ParseColor(std::string s, uint32_t& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    uint32_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    // Six digits mean an opaque colour: FF8000 becomes 0xFF8000FF. Eight digits bring their own
    // alpha in the lowest byte.
    if (s.size() == 6) v = (v << 8) | 0xFFu;
    out = v;
    return true;
}

bool IsDirective(const std::string& word) {
    return word == "size" || word == "columns" || word == "count" || word == "color" ||
           word == "cell";
}

// `n` includes the directive itself, so "size W H" is checked with 3 and the message speaks of 2
// values.
void CheckArgCount(const std::vector<std::string>& words, size_t n, int line) {
    if (words.size() != n) {
        throw SourceError{line, "'" + words[0] + "' takes " + std::to_string(n - 1) +
                                    " value(s), got " + std::to_string(words.size() - 1)};
    }
}

int ParsePositive(const std::string& s, int maxValue, const char* what, int line) {
    int v = 0;
    // ParseInt accepts 0, so it is refused here; callers can then use 0 to mean "not set".
    if (!ParseInt(s, v) || v <= 0 || v > maxValue) {
        throw SourceError{line, std::string("bad ") + what + " '" + s + "' (1.." +
                                    std::to_string(maxValue) + ")"};
    }
    return v;
}

// Runs when a cell ends, at the next cell line or at the end of input. Before the first cell the
// pointer is null. A cell without any rows is allowed and stays transparent, but one that was
// begun must be complete. The error names the line where the cell started.
void FinishCell(const Sheet& sheet, const Cell* cell) {
    if (cell == nullptr || cell->rows.empty()) return;
    if (static_cast<int>(cell->rows.size()) != sheet.cellH) {
        throw SourceError{cell->line, "cell " + std::to_string(cell->index) + " has " +
                                          std::to_string(cell->rows.size()) +
                                          " rows, expected " + std::to_string(sheet.cellH)};
    }
}

} // namespace

Sheet ParseSheet(std::istream& in) {
    Sheet sheet;
    std::string raw;
    int lineNo = 0;
    // Points into sheet.cells, which may move its elements when it grows, so it is set anew after
    // each push_back.
    Cell* current = nullptr;
    while (std::getline(in, raw)) {
        ++lineNo;
        // getline leaves the carriage return of a CRLF line ending, which would otherwise count as
        // a pixel.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // '#' is never a palette key, so it always starts a comment.
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        // Trailing blanks are not part of a pixel row.
        size_t end = raw.find_last_not_of(" \t");
        // Only the right end is trimmed; leading blanks stay so that an indented pixel row can be
        // refused below.
        std::string line = end == std::string::npos ? std::string() : raw.substr(0, end + 1);
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;  // blank line
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue; // only other white space (a form feed, a vertical tab)
        // A directive's name can also be a pixel row if its letters are palette keys: in a sheet
        // five pixels wide, "count" alone is a row and "count 8" a directive. A lone "cell" is
        // still taken as a directive, and so fails for its missing index.
        const bool directive = IsDirective(words[0]) && (words.size() > 1 || words[0] == "cell");
        if (!directive) {
            // A pixel row of the current cell.
            if (current == nullptr) {
                throw SourceError{lineNo, "pixel row outside a cell (or unknown directive '" +
                                              words[0] + "')"};
            }
            if (start != 0 || words.size() != 1) {
                throw SourceError{lineNo, "pixel row contains blanks"};
            }
            // Surplus rows are caught here at their own line, missing ones by FinishCell.
            if (static_cast<int>(current->rows.size()) >= sheet.cellH) {
                throw SourceError{lineNo, "too many rows in cell " +
                                              std::to_string(current->index) + " (height is " +
                                              std::to_string(sheet.cellH) + ")"};
            }
            if (static_cast<int>(line.size()) != sheet.cellW) {
                throw SourceError{lineNo, "row is " + std::to_string(line.size()) +
                                              " pixels wide, cell width is " +
                                              std::to_string(sheet.cellW)};
            }
            for (size_t i = 0; i < line.size(); ++i) {
                char k = line[i];
                // PaintSheet looks keys up with at(), which would throw for one that is not
                // defined.
                if (k != '.' && sheet.palette.find(k) == sheet.palette.end()) {
                    throw SourceError{lineNo, std::string("unknown palette key '") + k +
                                                  "' at column " + std::to_string(i + 1)};
                }
            }
            current->rows.push_back(line);
            continue;
        }
        const std::string& d = words[0];
        // A width of 0 means that no 'size' line has come yet. Cells therefore exist only once the
        // size is known, and pixel rows can be measured against it.
        if (d != "size" && sheet.cellW == 0) {
            throw SourceError{lineNo, "'size' must come before '" + d + "'"};
        }
        if (d == "size") {
            CheckArgCount(words, 3, lineNo);
            if (sheet.cellW != 0) throw SourceError{lineNo, "'size' given twice"};
            sheet.cellW = ParsePositive(words[1], MAX_CELL_SIDE, "cell width", lineNo);
            sheet.cellH = ParsePositive(words[2], MAX_CELL_SIDE, "cell height", lineNo);
        } else if (d == "columns") {
            CheckArgCount(words, 2, lineNo);
            if (!sheet.cells.empty()) throw SourceError{lineNo, "'columns' after the first cell"};
            sheet.columns = ParsePositive(words[1], MAX_COLUMNS, "column count", lineNo);
        } else if (d == "count") {
            CheckArgCount(words, 2, lineNo);
            // A later count would come too late for the cells already tested against it.
            if (!sheet.cells.empty()) throw SourceError{lineNo, "'count' after the first cell"};
            sheet.count = ParsePositive(words[1], MAX_SLICES, "slice count", lineNo);
        } else if (d == "color") {
            CheckArgCount(words, 3, lineNo);
            if (!sheet.cells.empty()) throw SourceError{lineNo, "'color' after the first cell"};
            const std::string& key = words[1];
            if (key.size() != 1 || key[0] == '.' || key[0] == '#') {
                throw SourceError{lineNo, "palette key must be one character other than '.' "
                                          "and '#', got '" + key + "'"};
            }
            uint32_t rgba = 0;
            if (!ParseColor(words[2], rgba)) {
                throw SourceError{lineNo, "bad colour '" + words[2] +
                                              "' (RRGGBB or RRGGBBAA in hex)"};
            }
            // emplace keeps the first entry and reports false for a key that is already there.
            if (!sheet.palette.emplace(key[0], rgba).second) {
                throw SourceError{lineNo, "palette key '" + key + "' defined twice"};
            }
        } else {  // cell
            CheckArgCount(words, 2, lineNo);
            // The previous cell is checked before the new one is added, while `current` still
            // points to it.
            FinishCell(sheet, current);
            int index = 0;
            // Cell indexes start at 0, so ParsePositive would not do here.
            if (!ParseInt(words[1], index) || index >= MAX_SLICES) {
                throw SourceError{lineNo, "bad cell index '" + words[1] + "'"};
            }
            // Strictly rising indexes rule out duplicates and make the last cell the highest,
            // which the count worked out at the end relies on.
            if (!sheet.cells.empty() && index <= sheet.cells.back().index) {
                throw SourceError{lineNo, "cell " + std::to_string(index) + " after cell " +
                                              std::to_string(sheet.cells.back().index) +
                                              " (cells must come in increasing order)"};
            }
            if (sheet.count >= 0 && index >= sheet.count) {
                throw SourceError{lineNo, "cell " + std::to_string(index) +
                                              " is past the slice count " +
                                              std::to_string(sheet.count)};
            }
            sheet.cells.push_back(Cell{index, lineNo, {}});
            current = &sheet.cells.back();
        }
    }
    if (sheet.cellW == 0) throw SourceError{lineNo, "no 'size' line"};
    FinishCell(sheet, current);
    // Without a 'count' line the highest index decides: cells 0, 2 and 5 give 6 slices, and the
    // gaps stay transparent. With a count, a sheet may have no cells at all.
    if (sheet.count < 0) sheet.count = sheet.cells.empty() ? 0 : sheet.cells.back().index + 1;
    if (sheet.count == 0) throw SourceError{lineNo, "the sheet has no cells"};
    return sheet;
}

std::vector<uint8_t> PaintSheet(const Sheet& sheet, int& width, int& height) {
    // A sheet with fewer slices than columns is made narrower: 3 slices with 8 columns give a
    // width of 3 cells.
    const int columns = std::min(sheet.columns, sheet.count);
    // Rounds up, so 10 slices in 4 columns take 13 / 4 = 3 rows.
    const int rows = (sheet.count + columns - 1) / columns;
    width = columns * sheet.cellW;
    height = rows * sheet.cellH;
    // Zero bytes are fully transparent, so '.' pixels, empty cells and unused grid places need no
    // painting.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (const Cell& cell : sheet.cells) {
        // With 4 columns of 16x16 cells, index 6 lands at column 2, row 1, so its corner is at x
        // 32, y 16.
        const int ox = (cell.index % columns) * sheet.cellW;
        const int oy = (cell.index / columns) * sheet.cellH;
        for (int y = 0; y < static_cast<int>(cell.rows.size()); ++y) {
            for (int x = 0; x < sheet.cellW; ++x) {
                const char k = cell.rows[y][x];
                if (k == '.') continue;
                const uint32_t c = sheet.palette.at(k);
                uint8_t* p = &rgba[(static_cast<size_t>(oy + y) * width + ox + x) * 4];
                // Shifting gives the bytes in the order R, G, B, A on any host: 0xFF8000FF is
                // stored as FF 80 00 FF.
                p[0] = static_cast<uint8_t>(c >> 24);
                p[1] = static_cast<uint8_t>(c >> 16);
                p[2] = static_cast<uint8_t>(c >> 8);
                p[3] = static_cast<uint8_t>(c);
            }
        }
    }

    return rgba;
}

} // namespace sheetc
