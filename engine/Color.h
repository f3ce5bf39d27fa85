// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// A colour with floating components in 0 .. 1, as the renderer takes it.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }
    static constexpr Color White() { return Color(1, 1, 1, 1); }
    static constexpr Color Black() { return Color(0, 0, 0, 1); }
    static constexpr Color Clear() { return Color(0, 0, 0, 0); }
    bool operator==(const Color&) const = default;
};

} // namespace engine
