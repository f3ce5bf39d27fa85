// SPDX-License-Identifier: MIT
#pragma once
// Reading the pictures the build makes (PNG sheets and their slice lists), for
// the tests that check them.
#include <png.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testutil {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // row-major from the top, 4 bytes per pixel

    // The pixel as 0xRRGGBBAA.
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

inline bool ReadPng(const std::string& path, Image& img) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    img.width = static_cast<int>(image.width);
    img.height = static_cast<int>(image.height);
    img.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// One "x y w h" line per slice; false when the file is missing or a line is not four numbers.
inline bool ReadSlices(const std::string& path, std::vector<Rect>& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        Rect r;
        if (!(ls >> r.x >> r.y >> r.w >> r.h)) return false;
        out.push_back(r);
    }
    return true;
}

// Whether any pixel of the rectangle is not fully transparent.
inline bool HasInk(const Image& img, const Rect& r) {
    for (int y = r.y; y < r.y + r.h && y < img.height; ++y)
        for (int x = r.x; x < r.x + r.w && x < img.width; ++x)
            if (img.Alpha(x, y) != 0) return true;
    return false;
}

} // namespace testutil
