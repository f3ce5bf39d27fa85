// SPDX-License-Identifier: MIT
#pragma once
// The quads of one drawn frame in drawing order, grouped into batches: a run
// of consecutive quads from the same picture under the same clip rectangle is
// one batch, drawn by one call. Quads are never moved past each other, so the
// picture is the same as drawing them one by one.
#include "engine/SoftwareRasterizer.h"

#include <cstddef>
#include <vector>

namespace engine {

struct DrawBatch {
    int texture = -1;
    bool clipped = false;
    PixelRect clip;
    size_t first = 0, count = 0; // a range of DrawList::Quads()
};

class DrawList {
public:
    void Clear();
    // Quads added from now on are cut to r; null: not cut.
    void SetClip(const PixelRect* r);
    bool IsClipped() const { return mClipped; }
    const PixelRect& GetClip() const { return mClip; }
    // Appends a quad of a picture; it joins the last batch when that has the
    // same picture and clip, otherwise it starts a new one.
    void Add(int texture, const RasterQuad& quad);

    const std::vector<DrawBatch>& Batches() const { return mBatches; }
    const std::vector<RasterQuad>& Quads() const { return mQuads; }

private:
    std::vector<DrawBatch> mBatches;
    std::vector<RasterQuad> mQuads;
    bool mClipped = false;
    PixelRect mClip;
};

} // namespace engine
