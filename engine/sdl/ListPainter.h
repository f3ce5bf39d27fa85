// SPDX-License-Identifier: MIT
#pragma once
// Puts a frame's draw list on a target: the window's renderer, or a picture in
// memory drawn by the software rasterizer (headless). One batch is one call.
#include "engine/DrawList.h"
#include "engine/SoftwareRasterizer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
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
    // Paints into memory given by the caller (a locked texture) instead of
    // the painter's own picture; pitch counts pixels per row.
    void PaintInto(const DrawList& list, uint32_t* pixels, int width, int height, int pitch);
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<uint32_t>& Pixels() const { return mPixels; }

private:
    void PaintBands(const DrawList& list, int width, int height);

    static constexpr int BAND_ROWS = 64;
    int mWidth, mHeight;
    std::vector<uint32_t> mPixels;
    SoftwareRasterizer mRaster;
};

// Through an SDL renderer that draws in software itself: each of its
// geometry calls is slow there, so the frame is painted by our rasterizer
// straight into one streaming texture of the window's size, which is then
// copied to the window in one call.
class StreamingPainter : public ListPainter {
public:
    explicit StreamingPainter(SDL_Renderer* renderer) : mRenderer(renderer), mPicture(1, 1) {}
    ~StreamingPainter() override;
    StreamingPainter(const StreamingPainter&) = delete;
    StreamingPainter& operator=(const StreamingPainter&) = delete;
    void Paint(const DrawList& list) override;

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    int mTextureW = 0, mTextureH = 0;
    SoftwarePainter mPicture; // its rasterizer, pointed at the texture each frame
};

// How a window's frames are put on its renderer.
enum class PainterKind {
    Geometry,  // the renderer's own geometry calls (a graphics card, or a GL in software)
    Streaming, // our rasterizer into one texture (SDL's software renderer)
};
// The painter for a renderer of that name (SDL_RendererInfo::name).
PainterKind ChoosePainter(const char* rendererName);
// Whether the pictures' pixels must stay in memory for that painter: our
// rasterizer reads them; a renderer's geometry calls only need the textures.
bool PainterReadsPixels(PainterKind kind);
std::unique_ptr<ListPainter> MakePainter(PainterKind kind, SDL_Renderer* renderer);

} // namespace engine::sdl
