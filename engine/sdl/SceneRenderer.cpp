// SPDX-License-Identifier: MIT
#include "engine/sdl/SceneRenderer.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextOutline.h"
#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Builds each frame as a list of quads in window pixels and hands it to the painter. Render works
// out the viewport and clip, then DrawWorld adds the camera's background and the sorted sprites,
// and DrawCanvas sends each interface tree through DrawUiNode. Images, sliced images and texts all
// end in Submit, which drops what cannot show and snaps upright rectangles to whole pixels. The
// drawing methods read mView, mClip and mCanvasToScreen, so Render must set these first. Rendered
// texts stay in mTextCache as textures between frames.
SceneRenderer::SceneRenderer(std::unique_ptr<ListPainter> painter) : mPainter(std::move(painter)) {}

// The text textures live in the shared store, so emptying the map alone would leave them there.
// The face goes back through the font library, and only if the library can still be reached.
SceneRenderer::~SceneRenderer() {
    for (auto& [k, e] : mTextCache) TextureStore::Get().Remove(e.texture);
    if (mFont)
        if (const FontLibrary* ttf = FontLibrary::Get()) ttf->CloseFont(mFont);
}

// Takes the quad by value because snapping rewrites its corners. They come in the order
// lower-left, lower-right, upper-right, upper-left of the picture, and the test for upright
// rectangles relies on that order.
void SceneRenderer::Submit(int texture, RasterQuad q) {
    if (q.src.w <= 0 || q.src.h <= 0 || mClip.w <= 0 || mClip.h <= 0) return;
    if (!TextureStore::Get().Has(texture)) return;
    Vec2* c = q.corners;
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    // Nothing of it can show: it costs nothing.
    if (x1 <= mClip.x || y1 <= mClip.y || x0 >= mClip.x + mClip.w || y0 >= mClip.y + mClip.h) return;
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // True only when the edges run along the window's axes, within a hundredth of a pixel. A
    // turned quad keeps its fractional corners, since rounding each one would bend its shape.
    if (near(c[0].y, c[1].y) && near(c[2].y, c[3].y) && near(c[0].x, c[3].x) && near(c[1].x, c[2].x)) {
        // Whole-pixel edges: neighbouring rectangles (tiles, columns) then meet
        // exactly, with no hairline between them.
        float l = std::round(c[0].x), r = std::round(c[1].x), b = std::round(c[0].y), t = std::round(c[3].y);
        // A rectangle can round away to nothing: edges at 10.1 and 10.4 both become 10. A mirrored
        // one has l greater than r and passes, so its picture stays mirrored.
        if (l == r || b == t) return;
        c[0] = {l, b};
        c[1] = {r, b};
        c[2] = {r, t};
        c[3] = {l, t};
    }
    mList.Add(texture, q);
}

namespace {
bool HasCanvas(SceneObject* root) { return root->GetComponent<Canvas>() != nullptr; }

struct WorldItem {
    SpriteRenderer* sprite;
    Affine m;
    int order;
    size_t seq;
};

// Walks the tree depth first, parent before children, multiplying each local matrix onto the
// parent's. An inactive object hides its whole subtree. The order in which sprites are appended
// matters later, as it decides between equal sorting orders.
void CollectSprites(SceneObject* o, const Affine& parent, std::vector<WorldItem>& out) {
    if (!o->IsActiveSelf()) return;
    Affine m = parent * o->GetLocalMatrix();
    for (const auto& c : o->GetComponents())
        if (auto* s = ComponentCast<SpriteRenderer>(c.get()); s && s->GetSprite())
            out.push_back({s, m, s->GetSortingOrder(), out.size()});
    for (size_t i = 0; i < o->GetChildCount(); ++i) CollectSprites(o->GetChild(i), m, out);
}
} // namespace

void SceneRenderer::DrawWorld(const std::vector<Scene*>& scenes) {
    Camera* cam = nullptr;
    // The first camera found under an active root wins, in scene order and then root order.
    // Without one the world and its background are left out, but Render still draws the canvases.
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount() && !cam; ++i) {
            SceneObject* r = s->GetRoot(i);
            if (r->IsActiveInHierarchy()) cam = r->GetComponentInChildren<Camera>();
        }
    if (!cam) return;
    // The camera's background colour fills the game area, opaque.
    Color bg = cam->GetBackgroundColor();
    bg.a = 1.0f;
    const Sprite* white = Resources::WhiteSprite();
    RasterQuad fill;
    fill.src = {white->x, white->y, white->w, white->h};
    const float vx0 = static_cast<float>(mView.x), vx1 = static_cast<float>(mView.x + mView.w);
    const float vy0 = static_cast<float>(mView.y), vy1 = static_cast<float>(mView.y + mView.h);
    // Window y grows downward, so the larger vy1 is the lower edge and comes first, matching the
    // corner order Submit expects.
    fill.corners[0] = {vx0, vy1};
    fill.corners[1] = {vx1, vy1};
    fill.corners[2] = {vx1, vy0};
    fill.corners[3] = {vx0, vy0};
    for (auto& col : fill.colors) col = bg;
    Submit(white->texture, fill);

    Vec2 camPos = cam->GetObject()->GetWorldPosition();
    // Twice the orthographic size is the visible height in world units. A view 640 pixels high
    // with size 5 gives 64 pixels per unit. The lower bound keeps a zero size from dividing by
    // zero.
    float ppu = mView.h / (2.0f * std::max(0.0001f, cam->GetOrthographicSize()));
    // World (y up) to window pixels (y down).
    Affine toScreen{ppu, 0, 0, -ppu, mView.x + mView.w * 0.5f - camPos.x * ppu,
                    mView.y + mView.h * 0.5f + camPos.y * ppu};

    // Static so that the storage is reused from frame to frame. The pointers in it are good only
    // for this call, hence the clear before collecting.
    static std::vector<WorldItem> items;
    items.clear();
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* r = s->GetRoot(i);
            if (!HasCanvas(r)) CollectSprites(r, Affine{}, items);
        }
    // The sort must be stable: sprites of equal order keep the order in which the trees were
    // walked, so later ones are painted over earlier ones.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });

    for (const WorldItem& it : items) {
        SpriteRenderer* sr = it.sprite;
        const Sprite* sp = sr->GetSprite();
        Affine m = toScreen * it.m;
        // The mirror is multiplied on the right, so it acts in the sprite's own space before its
        // rotation and position. The quads are laid out around the origin, so the sprite turns
        // over in place.
        if (sr->GetFlipX()) m = m * Affine{-1, 0, 0, 1, 0, 0};
        Vec2 size = sr->GetDrawnSize();
        float spw = sp->w / sp->pixelsPerUnit, sph = sp->h / sp->pixelsPerUnit;
        Color c = sr->GetColor();
        auto emit = [&](float x0, float y0, float w, float h, PixelRect src) {
            RasterQuad q;
            q.src = src;
            q.corners[0] = m.Apply({x0, y0});
            q.corners[1] = m.Apply({x0 + w, y0});
            q.corners[2] = m.Apply({x0 + w, y0 + h});
            q.corners[3] = m.Apply({x0, y0 + h});
            for (auto& col : q.colors) col = c;
            Submit(sp->texture, q);
        };
        PixelRect full{sp->x, sp->y, sp->w, sp->h};
        if (sr->GetDrawMode() == SpriteRenderer::DrawMode::Tiled && spw > 0 && sph > 0) {
            float x0 = -size.x * 0.5f, y0 = -size.y * 0.5f;
            // Tiles start at the lower-left corner and the last one in each direction is cut. A
            // width of 2.5 with tiles 1 unit wide gives tiles at 0, 1 and 2, the last 0.5 wide.
            // The small margin stops rounding errors in the running sum from adding a sliver tile.
            for (float ty = 0; ty < size.y - 1e-5f; ty += sph) {
                float th = std::min(sph, size.y - ty);
                for (float tx = 0; tx < size.x - 1e-5f; tx += spw) {
                    float tw = std::min(spw, size.x - tx);
                    // A cut tile shows the left and bottom part of the picture. Picture rows count
                    // downward, so the bottom part starts at the sprite's height minus the rows
                    // shown: half of a 16-row sprite starts at row 8.
                    PixelRect src{sp->x, sp->y + sp->h - static_cast<int>(std::lround(th / sph * sp->h)),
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

// Returns the single shared face, set to the size asked for, so a font got from an earlier call
// changes size with it. A failed opening sets mFontFailed, and later calls return null at once
// instead of trying and logging every frame.
TTF_Font* SceneRenderer::FontOfSize(int px) {
    // One face of the font file for every size: each face holds a few hundred
    // kilobytes, and texts are drawn once and cached, so setting the size
    // before drawing one costs less than keeping a face a size.
    const FontLibrary* ttf = mFontFailed ? nullptr : FontLibrary::Get();
    if (!ttf) {
        mFontFailed = true;
        return nullptr;
    }
    if (!mFont) {
        mFont = ttf->OpenFont(FontLibrary::FontFile(), px);
        mFontGeneration = FontLibrary::FontGeneration();
        mFontFailed = !mFont;
        if (!mFont) DebugLog::Write(std::string("renderer: cannot open font: ") + SDL_GetError());
        else mFontSize = px;
    }
    if (!mFont) return nullptr;
    if (px != mFontSize) {
        // On failure mFontSize keeps its old value, so the next call for this size tries again.
        if (ttf->SetFontSize(mFont, px) != 0) {
            DebugLog::Write(std::string("renderer: cannot set the font's size: ") + SDL_GetError());
            return nullptr;
        }
        mFontSize = px;
    }
    return mFont;
}

// Renders the text once into a white texture, keeps it in mTextCache, and on later frames only
// places a quad. The position, colour and transform can therefore change without rendering the
// text again.
void SceneRenderer::DrawText(UiText* text, const Affine& m) {
    if (text->GetText().empty()) return;
    int px = std::max(1, static_cast<int>(text->GetFontSize() * mView.factor + 0.5f));
    TTF_Font* font = FontOfSize(px);
    if (!font) return;
    Vec2 size = text->GetSize();
    int wrapPx = text->GetWrap() ? std::max(1, static_cast<int>(size.x * mView.factor)) : 0;
    // The key holds whatever changes the pixels: size, wrap width, alignment, outline and the
    // text. Colour is left out because the quad tints the white letters. The text comes last, so a
    // bar inside it cannot be mistaken for a separator.
    std::string key = std::to_string(px) + "|" + std::to_string(wrapPx) + "|" +
                      std::to_string(static_cast<int>(text->GetAlign())) + "|" +
                      (text->GetOutline() ? "o|" : "|") + text->GetText();
    TextEntry& e = mTextCache[key];
    // A new entry starts with texture -1. If rendering fails it stays so, and the next draw of the
    // same text tries again.
    if (e.texture < 0) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surf = nullptr;
        const FontLibrary* ttf = FontLibrary::Get();
        ttf->SetFontWrappedAlign(font, text->GetAlign() == UiText::Align::Left
                                          ? TTF_WRAPPED_ALIGN_LEFT
                                          : (text->GetAlign() == UiText::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                     : TTF_WRAPPED_ALIGN_CENTER));
        // A line break is CR LF, LF or CR alone, each one break.
        std::string lines;
        const std::string& src = text->GetText();
        for (size_t i = 0; i < src.size(); ++i) {
            if (src[i] == '\r') {
                lines += '\n';
                if (i + 1 < src.size() && src[i + 1] == '\n') ++i;
            } else {
                lines += src[i];
            }
        }
        bool multiLine = lines.find('\n') != std::string::npos;
        // A wrap length of 0 breaks at the line breaks only.
        surf = wrapPx > 0 || multiLine ? ttf->RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, wrapPx)
                                       : ttf->RenderUTF8_Blended(font, lines.c_str(), white);
        if (!surf) return;
        if (text->GetOutline()) {
            // A dark rim drawn under the letters keeps them legible on any ground.
            const int o = std::max(1, static_cast<int>(mView.factor) / 2 + 1);
            if (SDL_Surface* out = AddOutline(surf, o, SDL_Color{20, 16, 28, 255})) {
                SDL_FreeSurface(surf);
                surf = out;
            }
        }
        // The size has to be read before Add, which takes over the surface.
        e.w = surf->w;
        e.h = surf->h;
        e.texture = TextureStore::Get().Add(surf); // the store owns the pixels now
        if (e.texture < 0) return;
    }
    e.lastFrame = mFrame;
    // Place the text block inside the element's rectangle (in window pixels
    // divided back into interface units).
    Rect r = text->GetLocalRect();
    float w = static_cast<float>(e.w) / mView.factor, h = static_cast<float>(e.h) / mView.factor;
    float x0 = r.x;
    // A block wider than its rectangle sticks out evenly when centred: 120 units in 100 starts 10
    // units left of the edge.
    if (text->GetAlign() == UiText::Align::Center) x0 = r.x + (r.w - w) * 0.5f;
    else if (text->GetAlign() == UiText::Align::Right) x0 = r.x + r.w - w;
    float y0 = r.y + (r.h - h) * 0.5f;
    RasterQuad q;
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
    Submit(e.texture, q);
}

// Cuts the picture into three columns and three rows, so that the corners keep their size while
// the edges and the middle stretch. The rectangle must have a positive width and height, as the
// colour positions are divided by them; DrawUiNode skips empty ones before calling.
void SceneRenderer::DrawSliced(const UiImage* img, const Sprite& sp, const Rect& r, const Affine& m) {
    const UiImage::SliceBorder& b = img->GetSliceBorder();
    const float k = img->GetSliceScale();
    // Columns and rows of the picture (sprite pixels, y down) and of the
    // element (interface pixels, y up); borders shrink when the element is
    // smaller than they are.
    float bl = b.left * k, br = b.right * k, bt = b.top * k, bb = b.bottom * k;
    // Both borders shrink by the same share. Two borders of 8 in a width of 12 become 6 each,
    // which leaves the middle column empty. The source cuts below stay whole, so the border is
    // squeezed and not cropped.
    if (bl + br > r.w) { float f = r.w / (bl + br); bl *= f; br *= f; }
    if (bt + bb > r.h) { float f = r.h / (bt + bb); bt *= f; bb *= f; }
    const int sx[4] = {sp.x, sp.x + b.left, sp.x + sp.w - b.right, sp.x + sp.w};
    const int sy[4] = {sp.y, sp.y + b.top, sp.y + sp.h - b.bottom, sp.y + sp.h};
    const float dx[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
    const float dy[4] = {r.y + r.h, r.y + r.h - bt, r.y + bb, r.y}; // top to bottom
    const auto& vc = img->GetVertexColors();
    // Blends the four corner colours for a point inside the whole element, then multiplies by the
    // image's colour. Neighbouring pieces ask for the same point on a shared edge, so a gradient
    // runs on across the seams.
    auto colorAt = [&](float u, float v) {
        // v = 0 at the bottom edge, 1 at the top; corners lower-left,
        // lower-right, upper-right, upper-left.
        Color c = img->GetColor();
        if (vc.size() != 4) return c;
        auto lerp = [](const Color& a, const Color& z, float t) {
            return Color(a.r + (z.r - a.r) * t, a.g + (z.g - a.g) * t, a.b + (z.b - a.b) * t, a.a + (z.a - a.a) * t);
        };
        Color low = lerp(vc[0], vc[1], u), high = lerp(vc[3], vc[2], u), v2 = lerp(low, high, v);
        return Color(c.r * v2.r, c.g * v2.g, c.b * v2.b, c.a * v2.a);
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            float x0 = dx[col], x1 = dx[col + 1], yTop = dy[row], yLow = dy[row + 1];
            if (sw <= 0 || sh <= 0 || x1 - x0 <= 0.0f || yTop - yLow <= 0.0f) continue;
            RasterQuad q;
            q.src = {sx[col], sy[row], sw, sh};
            q.corners[0] = m.Apply({x0, yLow});
            q.corners[1] = m.Apply({x1, yLow});
            q.corners[2] = m.Apply({x1, yTop});
            q.corners[3] = m.Apply({x0, yTop});
            float u0 = (x0 - r.x) / r.w, u1 = (x1 - r.x) / r.w;
            float v0 = (yLow - r.y) / r.h, v1 = (yTop - r.y) / r.h;
            q.colors[0] = colorAt(u0, v0);
            q.colors[1] = colorAt(u1, v0);
            q.colors[2] = colorAt(u1, v1);
            q.colors[3] = colorAt(u0, v1);
            Submit(sp.texture, q);
        }
}

// Draws the object's own components in their stored order, then its children, so children lie on
// top. An inactive object ends the walk for everything below it.
void SceneRenderer::DrawUiNode(SceneObject* o, const Affine& parent) {
    if (!o->IsActiveSelf()) return;
    Affine m = parent * o->GetLocalMatrix();
    for (const auto& comp : o->GetComponents()) {
        if (auto* img = ComponentCast<UiImage>(comp.get())) {
            const Sprite* sp = img->GetSprite() ? img->GetSprite() : Resources::WhiteSprite();
            if (img->GetColor().a <= 0.0f) continue;
            Rect r = img->GetLocalRect();
            PixelRect src{sp->x, sp->y, sp->w, sp->h};
            float f = img->GetFillAmount();
            if (img->GetFillMethod() == UiImage::FillMethod::Horizontal && f < 1.0f) {
                // At least one texel while anything is filled: a gauge of a
                // one-texel picture stretches it over its share.
                int sw = f > 0.0f ? std::max(1, static_cast<int>(std::lround(sp->w * f))) : 0;
                // Both the rectangle and the source move, so the visible part stays in place. With
                // 8 texels a quarter full from the right, the source shows the last 2 and starts
                // at 6.
                if (img->GetFillOrigin() == UiImage::FillOrigin::Right) {
                    r.x += r.w * (1 - f);
                    src.x += sp->w - sw;
                }
                r.w *= f;
                src.w = sw;
            } else if (img->GetFillMethod() == UiImage::FillMethod::Vertical && f < 1.0f) {
                int sh = f > 0.0f ? std::max(1, static_cast<int>(std::lround(sp->h * f))) : 0;
                // Interface y goes up while picture y goes down. Filling from the top therefore
                // lifts the rectangle and keeps the first picture rows, while filling from the
                // bottom leaves the rectangle and skips to the last rows.
                if (img->GetFillOrigin() == UiImage::FillOrigin::Top) r.y += r.h * (1 - f);
                else src.y += sp->h - sh;
                r.h *= f;
                src.h = sh;
            }
            if (r.w <= 0 || r.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            // An image with a fill method is stretched as a plain quad even when it is marked as
            // sliced.
            if (img->IsSliced() && img->GetFillMethod() == UiImage::FillMethod::None) {
                DrawSliced(img, *sp, r, m);
                continue;
            }
            RasterQuad q;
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
            Submit(sp->texture, q);
        } else if (auto* txt = ComponentCast<UiText>(comp.get())) {
            DrawText(txt, m);
        }
    }
    // A scroll view shows its children only inside its window.
    auto* scroll = o->GetComponent<UiScrollView>();
    const PixelRect oldClip = mClip;
    if (scroll) {
        Rect r = scroll->GetLocalRect();
        // The canvas transform turns y over, so the lower corner has the larger window y. Taking
        // the minimum and the absolute length works for either direction.
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        int wx0 = static_cast<int>(std::floor(std::min(a.x, b.x))), wy0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
        int wx1 = wx0 + static_cast<int>(std::ceil(std::fabs(b.x - a.x)));
        int wy1 = wy0 + static_cast<int>(std::ceil(std::fabs(b.y - a.y)));
        // Intersecting with the current clip means a nested scroll view can only narrow the window
        // of the one around it.
        int x0 = std::max(wx0, mClip.x), y0 = std::max(wy0, mClip.y);
        int x1 = std::min(wx1, mClip.x + mClip.w), y1 = std::min(wy1, mClip.y + mClip.h);
        // Nothing below could show. The clip has not been changed yet, so there is nothing to
        // restore.
        if (x1 <= x0 || y1 <= y0) return;
        mClip = {x0, y0, x1 - x0, y1 - y0};
        mList.SetClip(&mClip);
    }
    for (size_t i = 0; i < o->GetChildCount(); ++i) DrawUiNode(o->GetChild(i), m);
    // Siblings drawn next must get the outer clip back, both in mClip, which Submit tests, and in
    // the list.
    if (scroll) {
        mClip = oldClip;
        mList.SetClip(&mClip);
    }
}

void SceneRenderer::DrawCanvas(SceneObject* root) {
    // The canvas root itself sits at the centre; its own transform is ignored.
    for (size_t i = 0; i < root->GetChildCount(); ++i) DrawUiNode(root->GetChild(i), mCanvasToScreen);
}

// Runs before any quad is gathered, because the list refers to textures by number and these are
// about to go. With mFont null, the next FontOfSize opens the new file and records its generation.
void SceneRenderer::FollowFontFile() {
    if (!mFont || mFontGeneration == FontLibrary::FontGeneration()) return;
    for (auto& [k, e] : mTextCache) TextureStore::Get().Remove(e.texture);
    mTextCache.clear();
    if (const FontLibrary* ttf = FontLibrary::Get()) ttf->CloseFont(mFont);
    mFont = nullptr;
    mFontSize = 0;
}

void SceneRenderer::Render(const std::vector<Scene*>& scenes, int windowW, int windowH) {
    ++mFrame;
    FollowFontFile();
    mView = ComputeViewport(windowW, windowH);
    float s = static_cast<float>(mView.w) / Canvas::REFERENCE_WIDTH;
    // Puts the canvas origin at the centre of the view and turns y to point up.
    mCanvasToScreen = Affine{s, 0, 0, -s, mView.x + mView.w * 0.5f, mView.y + mView.h * 0.5f};
    mList.Clear();
    // Everything stays inside the game area.
    mClip = {mView.x, mView.y, mView.w, mView.h};
    mList.SetClip(&mClip);
    DrawWorld(scenes);
    std::vector<std::pair<int, SceneObject*>> canvases;
    size_t seq = 0;
    for (Scene* sc : scenes)
        for (size_t i = 0; i < sc->GetRootCount(); ++i) {
            SceneObject* r = sc->GetRoot(i);
            if (auto* cv = r->GetComponent<Canvas>(); cv && r->IsActiveSelf())
                canvases.push_back({cv->GetSortOrder() * 10000 + static_cast<int>(seq++), r});
        }
    // Each sort value is the order times 10000 plus a running number: order 1 on the third canvas
    // found gives 10002. Canvases of equal order thus keep scene order, and higher ones are drawn
    // later, on top.
    std::sort(canvases.begin(), canvases.end());
    for (auto& [order, root] : canvases) DrawCanvas(root);
    mPainter->Paint(mList);
    mDrawCalls = static_cast<int>(mList.Batches().size());
    mQuadCount = static_cast<int>(mList.Quads().size());
    // Texts not drawn for a while give their textures back.
    if (mFrame % 120 == 0) {
        // Runs after Paint, so the list just painted still had its textures. A text last drawn in
        // frame 100 is 140 frames old at 240 and stays; at 360 it is 260 old and goes.
        for (auto it = mTextCache.begin(); it != mTextCache.end();) {
            if (mFrame - it->second.lastFrame > 240) {
                TextureStore::Get().Remove(it->second.texture);
                it = mTextCache.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace engine::sdl
