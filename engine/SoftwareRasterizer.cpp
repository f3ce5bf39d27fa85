// SPDX-License-Identifier: MIT
#include "engine/SoftwareRasterizer.h"

#include "engine/PixelRows.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace pixel;

namespace {
// Turns quads into pixels by trying three routines, from the most restricted to the most general.
// DrawQuads offers each quad to DrawUpright, then to DrawAffine, and splits it into two
// DrawTriangle calls when both return false. Target, pitch and clip persist between calls, so
// SetTarget comes first; the stored clip is already cut to the target, and the pixel loops rely on
// that instead of testing bounds. The scratch vectors carry nothing from one quad to the next.
// Covers draws nothing but repeats DrawUpright's rounding and texel steps, so the two must change
// together.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

// The part of a source rectangle that lies inside its picture.
PixelRect CutToSource(const RasterSource& s, PixelRect r) {
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min(r.x + r.w, s.width), y1 = std::min(r.y + r.h, s.height);
    // Without an overlap the differences go negative and become 0, which callers test for before
    // they clamp coordinates into the result.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A hundredth of a pixel of tolerance, so that float noise in transformed corners does not push a
// quad onto a more general path.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
} // namespace

// The pixels stay the caller's and must outlive the drawing; null turns Clear and DrawQuads into
// no-ops. Any earlier clip is dropped, so SetClip has to follow this call.
void SoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height, int pitch) {
    mPixels = pixels;
    mWidth = width;
    mHeight = height;
    mPitch = pitch;
    SetClip(nullptr);
}

void SoftwareRasterizer::SetClip(const PixelRect* r) {
    if (!r) {
        mClip = {0, 0, mWidth, mHeight};
        return;
    }
    int x0 = std::max(r->x, 0), y0 = std::max(r->y, 0);
    int x1 = std::min(r->x + r->w, mWidth), y1 = std::min(r->y + r->h, mHeight);
    // On a target 100 wide, a clip with x = -5 and w = 20 becomes x = 0 and w = 15. A clip wholly
    // outside gets a zero side, and nothing is drawn.
    mClip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SoftwareRasterizer::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!mPixels) return;
    const uint32_t v = Pack(r, g, b, a);
    for (int y = mClip.y; y < mClip.y + mClip.h; ++y)
        std::fill_n(mPixels + static_cast<size_t>(y) * mPitch + mClip.x, mClip.w, v);
}

bool SoftwareRasterizer::Covers(const RasterSource& source, const RasterQuad& q, const PixelRect& r) const {
    const Vec2* c = q.corners;
    if (!source.pixels || q.src.w <= 0 || q.src.h <= 0 || r.w <= 0 || r.h <= 0) return false;
    if (!(Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x))) return false;
    // Alpha is rounded as the drawing rounds it, so 0.999 still counts as opaque (254.745 + 0.5
    // cuts to 255).
    for (const Color& col : q.colors)
        if (!(col == q.colors[0]) || ToByte(col.a) != 255) return false;
    const int ix0 = static_cast<int>(std::lround(std::min(c[0].x, c[1].x)));
    const int ix1 = static_cast<int>(std::lround(std::max(c[0].x, c[1].x)));
    const int iy0 = static_cast<int>(std::lround(std::min(c[0].y, c[3].y)));
    const int iy1 = static_cast<int>(std::lround(std::max(c[0].y, c[3].y)));
    // Past this test the rounded quad contains r, which is not empty, so the divisions below
    // cannot be by zero and the offsets from ix0 and iy0 are not negative.
    if (ix0 > r.x || iy0 > r.y || ix1 < r.x + r.w || iy1 < r.y + r.h) return false;
    // The loop at the end reads texels without clamping, so a source rectangle that leaves its
    // picture is refused here.
    if (!(CutToSource(source, q.src) == q.src)) return false;
    // The texels that land in r, found as the copy finds them; mirroring
    // only turns the ranges round.
    const bool flipX = c[1].x < c[0].x, flipY = c[3].y > c[0].y;
    const uint64_t incX = (static_cast<uint64_t>(q.src.w) << 16) / (ix1 - ix0);
    const uint64_t incY = (static_cast<uint64_t>(q.src.h) << 16) / (iy1 - iy0);
    auto texel = [](uint64_t inc, int from, int size, bool flip) {
        int i = std::min(static_cast<int>((inc / 2 + static_cast<uint64_t>(from) * inc) >> 16), size - 1);
        return flip ? size - 1 - i : i;
    };
    int tx0 = texel(incX, r.x - ix0, q.src.w, flipX), tx1 = texel(incX, r.x + r.w - 1 - ix0, q.src.w, flipX);
    int ty0 = texel(incY, r.y - iy0, q.src.h, flipY), ty1 = texel(incY, r.y + r.h - 1 - iy0, q.src.h, flipY);
    // A mirrored axis yields its texels in descending order; the loops need the smaller index
    // first.
    if (tx0 > tx1) std::swap(tx0, tx1);
    if (ty0 > ty1) std::swap(ty0, ty1);
    for (int y = q.src.y + ty0; y <= q.src.y + ty1; ++y) {
        const uint32_t* row = source.pixels + static_cast<size_t>(y) * source.pitch;
        for (int x = q.src.x + tx0; x <= q.src.x + tx1; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

void SoftwareRasterizer::DrawQuads(const RasterSource& source, const RasterQuad* quads, size_t count) {
    if (!mPixels || !source.pixels || mClip.w <= 0 || mClip.h <= 0) return;
    for (size_t i = 0; i < count; ++i) {
        const RasterQuad& q = quads[i];
        // True means the quad is dealt with, even if nothing was visible. DrawUpright has to go
        // first: DrawAffine would also accept a one-colour upright quad, but without rounding its
        // edges to whole pixels.
        if (DrawUpright(source, q) || DrawAffine(source, q)) continue;
        DrawTriangle(source, q, 0, 1, 2);
        DrawTriangle(source, q, 0, 2, 3);
    }
}

bool SoftwareRasterizer::DrawUpright(const RasterSource& source, const RasterQuad& q) {
    const Vec2* c = q.corners;
    bool upright = Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
    // One colour, or a vertical gradient (each horizontal edge of one colour,
    // as the sky is): the colour is then the same along every target row.
    const bool uniform = q.colors[0] == q.colors[1] && q.colors[0] == q.colors[2] && q.colors[0] == q.colors[3];
    // Corners 0 and 1 form one horizontal edge, 2 and 3 the other. A gradient running sideways
    // fails both tests and ends up in DrawTriangle.
    const bool vertical = q.colors[0] == q.colors[1] && q.colors[2] == q.colors[3];
    if (!upright || !(uniform || vertical)) return false;
    if (uniform && ToByte(q.colors[0].a) == 0) return true;
    // Whole-pixel edges, so that neighbouring rectangles (tiles) meet exactly.
    const bool flipX = c[1].x < c[0].x, flipY = c[3].y > c[0].y; // flipY: the upper edge drawn below
    // Two tiles that share an edge at 10.4 both round it to 10; the right and lower edges are
    // exclusive, so there is neither a gap nor a double column.
    const int ix0 = static_cast<int>(std::lround(std::min(c[0].x, c[1].x)));
    const int ix1 = static_cast<int>(std::lround(std::max(c[0].x, c[1].x)));
    const int iy0 = static_cast<int>(std::lround(std::min(c[0].y, c[3].y)));
    const int iy1 = static_cast<int>(std::lround(std::max(c[0].y, c[3].y)));
    const int dw = ix1 - ix0, dh = iy1 - iy0;
    // A quad from 3.1 to 3.4 rounds to no pixels and is dropped, which also keeps the divisions
    // below from dividing by zero.
    if (dw <= 0 || dh <= 0 || q.src.w <= 0 || q.src.h <= 0) return true;
    // The source rectangle is spread over the target one with 16.16 steps,
    // each target pixel taking the texel under its centre.
    const uint64_t incX = (static_cast<uint64_t>(q.src.w) << 16) / dw;
    const uint64_t incY = (static_cast<uint64_t>(q.src.h) << 16) / dh;
    const int cx0 = std::max(ix0, mClip.x), cx1 = std::min(ix1, mClip.x + mClip.w);
    const int cy0 = std::max(iy0, mClip.y), cy1 = std::min(iy1, mClip.y + mClip.h);
    if (cx1 <= cx0 || cy1 <= cy0) return true;
    const PixelRect inside = CutToSource(source, q.src);
    if (inside.w <= 0 || inside.h <= 0) return true;
    // Two texels over four pixels give a step of 32768; starting half a step in, the positions
    // 16384, 49152, 81920 and 114688 shift down to texels 0, 0, 1, 1. Mirroring counts from the
    // other end.
    auto texelOf = [](uint64_t pos, int size, bool flip) {
        int i = std::min(static_cast<int>(pos >> 16), size - 1);
        return flip ? size - 1 - i : i;
    };
    const int n = cx1 - cx0;
    mColumns.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int sx = q.src.x + texelOf(incX / 2 + static_cast<uint64_t>(cx0 + i - ix0) * incX, q.src.w, flipX);
        // Columns outside the picture repeat its nearest edge column, so a source rectangle that
        // hangs over never reads beyond the pixels.
        mColumns[static_cast<size_t>(i)] = std::clamp(sx, inside.x, inside.x + inside.w - 1);
    }
    // Target rows that take the same source row share its texels, already
    // coloured and premultiplied; a row that is all opaque is a plain copy,
    // one that is all clear is skipped.
    mRow.resize(static_cast<size_t>(n));
    // Both ends are searched because mirrored columns run downwards. The clip test above
    // guarantees at least one column, so the iterators can be dereferenced.
    const auto [lowest, highest] = std::minmax_element(mColumns.begin(), mColumns.end());
    const int colMin = *lowest, span = *highest - *lowest + 1;
    mSpan.resize(static_cast<size_t>(span));
    // Source rows are never negative, so -1 forces the first target row to fill mSpan and mRow.
    int lastRow = -1;
    uint32_t lastColour = 0;
    bool opaque = false, clear = false, mixed = true;
    // The colour at a row's pixel centres: between the lower corners' colour
    // (corners 0 and 1) and the upper corners' (2 and 3) by the row's height.
    const float edge0 = c[0].y, edgeSpan = c[3].y - c[0].y;
    for (int y = cy0; y < cy1; ++y) {
        int sy = q.src.y + texelOf(incY / 2 + static_cast<uint64_t>(y - iy0) * incY, q.src.h, flipY);
        sy = std::clamp(sy, inside.y, inside.y + inside.h - 1);
        Color col = q.colors[0];
        if (!uniform && edgeSpan != 0.0f) {
            // Unrounded corners are used, so t can fall just outside 0 to 1 and is clamped. With
            // corner 0 at y = 10 and corner 3 at y = 0, row 2 gives (2.5 - 10) / -10 = 0.75,
            // nearer the upper colour.
            const float t = std::clamp((y + 0.5f - edge0) / edgeSpan, 0.0f, 1.0f);
            const Color &lo = q.colors[0], &hi = q.colors[3];
            col = Color(lo.r + (hi.r - lo.r) * t, lo.g + (hi.g - lo.g) * t, lo.b + (hi.b - lo.b) * t,
                        lo.a + (hi.a - lo.a) * t);
        }
        const uint32_t mr = ToByte(col.r), mg = ToByte(col.g), mb = ToByte(col.b), ma = ToByte(col.a);
        const uint32_t colour = mr | (mg << 8) | (mb << 16) | (ma << 24);
        // The colour is compared as well as the row: in a gradient, target rows sharing a source
        // row may still need different tints.
        if (sy != lastRow || colour != lastColour) {
            lastRow = sy;
            lastColour = colour;
            const bool plain = colour == 0xFFFFFFFFu;
            // Colour the texels this row uses once, then spread them.
            const uint32_t* srow = source.pixels + static_cast<size_t>(sy) * source.pitch + colMin;
            std::copy_n(srow, span, mSpan.data());
            ModulateRow(mSpan.data(), span, mr, mg, mb, ma, plain);
            // The flags are taken over the whole span, including texels that a shrunken copy
            // skips. Such a texel can at worst cost a row its shortcut; it cannot make a row
            // wrongly opaque or clear.
            uint32_t all = 0xFF000000u, any = 0, extremes = 0;
            for (int i = 0; i < span; ++i) {
                const uint32_t a = mSpan[static_cast<size_t>(i)] >> 24;
                all &= a << 24;
                any |= a;
                extremes |= a == 0 || a == 255;
            }
            opaque = (all >> 24) == 255;
            clear = any == 0;
            mixed = extremes != 0;
            if (!clear) {
                uint32_t* row = mRow.data();
                // Shifted back by colMin so that source columns index it directly: with colMin 10,
                // column 12 reads mSpan[2].
                const uint32_t* texels = mSpan.data() - colMin;
                for (int i = 0; i < n; ++i) row[i] = texels[mColumns[static_cast<size_t>(i)]];
            }
        }
        if (clear) continue;
        uint32_t* drow = mPixels + static_cast<size_t>(y) * mPitch + cx0;
        if (opaque) {
            std::copy_n(mRow.data(), n, drow);
            continue;
        }
        BlendRow(drow, mRow.data(), n, mixed);
    }
    return true;
}

bool SoftwareRasterizer::DrawAffine(const RasterSource& source, const RasterQuad& q) {
    const Vec2* c = q.corners;
    if (!(q.colors[0] == q.colors[1] && q.colors[0] == q.colors[2] && q.colors[0] == q.colors[3])) return false;
    // The diagonals of a parallelogram share their midpoint, so the sums of opposite corners must
    // agree. Only then does one linear mapping serve the whole quad.
    if (!Near(c[0].x + c[2].x, c[1].x + c[3].x) || !Near(c[0].y + c[2].y, c[1].y + c[3].y)) return false;
    const Vec2 e1 = c[1] - c[0], e2 = c[3] - c[0]; // along the source's x and up its rows
    // The signed area spanned by the two edges; it is negative for one winding, which the inverse
    // below handles without a special case. Near zero it cannot be divided by.
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return true; // no area
    const Color& col = q.colors[0];
    const uint32_t mr = ToByte(col.r), mg = ToByte(col.g), mb = ToByte(col.b), ma = ToByte(col.a);
    const PixelRect inside = CutToSource(source, q.src);
    if (ma == 0 || inside.w <= 0 || inside.h <= 0 || q.src.w <= 0 || q.src.h <= 0) return true;
    int x0 = static_cast<int>(std::floor(std::min({c[0].x, c[1].x, c[2].x, c[3].x})));
    int x1 = static_cast<int>(std::ceil(std::max({c[0].x, c[1].x, c[2].x, c[3].x})));
    int y0 = static_cast<int>(std::floor(std::min({c[0].y, c[1].y, c[2].y, c[3].y})));
    int y1 = static_cast<int>(std::ceil(std::max({c[0].y, c[1].y, c[2].y, c[3].y})));
    x0 = std::max(x0, mClip.x);
    x1 = std::min(x1, mClip.x + mClip.w);
    y0 = std::max(y0, mClip.y);
    y1 = std::min(y1, mClip.y + mClip.h);
    if (x1 <= x0 || y1 <= y0) return true;
    // The source rectangle once, coloured and premultiplied.
    const int sw = q.src.w, sh = q.src.h;
    // The whole source rectangle is prepared, even if the clip leaves little of it, so the cost
    // follows the source size as well as the drawn area.
    mTexels.resize(static_cast<size_t>(sw) * sh);
    for (int j = 0; j < sh; ++j) {
        const int sy = std::clamp(q.src.y + j, inside.y, inside.y + inside.h - 1);
        for (int i = 0; i < sw; ++i) {
            const int sx = std::clamp(q.src.x + i, inside.x, inside.x + inside.w - 1);
            mTexels[static_cast<size_t>(j) * sw + i] = source.pixels[static_cast<size_t>(sy) * source.pitch + sx];
        }
        ModulateRow(mTexels.data() + static_cast<size_t>(j) * sw, sw, mr, mg, mb, ma,
                    mr == 255 && mg == 255 && mb == 255 && ma == 255);
    }
    // u (0 .. 1 across) and v (0 .. 1 from the bottom row up) change linearly with x.
    const float dux = e2.y / det, dvx = -e1.y / det;
    // These four steps are the inverse of the matrix made of e1 and e2: a point p from corner 0
    // equals u * e1 + v * e2.
    const float duy = -e2.x / det, dvy = e1.x / det;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f - c[0].y, px = x0 + 0.5f - c[0].x;
        const float u0 = px * dux + py * duy, v0 = px * dvx + py * dvy;
        // The columns where both lie in [0, 1): each is an interval of x.
        float lo = 0.0f, hi = static_cast<float>(x1 - x0);
        // Narrows [lo, hi) to the columns where one coordinate is in range. Start -0.5 with step
        // 0.25 gives 2 and 6, so columns 2 to 5 are drawn.
        auto cut = [&](float start, float step) {
            if (std::fabs(step) < 1e-9f) {
                // The coordinate hardly changes along this row, so all columns pass or none do; -1
                // is below any lo and makes the row be skipped.
                if (start < 0.0f || start >= 1.0f) hi = -1.0f;
                return;
            }
            float a = (0.0f - start) / step, b = (1.0f - start) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        cut(u0, dux);
        cut(v0, dvx);
        if (hi <= lo) continue;
        const int i0 = static_cast<int>(std::ceil(lo)), i1 = std::min(x1 - x0, static_cast<int>(std::ceil(hi)));
        uint32_t* drow = mPixels + static_cast<size_t>(y) * mPitch + x0;
        for (int i = i0; i < i1; ++i) {
            const float u = u0 + dux * i, v = v0 + dvx * i;
            // With a falling coordinate the first column can sit exactly at 1, and rounding can
            // overshoot slightly, so the index is clamped.
            const int tx = std::clamp(static_cast<int>(u * sw), 0, sw - 1);
            // v grows upwards while rows are stored from the top: with 4 rows, v = 0.9 gives 3 - 3
            // = row 0.
            const int ty = std::clamp(sh - 1 - static_cast<int>(std::floor(v * sh)), 0, sh - 1);
            BlendPremultiplied(drow[i], mTexels[static_cast<size_t>(ty) * sw + tx]);
        }
    }
    return true;
}

void SoftwareRasterizer::DrawTriangle(const RasterSource& source, const RasterQuad& q, int i0, int i1, int i2) {
    const PixelRect inside = CutToSource(source, q.src);
    if (inside.w <= 0 || inside.h <= 0) return;
    // Texel coordinates of the corners: the lower corners take the source's bottom.
    const float su0 = static_cast<float>(q.src.x), su1 = static_cast<float>(q.src.x + q.src.w);
    const float sv0 = static_cast<float>(q.src.y), sv1 = static_cast<float>(q.src.y + q.src.h);
    const Vec2 uv[4] = {{su0, sv1}, {su1, sv1}, {su1, sv0}, {su0, sv0}};
    int idx[3] = {i0, i1, i2};
    // Twice the signed area of the triangle a, b, p; its sign tells on which side of the edge p
    // lies.
    auto cross = [&](int a, int b, Vec2 p) {
        const Vec2 &A = q.corners[a], &B = q.corners[b];
        return (B.x - A.x) * (p.y - A.y) - (B.y - A.y) * (p.x - A.x);
    };
    float area = cross(idx[0], idx[1], q.corners[idx[2]]);
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) {
        // Swapping two corners makes the area positive, so inside means positive for all three
        // edges. Colours and texel coordinates follow, as they are looked up through idx.
        std::swap(idx[1], idx[2]);
        area = -area;
    }
    const Vec2 &A = q.corners[idx[0]], &B = q.corners[idx[1]], &C = q.corners[idx[2]];
    int x0 = static_cast<int>(std::floor(std::min({A.x, B.x, C.x})));
    int x1 = static_cast<int>(std::ceil(std::max({A.x, B.x, C.x})));
    int y0 = static_cast<int>(std::floor(std::min({A.y, B.y, C.y})));
    int y1 = static_cast<int>(std::ceil(std::max({A.y, B.y, C.y})));
    x0 = std::max(x0, mClip.x);
    x1 = std::min(x1, mClip.x + mClip.w);
    y0 = std::max(y0, mClip.y);
    y1 = std::min(y1, mClip.y + mClip.h);
    if (x1 <= x0 || y1 <= y0) return;
    // Edges opposite each corner. A pixel centre exactly on an edge belongs to
    // one side only, decided by the edge's direction, so the two triangles of
    // a quad never both draw their shared diagonal.
    const int edges[3][2] = {{idx[1], idx[2]}, {idx[2], idx[0]}, {idx[0], idx[1]}};
    bool owns[3];
    for (int e = 0; e < 3; ++e) {
        const Vec2 d = q.corners[edges[e][1]] - q.corners[edges[e][0]];
        // The neighbouring triangle runs along the shared edge the other way, so (4, -4) here is
        // (-4, 4) there, and exactly one of the two passes.
        owns[e] = d.y > 0 || (d.y == 0 && d.x < 0);
    }
    const float inv = 1.0f / area;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, py};
            float w[3];
            bool in = true;
            // Stops at the first edge that fails; the remaining weights stay unset, and are read
            // only if all three passed.
            for (int e = 0; e < 3 && in; ++e) {
                w[e] = cross(edges[e][0], edges[e][1], p);
                in = w[e] > 0 || (w[e] == 0 && owns[e]);
            }
            if (!in) continue;
            float u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 3; ++k) {
                // Edge k lies opposite corner idx[k], so its area share is that corner's weight;
                // the three weights add up to 1.
                const float wk = w[k] * inv;
                const int ci = idx[k];
                u += wk * uv[ci].x;
                v += wk * uv[ci].y;
                r += wk * q.colors[ci].r;
                g += wk * q.colors[ci].g;
                b += wk * q.colors[ci].b;
                a += wk * q.colors[ci].a;
            }
            const int tx = std::clamp(static_cast<int>(std::floor(u)), inside.x, inside.x + inside.w - 1);
            const int ty = std::clamp(static_cast<int>(std::floor(v)), inside.y, inside.y + inside.h - 1);
            const uint32_t s = source.pixels[static_cast<size_t>(ty) * source.pitch + tx];
            BlendPremultiplied(mPixels[static_cast<size_t>(y) * mPitch + x],
                               Modulate(s, ToByte(r), ToByte(g), ToByte(b), ToByte(a)));
        }
    }
}

} // namespace engine
