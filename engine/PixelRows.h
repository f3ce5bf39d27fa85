// SPDX-License-Identifier: MIT
#pragma once
// Pixel arithmetic of the software rasterizer on 32-bit pixels (bytes R, G,
// B, A in memory): colouring and premultiplying texels, and source-over
// blending of premultiplied pixels, one at a time or a row at a time (with
// SSE2, and AVX2 where the processor has it).
#include <cstdint>

namespace engine::pixel {

// d x f / 255 on all four 8-bit channels at once, rounded (f in 0 .. 255).
inline uint32_t Scale(uint32_t d, uint32_t f) {
    uint32_t rb = (d & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((d >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// A texel with its colour channels multiplied by its alpha.
inline uint32_t Premultiply(uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return 0;
    return (Scale(s, a) & 0x00FFFFFFu) | (a << 24);
}

// A texel times a colour (r, g, b, a in 0 .. 255), premultiplied.
inline uint32_t Modulate(uint32_t s, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const uint32_t a = ((s >> 24) * ma + 127) / 255;
    if (a == 0) return 0;
    const uint32_t r = ((s & 0xFF) * mr + 127) / 255, g = (((s >> 8) & 0xFF) * mg + 127) / 255,
                   b = (((s >> 16) & 0xFF) * mb + 127) / 255;
    return Premultiply(r | (g << 8) | (b << 16) | (a << 24));
}

// Source-over of a premultiplied pixel: the target keeps (255 - alpha) / 255
// of itself under the source.
inline void BlendPremultiplied(uint32_t& d, uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) d = p;
    else if (a != 0) d = p + Scale(d, 255 - a);
}

// Colours n texels in place (r, g, b, a in 0 .. 255; "plain" when all are
// 255) and premultiplies them.
void ModulateRow(uint32_t* row, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma, bool plain);
// Source-over of n premultiplied pixels onto the target row. "mixed" tells
// that the row may hold opaque or clear pixels, which are then copied or
// skipped in groups; without it every pixel is blended.
void BlendRow(uint32_t* d, const uint32_t* p, int n, bool mixed);

} // namespace engine::pixel
