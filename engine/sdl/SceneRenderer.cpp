#include "engine/sdl/SceneRenderer.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <cmath>

#ifndef TOCKLARK_FONT_PATH
#define TOCKLARK_FONT_PATH "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
#endif

namespace engine::sdl {

Viewport ComputeViewport(int windowW, int windowH) {
    Viewport v;
    int sx = windowW / Canvas::REFERENCE_WIDTH, sy = windowH / Canvas::REFERENCE_HEIGHT;
    v.scale = std::max(1, std::min(sx, sy));
    v.w = Canvas::REFERENCE_WIDTH * v.scale;
    v.h = Canvas::REFERENCE_HEIGHT * v.scale;
    // A window smaller than the canvas shows it shrunk to fit.
    if (v.w > windowW || v.h > windowH) {
        float f = std::min(static_cast<float>(windowW) / v.w, static_cast<float>(windowH) / v.h);
        v.w = static_cast<int>(v.w * f);
        v.h = static_cast<int>(v.h * f);
    }
    v.x = (windowW - v.w) / 2;
    v.y = (windowH - v.h) / 2;
    return v;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [k, e] : mTextCache)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, f] : mFonts)
        if (f) TTF_CloseFont(f);
}

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }
}

void SceneRenderer::Submit(const Quad& q, SDL_Texture* tex) {
    if (!tex) return;
    // An upright rectangle of one colour (most sprites and boxes) goes through
    // the plain scaled copy, which the software renderer draws far faster
    // than triangles.
    const Vec2* c = q.corners;
    bool upright = std::fabs(c[0].y - c[1].y) < 0.01f && std::fabs(c[2].y - c[3].y) < 0.01f &&
                   std::fabs(c[0].x - c[3].x) < 0.01f && std::fabs(c[1].x - c[2].x) < 0.01f;
    bool oneColor = q.colors[0] == q.colors[1] && q.colors[0] == q.colors[2] && q.colors[0] == q.colors[3];
    if (upright && oneColor) {
        float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        int flip = SDL_FLIP_NONE;
        if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
        if (c[3].y > c[0].y) flip |= SDL_FLIP_VERTICAL; // the upper edge drawn below
        if (x1 <= mView.x || y1 <= mView.y || x0 >= mView.x + mView.w || y0 >= mView.y + mView.h) return;
        SDL_Rect src = q.src;
        // Cut what lies outside the game area off the source too, so that a
        // wide strip costs only its visible part.
        float vx0 = static_cast<float>(mView.x), vx1 = static_cast<float>(mView.x + mView.w);
        float vy0 = static_cast<float>(mView.y), vy1 = static_cast<float>(mView.y + mView.h);
        float sx = src.w / (x1 - x0), sy = src.h / (y1 - y0);
        bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
        float cutL = std::max(0.0f, vx0 - x0), cutR = std::max(0.0f, x1 - vx1);
        float cutT = std::max(0.0f, vy0 - y0), cutB = std::max(0.0f, y1 - vy1);
        if ((cutL + cutR) * sx >= 1.0f || (cutT + cutB) * sy >= 1.0f) {
            float sl = (fx ? cutR : cutL) * sx, sr = (fx ? cutL : cutR) * sx;
            float st = (fy ? cutB : cutT) * sy, sb = (fy ? cutT : cutB) * sy;
            int il = static_cast<int>(sl), ir = static_cast<int>(sr);
            int it = static_cast<int>(st), ib = static_cast<int>(sb);
            // Whole source pixels only; the destination keeps the matching part.
            x0 += (fx ? ir : il) / sx;
            x1 -= (fx ? il : ir) / sx;
            y0 += (fy ? ib : it) / sy;
            y1 -= (fy ? it : ib) / sy;
            src = {src.x + il, src.y + it, src.w - il - ir, src.h - it - ib};
            if (src.w <= 0 || src.h <= 0) return;
        }
        // Whole-pixel edges: neighbouring rectangles (tiles, columns) then meet
        // exactly, with no hairline between them.
        int ix0 = static_cast<int>(std::lround(x0)), ix1 = static_cast<int>(std::lround(x1));
        int iy0 = static_cast<int>(std::lround(y0)), iy1 = static_cast<int>(std::lround(y1));
        if (ix1 <= ix0 || iy1 <= iy0) return;
        SDL_Rect dst{ix0, iy0, ix1 - ix0, iy1 - iy0};
        const Color& col = q.colors[0];
        SDL_SetTextureColorMod(tex, ToByte(col.r), ToByte(col.g), ToByte(col.b));
        SDL_SetTextureAlphaMod(tex, ToByte(col.a));
        if (flip == SDL_FLIP_NONE) SDL_RenderCopy(mRenderer, tex, &src, &dst);
        else SDL_RenderCopyEx(mRenderer, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        ++mDrawCalls;
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    float u0 = static_cast<float>(q.src.x) / tw, u1 = static_cast<float>(q.src.x + q.src.w) / tw;
    float v0 = static_cast<float>(q.src.y) / th, v1 = static_cast<float>(q.src.y + q.src.h) / th;
    // Lower corners take the bottom of the source rectangle.
    SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex vx[4];
    for (int i = 0; i < 4; ++i) {
        vx[i].position = {q.corners[i].x, q.corners[i].y};
        const Color& cc = q.colors[i];
        vx[i].color = {ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), ToByte(cc.a)};
        vx[i].tex_coord = uv[i];
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, tex, vx, 4, idx, 6);
    ++mDrawCalls;
}

namespace {
bool HasCanvas(SceneObject* root) { return root->GetComponent<Canvas>() != nullptr; }

struct WorldItem {
    SpriteRenderer* sprite;
    Affine m;
    int order;
    size_t seq;
};

void CollectSprites(SceneObject* o, const Affine& parent, std::vector<WorldItem>& out) {
    if (!o->IsActiveSelf()) return;
    Affine m = parent * o->GetLocalMatrix();
    for (const auto& c : o->GetComponents())
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->GetSprite())
            out.push_back({s, m, s->GetSortingOrder(), out.size()});
    for (size_t i = 0; i < o->GetChildCount(); ++i) CollectSprites(o->GetChild(i), m, out);
}
} // namespace

void SceneRenderer::DrawWorld(const std::vector<Scene*>& scenes) {
    Camera* cam = nullptr;
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount() && !cam; ++i) {
            SceneObject* r = s->GetRoot(i);
            if (r->IsActiveInHierarchy()) cam = r->GetComponentInChildren<Camera>();
        }
    if (!cam) return;
    const Color& bg = cam->GetBackgroundColor();
    SDL_Rect vr{mView.x, mView.y, mView.w, mView.h};
    SDL_SetRenderDrawColor(mRenderer, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                           static_cast<Uint8>(bg.b * 255), 255);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE); // opaque: no blending work
    SDL_RenderFillRect(mRenderer, &vr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);

    Vec2 camPos = cam->GetObject()->GetWorldPosition();
    float ppu = mView.h / (2.0f * std::max(0.0001f, cam->GetOrthographicSize()));
    // World (y up) to window pixels (y down).
    Affine toScreen{ppu, 0, 0, -ppu, mView.x + mView.w * 0.5f - camPos.x * ppu,
                    mView.y + mView.h * 0.5f + camPos.y * ppu};

    static std::vector<WorldItem> items;
    items.clear();
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* r = s->GetRoot(i);
            if (!HasCanvas(r)) CollectSprites(r, Affine{}, items);
        }
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });

    for (const WorldItem& it : items) {
        SpriteRenderer* sr = it.sprite;
        const Sprite* sp = sr->GetSprite();
        SDL_Texture* tex = TextureStore::Get().GetTexture(mRenderer, sp->texture);
        if (!tex) continue;
        Affine m = toScreen * it.m;
        if (sr->GetFlipX()) m = m * Affine{-1, 0, 0, 1, 0, 0};
        Vec2 size = sr->GetDrawnSize();
        float spw = sp->w / sp->pixelsPerUnit, sph = sp->h / sp->pixelsPerUnit;
        Color c = sr->GetColor();
        auto emit = [&](float x0, float y0, float w, float h, SDL_Rect src) {
            Quad q;
            q.texture = sp->texture;
            q.src = src;
            q.corners[0] = m.Apply({x0, y0});
            q.corners[1] = m.Apply({x0 + w, y0});
            q.corners[2] = m.Apply({x0 + w, y0 + h});
            q.corners[3] = m.Apply({x0, y0 + h});
            for (auto& col : q.colors) col = c;
            Submit(q, tex);
        };
        SDL_Rect full{sp->x, sp->y, sp->w, sp->h};
        if (sr->GetDrawMode() == SpriteRenderer::DrawMode::Tiled && spw > 0 && sph > 0) {
            float x0 = -size.x * 0.5f, y0 = -size.y * 0.5f;
            for (float ty = 0; ty < size.y - 1e-5f; ty += sph) {
                float th = std::min(sph, size.y - ty);
                for (float tx = 0; tx < size.x - 1e-5f; tx += spw) {
                    float tw = std::min(spw, size.x - tx);
                    SDL_Rect src{sp->x, sp->y + sp->h - static_cast<int>(std::lround(th / sph * sp->h)),
                                 static_cast<int>(std::lround(tw / spw * sp->w)),
                                 static_cast<int>(std::lround(th / sph * sp->h))};
                    emit(x0 + tx, y0 + ty, tw, th, src);
                }
            }
        } else {
            emit(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y, full);
        }
    }
}

TTF_Font* SceneRenderer::FontOfSize(int px) {
    auto it = mFonts.find(px);
    if (it != mFonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(TOCKLARK_FONT_PATH, px);
    if (!f) DebugLog::Write(std::string("renderer: cannot open font: ") + TTF_GetError());
    mFonts[px] = f;
    return f;
}

void SceneRenderer::DrawText(UiText* text, const Affine& m) {
    if (text->GetText().empty()) return;
    int px = std::max(1, text->GetFontSize() * mView.scale);
    TTF_Font* font = FontOfSize(px);
    if (!font) return;
    Vec2 size = text->GetSize();
    int wrapPx = text->GetWrap() ? std::max(1, static_cast<int>(size.x * mView.scale)) : 0;
    std::string key = std::to_string(px) + "|" + std::to_string(wrapPx) + "|" +
                      std::to_string(static_cast<int>(text->GetAlign())) + "|" +
                      (text->GetOutline() ? "o|" : "|") + text->GetText();
    TextEntry& e = mTextCache[key];
    if (!e.texture) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surf = nullptr;
        TTF_SetFontWrappedAlign(font, text->GetAlign() == UiText::Align::Left
                                          ? TTF_WRAPPED_ALIGN_LEFT
                                          : (text->GetAlign() == UiText::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                     : TTF_WRAPPED_ALIGN_CENTER));
        surf = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text->GetText().c_str(), white, wrapPx)
                          : TTF_RenderUTF8_Blended(font, text->GetText().c_str(), white);
        if (!surf) return;
        if (text->GetOutline()) {
            // A dark rim drawn under the letters keeps them legible on any ground.
            int o = std::max(1, mView.scale / 2 + 1);
            SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surf->w + 2 * o, surf->h + 2 * o, 32,
                                                              SDL_PIXELFORMAT_RGBA32);
            SDL_Surface* dark = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
            if (out && dark) {
                SDL_SetSurfaceColorMod(dark, 20, 16, 28);
                SDL_SetSurfaceBlendMode(dark, SDL_BLENDMODE_BLEND);
                for (int dy = -o; dy <= o; dy += o)
                    for (int dx = -o; dx <= o; dx += o) {
                        SDL_Rect r{o + dx, o + dy, surf->w, surf->h};
                        SDL_BlitSurface(dark, nullptr, out, &r);
                    }
                SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_BLEND);
                SDL_Rect r{o, o, surf->w, surf->h};
                SDL_BlitSurface(surf, nullptr, out, &r);
                SDL_FreeSurface(surf);
                surf = out;
                out = nullptr;
            }
            if (out) SDL_FreeSurface(out);
            if (dark) SDL_FreeSurface(dark);
        }
        e.texture = SDL_CreateTextureFromSurface(mRenderer, surf);
        e.w = surf->w;
        e.h = surf->h;
        SDL_FreeSurface(surf);
        if (!e.texture) return;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    e.lastFrame = mFrame;
    // Place the text block inside the element's rectangle (in window pixels
    // divided back into interface units).
    Rect r = text->GetLocalRect();
    float w = static_cast<float>(e.w) / mView.scale, h = static_cast<float>(e.h) / mView.scale;
    float x0 = r.x;
    if (text->GetAlign() == UiText::Align::Center) x0 = r.x + (r.w - w) * 0.5f;
    else if (text->GetAlign() == UiText::Align::Right) x0 = r.x + r.w - w;
    float y0 = r.y + (r.h - h) * 0.5f;
    Quad q;
    q.texture = -1;
    q.src = {0, 0, e.w, e.h};
    q.corners[0] = m.Apply({x0, y0});
    q.corners[1] = m.Apply({x0 + w, y0});
    q.corners[2] = m.Apply({x0 + w, y0 + h});
    q.corners[3] = m.Apply({x0, y0 + h});
    const auto& vc = text->GetVertexColors();
    for (int i = 0; i < 4; ++i) {
        Color c = text->GetColor();
        if (vc.size() == 4) c = Color(c.r * vc[i].r, c.g * vc[i].g, c.b * vc[i].b, c.a * vc[i].a);
        q.colors[i] = c;
    }
    Submit(q, e.texture);
}

void SceneRenderer::DrawUiNode(SceneObject* o, const Affine& parent) {
    if (!o->IsActiveSelf()) return;
    Affine m = parent * o->GetLocalMatrix();
    for (const auto& comp : o->GetComponents()) {
        if (auto* img = dynamic_cast<UiImage*>(comp.get())) {
            const Sprite* sp = img->GetSprite() ? img->GetSprite() : Resources::WhiteSprite();
            SDL_Texture* tex = TextureStore::Get().GetTexture(mRenderer, sp->texture);
            if (!tex || img->GetColor().a <= 0.0f) continue;
            Rect r = img->GetLocalRect();
            SDL_Rect src{sp->x, sp->y, sp->w, sp->h};
            float f = img->GetFillAmount();
            if (img->GetFillMethod() == UiImage::FillMethod::Horizontal && f < 1.0f) {
                int sw = static_cast<int>(std::lround(sp->w * f));
                if (img->GetFillOrigin() == UiImage::FillOrigin::Right) {
                    r.x += r.w * (1 - f);
                    src.x += sp->w - sw;
                }
                r.w *= f;
                src.w = sw;
            } else if (img->GetFillMethod() == UiImage::FillMethod::Vertical && f < 1.0f) {
                int sh = static_cast<int>(std::lround(sp->h * f));
                if (img->GetFillOrigin() == UiImage::FillOrigin::Top) r.y += r.h * (1 - f);
                else src.y += sp->h - sh;
                r.h *= f;
                src.h = sh;
            }
            if (r.w <= 0 || r.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            Quad q;
            q.texture = sp->texture;
            q.src = src;
            q.corners[0] = m.Apply({r.x, r.y});
            q.corners[1] = m.Apply({r.x + r.w, r.y});
            q.corners[2] = m.Apply({r.x + r.w, r.y + r.h});
            q.corners[3] = m.Apply({r.x, r.y + r.h});
            const auto& vc = img->GetVertexColors();
            for (int i = 0; i < 4; ++i) {
                Color c = img->GetColor();
                if (vc.size() == 4) c = Color(c.r * vc[i].r, c.g * vc[i].g, c.b * vc[i].b, c.a * vc[i].a);
                q.colors[i] = c;
            }
            Submit(q, tex);
        } else if (auto* txt = dynamic_cast<UiText*>(comp.get())) {
            DrawText(txt, m);
        }
    }
    // A scroll view shows its children only inside its window.
    auto* scroll = o->GetComponent<UiScrollView>();
    SDL_Rect oldClip{};
    if (scroll) {
        SDL_RenderGetClipRect(mRenderer, &oldClip);
        Rect r = scroll->GetLocalRect();
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        SDL_Rect win{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                     static_cast<int>(std::ceil(std::fabs(b.x - a.x))), static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
        SDL_Rect clip = win;
        if (!SDL_RectEmpty(&oldClip)) SDL_IntersectRect(&win, &oldClip, &clip);
        if (SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(mRenderer, &clip);
    }
    for (size_t i = 0; i < o->GetChildCount(); ++i) DrawUiNode(o->GetChild(i), m);
    if (scroll) SDL_RenderSetClipRect(mRenderer, SDL_RectEmpty(&oldClip) ? nullptr : &oldClip);
}

void SceneRenderer::DrawCanvas(SceneObject* root) {
    // The canvas root itself sits at the centre; its own transform is ignored.
    for (size_t i = 0; i < root->GetChildCount(); ++i) DrawUiNode(root->GetChild(i), mCanvasToScreen);
}

void SceneRenderer::Render(const std::vector<Scene*>& scenes, int windowW, int windowH) {
    ++mFrame;
    mDrawCalls = 0;
    mView = ComputeViewport(windowW, windowH);
    float s = static_cast<float>(mView.w) / Canvas::REFERENCE_WIDTH;
    mCanvasToScreen = Affine{s, 0, 0, -s, mView.x + mView.w * 0.5f, mView.y + mView.h * 0.5f};
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    SDL_Rect clip{mView.x, mView.y, mView.w, mView.h};
    SDL_RenderSetClipRect(mRenderer, &clip);
    DrawWorld(scenes);
    std::vector<std::pair<int, SceneObject*>> canvases;
    size_t seq = 0;
    for (Scene* sc : scenes)
        for (size_t i = 0; i < sc->GetRootCount(); ++i) {
            SceneObject* r = sc->GetRoot(i);
            if (auto* cv = r->GetComponent<Canvas>(); cv && r->IsActiveSelf())
                canvases.push_back({cv->GetSortOrder() * 10000 + static_cast<int>(seq++), r});
        }
    std::sort(canvases.begin(), canvases.end());
    for (auto& [order, root] : canvases) DrawCanvas(root);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    // Texts not drawn for a while give their textures back.
    if (mFrame % 120 == 0) {
        for (auto it = mTextCache.begin(); it != mTextCache.end();) {
            if (mFrame - it->second.lastFrame > 240) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = mTextCache.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace engine::sdl
