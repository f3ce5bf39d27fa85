// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {
// Reads a PNG file into a new RGBA32 surface (the caller frees it); null
// when the file is missing or is no PNG that can be read.
SDL_Surface* ReadPng(const std::string& path);
// Writes RGBA pixels (row-major from the top) as a PNG file.
bool WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba);
// The same, one row at a time: row(y, out) fills out with row y's w RGBA
// pixels, so no copy of the whole picture is made.
bool WritePngRows(const std::string& path, int w, int h, const std::function<void(int, unsigned char*)>& row);
} // namespace engine::sdl
