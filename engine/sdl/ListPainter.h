#pragma once
// Puts a frame's draw list on a target: the window's renderer, or a picture in
// memory drawn by the software rasterizer (headless). One batch is one call.
#include "engine/DrawList.h"
#include "engine/SoftwareRasterizer.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class ListPainter {
public:
    virtual ~ListPainter() = default;
    // Clears the target to black and draws the batches in order.
    virtual void Paint(const DrawList& list) = 0;
};

// Through an SDL renderer: each batch is one geometry call of all its quads.
class RendererPainter : public ListPainter {
public:
    explicit RendererPainter(SDL_Renderer* renderer) : mRenderer(renderer) {}
    void Paint(const DrawList& list) override;

private:
    SDL_Renderer* mRenderer;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

// Into a picture of its own, 32 bits a pixel (R, G, B, A bytes).
class SoftwarePainter : public ListPainter {
public:
    SoftwarePainter(int width, int height);
    void Paint(const DrawList& list) override;
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<uint32_t>& Pixels() const { return mPixels; }

private:
    static constexpr int BAND_ROWS = 64;
    int mWidth, mHeight;
    std::vector<uint32_t> mPixels;
    SoftwareRasterizer mRaster;
};

} // namespace engine::sdl
