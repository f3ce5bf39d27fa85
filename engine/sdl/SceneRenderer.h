#pragma once
// Draws a scene with an SDL renderer: the world through its camera, then the
// interface canvases scaled by a whole number into the portrait game area.
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Scene.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

namespace engine { class UiText; }
namespace engine::sdl {

struct Viewport {
    int x = 0, y = 0, w = 0, h = 0; // window pixels
    int scale = 1;                  // window pixels per interface pixel
};

Viewport ComputeViewport(int windowW, int windowH);

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    void Render(const std::vector<Scene*>& scenes, int windowW, int windowH);
    int LastDrawCalls() const { return mDrawCalls; }

private:
    struct Quad {
        int texture;
        SDL_Rect src;
        Vec2 corners[4]; // screen pixels: lower-left, lower-right, upper-right, upper-left
        Color colors[4];
    };
    void DrawWorld(const std::vector<Scene*>& scenes);
    void DrawCanvas(SceneObject* root);
    void DrawUiNode(SceneObject* o, const Affine& parent);
    void DrawText(engine::UiText* text, const Affine& m);
    void Submit(const Quad& q, SDL_Texture* tex);
    TTF_Font* FontOfSize(int px);

    SDL_Renderer* mRenderer;
    Viewport mView;
    Affine mCanvasToScreen;
    int mDrawCalls = 0;
    std::map<int, TTF_Font*> mFonts;
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastFrame = 0;
    };
    std::map<std::string, TextEntry> mTextCache;
    long mFrame = 0;
};

} // namespace engine::sdl
