// SPDX-License-Identifier: MIT
// Pictures are read with libpng: what is written reads back pixel for pixel,
// and a file that is no PNG, or one cut short, gives no picture.
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// The process id keeps test runs going on at once out of each other's files; within one run a name
// always gives the same path.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("tk_png_" + std::to_string(::getpid()) + "_" + name)).string();
}
} // namespace

TEST(PngFile, WhatIsWrittenReadsBackAsRgba) {
    const int w = 5, h = 3;
    std::vector<unsigned char> rgba(w * h * 4);
    // All 60 bytes differ, so a swapped channel or row would show: byte 0 is 11, byte 1 is 48, and
    // byte 7 wraps from 270 to 14. Alpha varies too.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 37 + 11);
    const std::string path = TempPath("rgba.png");
    ASSERT_TRUE(engine::sdl::WritePng(path, w, h, rgba));
    SDL_Surface* s = engine::sdl::ReadPng(path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    // RGBA32 means bytes in R, G, B, A order on either endianness, which the byte comparison below
    // relies on.
    EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    // Row by row, because the surface's pitch may exceed the 20 bytes a packed row takes.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const unsigned char*>(s->pixels) + y * s->pitch, rgba.data() + y * w * 4, w * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

TEST(PngFile, NoPictureFromAFileThatIsNoWholePng) {
    const std::string good = TempPath("good.png");
    std::vector<unsigned char> rgba(16 * 16 * 4, 200);
    ASSERT_TRUE(engine::sdl::WritePng(good, 16, 16, rgba));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string content;
    };
    // Eight bytes are just the PNG signature, so that case passes a signature check and must fail
    // on what follows.
    const Case cases[] = {
        {"text", "not a picture at all\n"},
        {"empty", ""},
        {"header only", bytes.substr(0, 8)},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
    };
    for (const Case& c : cases) {
        const std::string path = TempPath("bad.png");
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the read.
        std::ofstream(path, std::ios::binary) << c.content;
        SDL_Surface* s = engine::sdl::ReadPng(path);
        EXPECT_EQ(s, nullptr) << c.name;
        if (s) SDL_FreeSurface(s);
        std::filesystem::remove(path);
    }
    EXPECT_EQ(engine::sdl::ReadPng(TempPath("missing.png")), nullptr);
    std::filesystem::remove(good);
}
