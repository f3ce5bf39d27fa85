// SPDX-License-Identifier: MIT
#include "engine/DrawList.h"

namespace engine {

// Empties both lists together, since each batch is an index range into the quads, and drops the
// clip too, so a clip must be set again after clearing.
void DrawList::Clear() {
    mBatches.clear();
    mQuads.clear();
    mClipped = false;
    mClip = {};
}

void DrawList::SetClip(const PixelRect* r) {
    mClipped = r != nullptr;
    mClip = r ? *r : PixelRect{};
}

void DrawList::Add(int texture, const RasterQuad& quad) {
    bool joins = !mBatches.empty();
    if (joins) {
        const DrawBatch& last = mBatches.back();
        joins = last.texture == texture && last.clipped == mClipped && (!mClipped || last.clip == mClip);
    }
    // Textures 1, 1, 2, 1 under one clip give three batches.
    if (!joins) mBatches.push_back({texture, mClipped, mClip, mQuads.size(), 0});
    mQuads.push_back(quad);
    ++mBatches.back().count;
}

} // namespace engine
