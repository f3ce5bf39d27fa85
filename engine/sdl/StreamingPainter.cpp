// SPDX-License-Identifier: MIT
#include "engine/DebugLog.h"
#include "engine/sdl/ListPainter.h"

#include <cstring>
#include <string>

namespace engine::sdl {

PainterKind ChoosePainter(const char* rendererName) {
    // Only the exact name "software" picks the streaming painter; a null or any other name gives
    // the geometry one.
    return rendererName && std::strcmp(rendererName, "software") == 0 ? PainterKind::Streaming
                                                                       : PainterKind::Geometry;
}

bool PainterReadsPixels(PainterKind kind) { return kind == PainterKind::Streaming; }

std::unique_ptr<ListPainter> MakePainter(PainterKind kind, SDL_Renderer* renderer) {
    if (kind == PainterKind::Streaming) return std::make_unique<StreamingPainter>(renderer);
    return std::make_unique<RendererPainter>(renderer);
}

StreamingPainter::~StreamingPainter() {
    if (mTexture) SDL_DestroyTexture(mTexture);
}

void StreamingPainter::Paint(const DrawList& list) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(mRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // The texture has to match the output pixel for pixel, so a resize drops it and the next block
    // makes one of the new size. If that fails, mTexture stays null and the next Paint tries
    // again.
    if (mTexture && (w != mTextureW || h != mTextureH)) {
        SDL_DestroyTexture(mTexture);
        mTexture = nullptr;
    }
    if (!mTexture) {
        // Bytes R, G, B, A in memory, as the rasterizer writes them.
        mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!mTexture) {
            DebugLog::Write(std::string("renderer: no streaming texture: ") + SDL_GetError());
            return;
        }
        // Every pixel is painted, opaque: the copy replaces, it does not blend.
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
        mTextureW = w;
        mTextureH = h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(mTexture, nullptr, &pixels, &pitch) != 0) {
        DebugLog::Write(std::string("renderer: cannot lock the frame's texture: ") + SDL_GetError());
        return;
    }
    // SDL gives the pitch in bytes and the rasterizer counts in pixels of 4 bytes: a pitch of 2160
    // is a stride of 540. The stride may exceed w when rows are padded.
    mPicture.PaintInto(list, static_cast<uint32_t*>(pixels), w, h, pitch / 4);
    SDL_UnlockTexture(mTexture);
    // A clip rectangle left on the renderer would crop the copy, which is meant to fill the whole
    // output.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
}

} // namespace engine::sdl
