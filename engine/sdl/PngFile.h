#pragma once
#include <string>
#include <vector>

namespace engine::sdl {
// Writes RGBA pixels (row-major from the top) as a PNG file.
bool WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba);
} // namespace engine::sdl
