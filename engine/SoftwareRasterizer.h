// SPDX-License-Identifier: MIT
#pragma once
// Draws textured quads into a 32-bit picture in memory: the headless back end
// of the scene renderer. Pixels are four bytes R, G, B, A in memory order.
// Sampling is nearest-neighbour; drawing blends by the source alpha
// (after colour and opacity modulation) and stays inside the clip rectangle.
#include "engine/Color.h"
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of whole pixels, origin top-left, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// A picture to draw from; pitch counts pixels per row.
struct RasterSource {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// One picture rectangle drawn onto four corners of the target: lower-left,
// lower-right, upper-right, upper-left of the source (the source's bottom row
// goes to the first two corners). Each corner has a colour that multiplies
// the texels; inside, colours blend across the two triangles 0-1-2 and 0-2-3.
struct RasterQuad {
    PixelRect src;
    Vec2 corners[4];
    Color colors[4];
};

class SoftwareRasterizer {
public:
    void SetTarget(uint32_t* pixels, int width, int height, int pitch);
    // Later drawing stays inside r (cut to the target); null: the whole target.
    void SetClip(const PixelRect* r);
    // Fills the clip rectangle with one colour, without blending.
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Whether drawing the quad hides every pixel of r: upright, of one opaque
    // colour, over all of r, with no see-through texel landing in r.
    // Whatever was drawn in r before it is then wasted work.
    bool Covers(const RasterSource& source, const RasterQuad& quad, const PixelRect& r) const;
    void DrawQuads(const RasterSource& source, const RasterQuad* quads, size_t count);
    void DrawQuad(const RasterSource& source, const RasterQuad& quad) { DrawQuads(source, &quad, 1); }

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
    }

private:
    // An axis-aligned quad of one colour: a scaled, possibly mirrored copy.
    bool DrawUpright(const RasterSource& source, const RasterQuad& q);
    // A turned or slanted quad of one colour (a parallelogram): each target
    // pixel maps back into the source.
    bool DrawAffine(const RasterSource& source, const RasterQuad& q);
    void DrawTriangle(const RasterSource& source, const RasterQuad& q, int i0, int i1, int i2);

    uint32_t* mPixels = nullptr;
    int mWidth = 0, mHeight = 0, mPitch = 0;
    PixelRect mClip;
    std::vector<int> mColumns;   // source column of each target column of a copy
    std::vector<uint32_t> mSpan; // the texels of one source row that a copy uses, coloured and premultiplied
    std::vector<uint32_t> mRow;  // the same spread over the target columns
    std::vector<uint32_t> mTexels; // the source rectangle of a turned quad, the same
};

} // namespace engine
