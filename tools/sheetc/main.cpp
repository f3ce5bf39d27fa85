// tk_sheetc: compiles a text sheet source into a PNG sprite sheet and its
// slice list.
//
//   tk_sheetc <source.sheet> <out.png> <out.txt>
//
// The source format is described in assets/README.md. In short:
//
//   # comment (anywhere on a line: '#' is never a palette key)
//   size 16 16            cell width and height in pixels (required, first)
//   columns 8             cells per row of the sheet (optional, default 16)
//   count 12              number of slices (optional, default last cell + 1)
//   color K 1a1424        palette key -> RGB or RGBA in hex ('.' is transparent)
//   cell 3                a cell by index, followed by exactly `height` rows
//   ..KK....              of `width` palette keys each (or no rows: empty cell)
//
// Cells come in increasing index order; indices that are not given stay fully
// transparent. The slice list has one line per slice, "x y w h" in pixels with
// the origin at the top-left of the PNG, in slice order.

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int MAX_CELL_SIDE = 1024;
constexpr int MAX_SLICES = 65536;
constexpr int MAX_COLUMNS = 1024;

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

std::vector<std::string> SplitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseInt(const std::string& s, int& out) {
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
    if (s.size() == 6) v = (v << 8) | 0xFFu;
    out = v;
    return true;
}

bool IsDirective(const std::string& word) {
    return word == "size" || word == "columns" || word == "count" || word == "color" ||
           word == "cell";
}

void CheckArgCount(const std::vector<std::string>& words, size_t n, int line) {
    if (words.size() != n) {
        throw SourceError{line, "'" + words[0] + "' takes " + std::to_string(n - 1) +
                                    " value(s), got " + std::to_string(words.size() - 1)};
    }
}

int ParsePositive(const std::string& s, int maxValue, const char* what, int line) {
    int v = 0;
    if (!ParseInt(s, v) || v <= 0 || v > maxValue) {
        throw SourceError{line, std::string("bad ") + what + " '" + s + "' (1.." +
                                    std::to_string(maxValue) + ")"};
    }
    return v;
}

void FinishCell(const Sheet& sheet, const Cell* cell) {
    if (cell == nullptr || cell->rows.empty()) return;
    if (static_cast<int>(cell->rows.size()) != sheet.cellH) {
        throw SourceError{cell->line, "cell " + std::to_string(cell->index) + " has " +
                                          std::to_string(cell->rows.size()) +
                                          " rows, expected " + std::to_string(sheet.cellH)};
    }
}

Sheet ParseSheet(std::istream& in) {
    Sheet sheet;
    std::string raw;
    int lineNo = 0;
    Cell* current = nullptr;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // '#' is never a palette key, so it always starts a comment.
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        // Trailing blanks are not part of a pixel row.
        size_t end = raw.find_last_not_of(" \t");
        std::string line = end == std::string::npos ? std::string() : raw.substr(0, end + 1);
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;  // blank line
        std::vector<std::string> words = SplitWords(line);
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
                if (k != '.' && sheet.palette.find(k) == sheet.palette.end()) {
                    throw SourceError{lineNo, std::string("unknown palette key '") + k +
                                                  "' at column " + std::to_string(i + 1)};
                }
            }
            current->rows.push_back(line);
            continue;
        }
        const std::string& d = words[0];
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
            if (!sheet.palette.emplace(key[0], rgba).second) {
                throw SourceError{lineNo, "palette key '" + key + "' defined twice"};
            }
        } else {  // cell
            CheckArgCount(words, 2, lineNo);
            FinishCell(sheet, current);
            int index = 0;
            if (!ParseInt(words[1], index) || index >= MAX_SLICES) {
                throw SourceError{lineNo, "bad cell index '" + words[1] + "'"};
            }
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
    if (sheet.count < 0) sheet.count = sheet.cells.empty() ? 0 : sheet.cells.back().index + 1;
    if (sheet.count == 0) throw SourceError{lineNo, "the sheet has no cells"};
    return sheet;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (fp == nullptr) {
        error = "cannot open for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        error = "libpng could not start";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        error = "libpng failed while writing";
        return false;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(fp) != 0) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tk_sheetc <source.sheet> <out.png> <out.txt>\n";
        return 2;
    }
    const std::string srcPath = argv[1];
    const std::string pngPath = argv[2];
    const std::string txtPath = argv[3];

    std::ifstream in(srcPath, std::ios::binary);
    if (!in) {
        std::cerr << srcPath << ": error: cannot open the sheet source\n";
        return 1;
    }
    Sheet sheet;
    try {
        sheet = ParseSheet(in);
    } catch (const SourceError& e) {
        std::cerr << srcPath << ":" << e.line << ": error: " << e.message << "\n";
        return 1;
    }

    const int columns = std::min(sheet.columns, sheet.count);
    const int rows = (sheet.count + columns - 1) / columns;
    const int width = columns * sheet.cellW;
    const int height = rows * sheet.cellH;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (const Cell& cell : sheet.cells) {
        const int ox = (cell.index % columns) * sheet.cellW;
        const int oy = (cell.index / columns) * sheet.cellH;
        for (int y = 0; y < static_cast<int>(cell.rows.size()); ++y) {
            for (int x = 0; x < sheet.cellW; ++x) {
                const char k = cell.rows[y][x];
                if (k == '.') continue;
                const uint32_t c = sheet.palette.at(k);
                uint8_t* p = &rgba[(static_cast<size_t>(oy + y) * width + ox + x) * 4];
                p[0] = static_cast<uint8_t>(c >> 24);
                p[1] = static_cast<uint8_t>(c >> 16);
                p[2] = static_cast<uint8_t>(c >> 8);
                p[3] = static_cast<uint8_t>(c);
            }
        }
    }

    std::string error;
    if (!WritePng(pngPath, width, height, rgba, error)) {
        std::cerr << pngPath << ": error: " << error << "\n";
        std::remove(pngPath.c_str());
        return 1;
    }
    std::ofstream out(txtPath, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < sheet.count && out; ++i) {
        out << (i % columns) * sheet.cellW << ' ' << (i / columns) * sheet.cellH << ' '
            << sheet.cellW << ' ' << sheet.cellH << '\n';
    }
    out.close();
    if (!out) {
        std::cerr << txtPath << ": error: cannot write the slice list\n";
        std::remove(pngPath.c_str());
        std::remove(txtPath.c_str());
        return 1;
    }
    return 0;
}
