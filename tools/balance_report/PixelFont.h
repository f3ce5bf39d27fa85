// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A small RGB canvas and our own 5 x 7 pixel letters for the report's plot:
// digits, capital letters (lower case is drawn as capitals) and - . : / ( ) %.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

class PixelCanvas {
public:
    PixelCanvas(int width, int height, Rgb background);
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    void Set(int x, int y, Rgb c);
    Rgb Get(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Rgb c);
    // A line `thickness` pixels wide (square pen).
    void Line(int x0, int y0, int x1, int y1, Rgb c, int thickness = 1);
    // Text with its top-left corner at (x, y), each font pixel `scale` wide.
    // Returns the width drawn.
    int Text(int x, int y, const std::string& text, Rgb c, int scale = 1);
    static int TextWidth(const std::string& text, int scale = 1);
    // Writes an 8-bit RGB PNG; false when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    int mWidth, mHeight;
    std::vector<Rgb> mPixels;
};
