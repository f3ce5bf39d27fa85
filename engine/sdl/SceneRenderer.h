// SPDX-License-Identifier: MIT
#pragma once
// Draws a scene: the world through its camera, then the interface canvases
// scaled by a whole number into the portrait game area. The frame is first
// gathered as a draw list (quads in order, batched by picture), then handed
// to a painter: the window's renderer or the headless software rasterizer.
#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/sdl/ListPainter.h"
#include "engine/sdl/Viewport.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UiImage;
class UiText;
struct Sprite;
} // namespace engine
namespace engine::sdl {



class SceneRenderer {
public:
    explicit SceneRenderer(std::unique_ptr<ListPainter> painter);
    ~SceneRenderer();
    void Render(const std::vector<Scene*>& scenes, int windowW, int windowH);
    int LastDrawCalls() const { return mDrawCalls; }
    int LastQuadCount() const { return mQuadCount; }
    const DrawList& LastList() const { return mList; }
    ListPainter& Painter() { return *mPainter; }

private:
    void DrawWorld(const std::vector<Scene*>& scenes);
    void DrawCanvas(SceneObject* root);
    void DrawSliced(const engine::UiImage* img, const engine::Sprite& sp, const Rect& r, const Affine& m);
    void DrawUiNode(SceneObject* o, const Affine& parent);
    void DrawText(engine::UiText* text, const Affine& m);
    // Adds a quad (corners in window pixels) of a picture to the frame's list.
    void Submit(int texture, RasterQuad q);
    // The font at that size, or null when it cannot be opened.
    TTF_Font* FontOfSize(int px);

    std::unique_ptr<ListPainter> mPainter;
    DrawList mList;
    PixelRect mClip; // where the quads added now may draw
    Viewport mView;
    Affine mCanvasToScreen;
    int mDrawCalls = 0;
    int mQuadCount = 0;
    // Before a frame: when the font file changed (the whole font came), the
    // face and every text drawn with the old one go.
    void FollowFontFile();

    TTF_Font* mFont = nullptr; // at mFontSize pixels
    int mFontSize = 0;
    unsigned mFontGeneration = 0; // of the file mFont was opened from
    bool mFontFailed = false;
    struct TextEntry {
        int texture = -1; // in the texture store, given back when the text goes
        int w = 0, h = 0;
        long lastFrame = 0;
    };
    std::map<std::string, TextEntry> mTextCache;
    long mFrame = 0;
};

} // namespace engine::sdl
