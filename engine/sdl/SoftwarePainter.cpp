// SPDX-License-Identifier: MIT
#include "engine/sdl/ListPainter.h"
#include "engine/sdl/TextureStore.h"

#include <algorithm>

namespace engine::sdl {

// Paints a draw list into pixels in memory, one horizontal band after another. Paint fills the
// painter's own buffer, which is at least one pixel each way, while PaintInto points the
// rasterizer at a caller's buffer for a single call. Both go through PaintBands, which searches
// the list backwards for a quad that hides the band and starts drawing there.
SoftwarePainter::SoftwarePainter(int width, int height)
    : mWidth(width > 0 ? width : 1), mHeight(height > 0 ? height : 1),
      mPixels(static_cast<size_t>(mWidth) * mHeight, SoftwareRasterizer::Pack(0, 0, 0, 255)) {
    mRaster.SetTarget(mPixels.data(), mWidth, mHeight, mWidth);
}

// The pitch is counted in pixels, not bytes. The painter's own buffer must be set again at the
// end, because Paint draws into whatever target is current.
void SoftwarePainter::PaintInto(const DrawList& list, uint32_t* pixels, int width, int height, int pitch) {
    if (!pixels || width <= 0 || height <= 0 || pitch < width) return;
    mRaster.SetTarget(pixels, width, height, pitch);
    PaintBands(list, width, height);
    mRaster.SetTarget(mPixels.data(), mWidth, mHeight, mWidth);
}

void SoftwarePainter::Paint(const DrawList& list) { PaintBands(list, mWidth, mHeight); }

void SoftwarePainter::PaintBands(const DrawList& list, int width, int height) {
    const TextureStore& store = TextureStore::Get();
    const auto& batches = list.Batches();
    const auto& quads = list.Quads();
    // The picture is drawn a band of rows at a time, every batch into one
    // band before the next: the band stays in the processor's cache while
    // the layers are painted over each other. Whatever lies under the last
    // quad that hides the whole band (the sky, the ground) is not drawn.
    for (int top = 0; top < height; top += BAND_ROWS) {
        const PixelRect band{0, top, width, std::min(BAND_ROWS, height - top)};
        size_t firstBatch = 0, firstQuad = 0;
        bool covered = false;
        for (size_t bi = batches.size(); bi-- > 0 && !covered;) {
            const DrawBatch& b = batches[bi];
            const PixelRect& c = b.clip;
            // A batch whose clip leaves out part of the band cannot hide it, however large its
            // quads are.
            if (b.clipped && (c.x > band.x || c.y > band.y || c.x + c.w < band.x + band.w || c.y + c.h < band.y + band.h))
                continue;
            const RasterSource src = store.GetSource(b.texture);
            for (size_t qi = b.first + b.count; qi-- > b.first;)
                if (mRaster.Covers(src, quads[qi], band)) {
                    firstBatch = bi;
                    firstQuad = qi;
                    covered = true;
                    break;
                }
        }
        // With no covering quad both start positions stay 0, so the whole list is drawn over
        // opaque black.
        if (!covered) {
            mRaster.SetClip(&band);
            mRaster.Clear(0, 0, 0, 255);
        }
        for (size_t bi = firstBatch; bi < batches.size(); ++bi) {
            const DrawBatch& b = batches[bi];
            PixelRect clip = band;
            if (b.clipped) {
                const int x0 = std::max(band.x, b.clip.x), y0 = std::max(band.y, b.clip.y);
                const int x1 = std::min(band.x + band.w, b.clip.x + b.clip.w);
                const int y1 = std::min(band.y + band.h, b.clip.y + b.clip.h);
                if (x1 <= x0 || y1 <= y0) continue;
                clip = {x0, y0, x1 - x0, y1 - y0};
            }
            const RasterSource src = store.GetSource(b.texture);
            if (!src.pixels) continue;
            // Only the batch with the covering quad starts midway: with first 10, count 5 and
            // covering quad 12, the three quads from 12 are drawn.
            const size_t from = bi == firstBatch && covered ? firstQuad : b.first;
            mRaster.SetClip(&clip);
            mRaster.DrawQuads(src, quads.data() + from, b.first + b.count - from);
        }
    }
}

} // namespace engine::sdl
