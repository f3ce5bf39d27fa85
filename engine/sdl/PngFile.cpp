// SPDX-License-Identifier: MIT
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cstdio>

namespace engine::sdl {

// Moves RGBA pixels between PNG files and memory with libpng. Reading uses its simplified
// interface, which converts the file to one fixed layout; writing goes row by row. WritePng checks
// its buffer and passes the rows to WritePngRows, which does the encoding. Failures come back as
// null or false, without a reason.
SDL_Surface* ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    // Bytes R, G, B, A in memory, whatever the file's kind (palette,
    // grey, with or without alpha).
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface = nullptr;
    // The limits keep the casts to int in range and the pixels to 1 GiB at most (16384 x 16384 x
    // 4). A size outside them leaves surface null and ends like a failed allocation.
    if (image.width > 0 && image.height > 0 && image.width <= 16384 && image.height <= 16384)
        surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        // After a successful begin libpng holds memory until the read finishes, so leaving early
        // must release it.
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool WritePngRows(const std::string& path, int w, int h, const std::function<void(int, unsigned char*)>& row) {
    if (w <= 0 || h <= 0) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::vector<unsigned char> line(static_cast<size_t>(w) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a failure in the calls below also
    // ends in this cleanup. The line buffer is made before it and is still freed normally.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // The buffer is reused: pixels that row leaves unset keep the values of the row before.
        row(y, line.data());
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
    // The cast comes first so that the product is not computed in int: 50000 x 50000 x 4 would
    // overflow it.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    return WritePngRows(path, w, h, [&](int y, unsigned char* out) {
        std::copy_n(rgba.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4, out);
    });
}

} // namespace engine::sdl
