// SPDX-License-Identifier: MIT
#include "PixelFont.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {
// Paints pixels, lines and text into an in-memory RGB canvas and writes it out as a PNG through
// libpng. Line, FillRect and Text end up in Set, which drops whatever lies outside the canvas, so
// callers may draw over the edges. Text looks up each character in a built-in table of 5 by 7
// glyphs and paints a square per set pixel. The advance of 6 leaves one empty column between
// letters.
constexpr int kGlyphW = 5, kGlyphH = 7, kAdvance = 6;

// Seven rows of five pixels each, row by row, '#' set.
const std::map<char, const char*>& Glyphs() {
    // Keys are capitals, digits and signs, since Text converts to upper case before the lookup.
    // Text reads 35 characters of a glyph without checking, so a new entry needs exactly that
    // many.
    static const std::map<char, const char*> glyphs = {
        {'0', " ### #   ##  ### # ###  ##   # ### "},
        {'1', "  #   ##    #    #    #    #   ### "},
        {'2', " ### #   #    #   #   #   #   #####"},
        {'3', "#####   #   #     #     ##   # ### "},
        {'4', "   #   ##  # # #  # #####   #    # "},
        {'5', "######    ####     #    ##   # ### "},
        {'6', "  ##  #   #    #### #   ##   # ### "},
        {'7', "#####    #   #   #   #    #    #   "},
        {'8', " ### #   ##   # ### #   ##   # ### "},
        {'9', " ### #   ##   # ####    #   #  ##  "},
        {'A', " ### #   ##   #######   ##   ##   #"},
        {'B', "#### #   ##   ##### #   ##   ##### "},
        {'C', " ### #   ##    #    #    #   # ### "},
        {'D', "###  #  # #   ##   ##   ##  # ###  "},
        {'E', "######    #    #### #    #    #####"},
        {'F', "######    #    #### #    #    #    "},
        {'G', " ### #   ##    # ####   ##   # ####"},
        {'H', "#   ##   ##   #######   ##   ##   #"},
        {'I', " ###   #    #    #    #    #   ### "},
        {'J', "  ###   #    #    #    # #  #  ##  "},
        {'K', "#   ##  # # #  ##   # #  #  # #   #"},
        {'L', "#    #    #    #    #    #    #####"},
        {'M', "#   ### ### # ## # ##   ##   ##   #"},
        {'N', "#   ##   ###  ## # ##  ###   ##   #"},
        {'O', " ### #   ##   ##   ##   ##   # ### "},
        {'P', "#### #   ##   ##### #    #    #    "},
        {'Q', " ### #   ##   ##   ## # ##  #  ## #"},
        {'R', "#### #   ##   ##### # #  #  # #   #"},
        {'S', " #####    #     ###     #    ##### "},
        {'T', "#####  #    #    #    #    #    #  "},
        {'U', "#   ##   ##   ##   ##   ##   # ### "},
        {'V', "#   ##   ##   ##   ##   # # #   #  "},
        {'W', "#   ##   ##   ## # ## # ## # # # # "},
        {'X', "#   ##   # # #   #   # # #   ##   #"},
        {'Y', "#   ##   # # #   #    #    #    #  "},
        {'Z', "#####    #   #   #   #   #    #####"},
        {'-', "               #####               "},
        {'.', "                          ##   ##  "},
        {':', "      ##   ##        ##   ##       "},
        {'/', "    #    #   #   #   #   #    #    "},
        {'(', "   #   #   #    #    #     #     # "},
        {')', " #     #     #    #    #   #   #   "},
        {'%', "##   ##  #   #   #   #   #  ##   ##"},
        {'+', "       #    #  #####  #    #       "},
    };
    return glyphs;
}
} // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb background)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, background) {}

void PixelCanvas::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    mPixels[static_cast<size_t>(y) * mWidth + x] = c;
}

Rgb PixelCanvas::Get(int x, int y) const {
    // Reading outside the canvas gives a default Rgb, not the background colour.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {};
    return mPixels[static_cast<size_t>(y) * mWidth + x];
}

void PixelCanvas::FillRect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, Rgb c, int thickness) {
    // Bresenham, each step a square pen.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // An even pen reaches further right and down: thickness 2 covers offsets 0 to 1, thickness 3
    // covers -1 to 1.
    const int lo = -(thickness - 1) / 2, hi = thickness / 2;
    for (;;) {
        for (int j = lo; j <= hi; ++j)
            for (int i = lo; i <= hi; ++i) Set(x0 + i, y0 + j, c);
        // Tested after drawing, so the end point is painted and a line of no length still leaves
        // one pen mark.
        if (x0 == x1 && y0 == y1) break;
        // Taken once for both tests, so one pass may step in x and y together. From (0,0) to (3,1)
        // the error starts at 2 and the points are (0,0), (1,0), (2,1), (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

int PixelCanvas::TextWidth(const std::string& text, int scale) {
    // The gap after the last letter does not count: three letters at scale 2 are (18 - 1) * 2 = 34
    // wide.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

int PixelCanvas::Text(int x, int y, const std::string& text, Rgb c, int scale) {
    int cx = x;
    for (char ch : text) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        auto it = Glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        if (it != Glyphs().end()) {
            const char* rows = it->second;
            for (int gy = 0; gy < kGlyphH; ++gy)
                for (int gx = 0; gx < kGlyphW; ++gx) {
                    size_t k = static_cast<size_t>(gy * kGlyphW + gx);
                    if (rows[k] == '#') FillRect(cx + gx * scale, y + gy * scale, scale, scale, c);
                }
        }
        // Characters without a glyph advance too. That is how a space gets its width, and it keeps
        // the drawn text in step with TextWidth.
        cx += kAdvance * scale;
    }
    return TextWidth(text, scale);
}

bool PixelCanvas::WritePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp returns 0 at first; a libpng error in a later call jumps back here with a nonzero
    // value, so this one block cleans up for all of them. It must therefore stand before the first
    // call that writes.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(mWidth), static_cast<png_uint_32>(mHeight), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row of three bytes per pixel, refilled for each line, to match the 8-bit RGB format
    // declared above.
    std::vector<png_byte> row(static_cast<size_t>(mWidth) * 3);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            Rgb c = mPixels[static_cast<size_t>(y) * mWidth + x];
            row[static_cast<size_t>(x) * 3] = c.r;
            row[static_cast<size_t>(x) * 3 + 1] = c.g;
            row[static_cast<size_t>(x) * 3 + 2] = c.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the buffered bytes, so a write error such as a full disk may show up only
    // here.
    return std::fclose(f) == 0;
}
