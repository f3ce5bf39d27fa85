#include "engine/sdl/ListPainter.h"
#include "engine/sdl/TextureStore.h"

namespace engine::sdl {

SoftwarePainter::SoftwarePainter(int width, int height)
    : mWidth(width > 0 ? width : 1), mHeight(height > 0 ? height : 1),
      mPixels(static_cast<size_t>(mWidth) * mHeight, SoftwareRasterizer::Pack(0, 0, 0, 255)) {
    mRaster.SetTarget(mPixels.data(), mWidth, mHeight, mWidth);
}

void SoftwarePainter::Paint(const DrawList& list) {
    mRaster.SetClip(nullptr);
    const TextureStore& store = TextureStore::Get();
    // The world's background usually fills the whole picture first; then the
    // clear to black would be painted over at once.
    const auto& batches = list.Batches();
    bool covered = false;
    if (!batches.empty() && batches[0].count > 0 && !batches[0].clipped)
        covered = mRaster.CoversTarget(store.GetSource(batches[0].texture), list.Quads()[batches[0].first]);
    else if (!batches.empty() && batches[0].count > 0) {
        const PixelRect& c = batches[0].clip;
        covered = c.x <= 0 && c.y <= 0 && c.x + c.w >= mWidth && c.y + c.h >= mHeight &&
                  mRaster.CoversTarget(store.GetSource(batches[0].texture), list.Quads()[batches[0].first]);
    }
    if (!covered) mRaster.Clear(0, 0, 0, 255);
    for (const DrawBatch& b : list.Batches()) {
        RasterSource src = store.GetSource(b.texture);
        if (!src.pixels) continue;
        mRaster.SetClip(b.clipped ? &b.clip : nullptr);
        mRaster.DrawQuads(src, list.Quads().data() + b.first, b.count);
    }
}

} // namespace engine::sdl
