// SPDX-License-Identifier: MIT
// tk_sheetc: compiles a text sheet source into a PNG sprite sheet and its
// slice list.
//
//   tk_sheetc [--scale N] <source.sheet> <out.png> <out.txt>
//
// --scale N (1 to 16) repeats every pixel N times across and down, and the
// slice list is in the scaled pixels (the desktop icons are made this way).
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

#include "tools/sheetc/SheetSource.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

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

// Each pixel becomes a scale x scale block.
std::vector<uint8_t> ScaleUp(const std::vector<uint8_t>& rgba, int width, int height, int scale) {
    std::vector<uint8_t> out(rgba.size() * static_cast<size_t>(scale) * scale);
    const size_t outW = static_cast<size_t>(width) * scale;
    const size_t outH = static_cast<size_t>(height) * scale;
    for (size_t y = 0; y < outH; ++y) {
        const size_t sy = y / scale;
        for (size_t x = 0; x < outW; ++x) {
            const size_t sx = x / scale;
            std::copy_n(rgba.data() + (sy * width + sx) * 4, 4, out.data() + (y * outW + x) * 4);
        }
    }
    return out;
}

int main(int argc, char** argv) {
    int scale = 1;
    int first = 1;
    if (argc == 6 && std::string(argv[1]) == "--scale") {
        try {
            scale = std::stoi(argv[2]);
        } catch (const std::exception&) {
            scale = 0;
        }
        first = 3;
    }
    if (argc - first != 3 || scale < 1 || scale > 16) {
        std::cerr << "usage: tk_sheetc [--scale N] <source.sheet> <out.png> <out.txt>  (N from 1 to 16)\n";
        return 2;
    }
    const std::string srcPath = argv[first];
    const std::string pngPath = argv[first + 1];
    const std::string txtPath = argv[first + 2];

    std::ifstream in(srcPath, std::ios::binary);
    if (!in) {
        std::cerr << srcPath << ": error: cannot open the sheet source\n";
        return 1;
    }
    sheetc::Sheet sheet;
    try {
        sheet = sheetc::ParseSheet(in);
    } catch (const sheetc::SourceError& e) {
        std::cerr << srcPath << ":" << e.line << ": error: " << e.message << "\n";
        return 1;
    }

    int width = 0, height = 0;
    std::vector<uint8_t> rgba = sheetc::PaintSheet(sheet, width, height);
    if (scale > 1) {
        rgba = ScaleUp(rgba, width, height, scale);
        width *= scale;
        height *= scale;
        sheet.cellW *= scale;
        sheet.cellH *= scale;
    }
    const int columns = std::min(sheet.columns, sheet.count);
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
