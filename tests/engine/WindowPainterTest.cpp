// SPDX-License-Identifier: MIT
// How a window's frames reach its renderer. On SDL's software renderer the
// frame is painted by the engine's rasterizer into one streaming texture;
// the picture must be exactly the one the headless painter makes (whose own
// pixels the rasterizer's tests pin down). A renderer with its own copy of
// each texture lets the pictures' pixels go.
#include "engine/DrawList.h"
#include "engine/sdl/ListPainter.h"
#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using engine::Color;
using engine::DrawList;
using engine::PixelRect;
using engine::RasterQuad;
using engine::sdl::PainterKind;
using engine::sdl::TextureStore;

namespace {

constexpr int W = 64, H = 48;

// An 8 x 8 picture of texels that all differ, opaque but for a see-through
// column and a clear corner.
int MakePicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t a = x == 6 ? 0x80u : 0xFFu;
            uint32_t c = engine::SoftwareRasterizer::Pack(static_cast<uint8_t>(30 * x + 20),
                                                          static_cast<uint8_t>(30 * y + 10),
                                                          static_cast<uint8_t>(200 - 20 * x), static_cast<uint8_t>(a));
            if (x == 0 && y == 7) c = 0;
            px[y * (s->pitch / 4) + x] = c;
        }
    return TextureStore::Get().Add(s);
}

// The picture's rectangle (whole by default) upright on x0..x1, y0..y1 (y down).
RasterQuad Upright(float x0, float y0, float x1, float y1, Color c = Color(1, 1, 1, 1), PixelRect src = {0, 0, 8, 8}) {
    RasterQuad q;
    q.src = src;
    q.corners[0] = {x0, y1};
    q.corners[1] = {x1, y1};
    q.corners[2] = {x1, y0};
    q.corners[3] = {x0, y0};
    for (auto& col : q.colors) col = c;
    return q;
}

// As the game draws: a ground of one texel stretched, pictures at one and
// two pixels a texel at whole-pixel places, mirrored, tinted and
// see-through, a turned one, a vertical gradient and a clipped run.
DrawList SmallScene(int picture) {
    DrawList list;
    list.Add(picture, Upright(0, 0, 64, 48, Color(0.4f, 0.5f, 0.9f, 1), {1, 1, 1, 1}));
    list.Add(picture, Upright(2, 2, 18, 18));
    RasterQuad mirrored = Upright(22, 2, 38, 18);
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    list.Add(picture, mirrored);
    list.Add(picture, Upright(40, 2, 48, 10));
    list.Add(picture, Upright(10, 10, 26, 26, Color(1, 0.5f, 0.5f, 0.6f)));
    RasterQuad turned;
    turned.src = {0, 0, 8, 8};
    turned.corners[0] = {44, 30};
    turned.corners[1] = {58, 24};
    turned.corners[2] = {52, 10};
    turned.corners[3] = {38, 16};
    for (auto& col : turned.colors) col = Color(1, 1, 1, 1);
    list.Add(picture, turned);
    RasterQuad shaded = Upright(4, 30, 36, 46, Color(1, 1, 1, 1), {2, 2, 1, 1});
    shaded.colors[2] = shaded.colors[3] = Color(0.2f, 0.2f, 1, 1);
    list.Add(picture, shaded);
    const PixelRect clip{40, 34, 12, 10};
    list.SetClip(&clip);
    list.Add(picture, Upright(36, 30, 52, 46));
    return list;
}

// An SDL software renderer drawing into a picture in memory, as it draws
// into a window; RGBA32, so its bytes compare with the headless painter's.
struct SoftwareTarget {
    explicit SoftwareTarget(Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    ~SoftwareTarget() {
        TextureStore::Get().DropTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // R, G, B bytes in memory, opaque, whatever the target's own format.
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out(static_cast<size_t>(W) * H);
        SDL_ConvertPixels(W, H, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          out.data(), W * 4);
        for (uint32_t& p : out) p |= 0xFF000000u;
        return out;
    }
};

std::vector<uint32_t> Opaque(std::vector<uint32_t> px) {
    for (uint32_t& p : px) p |= 0xFF000000u;
    return px;
}

class WindowPainter : public ::testing::Test {
protected:
    void SetUp() override { picture = MakePicture(); }
    void TearDown() override {
        TextureStore::Get().SetKeepPixels(true);
        TextureStore::Get().Remove(picture);
    }
    int picture = -1;
};

} // namespace

TEST(PainterChoice, OnlySdlsOwnSoftwareRendererIsPaintedByTheRasterizer) {
    const struct {
        const char* name;
        PainterKind kind;
    } cases[] = {
        {"software", PainterKind::Streaming}, {"opengl", PainterKind::Geometry},
        {"opengles2", PainterKind::Geometry}, {"opengles", PainterKind::Geometry},
        {"direct3d11", PainterKind::Geometry}, {"metal", PainterKind::Geometry},
        {"", PainterKind::Geometry},          {nullptr, PainterKind::Geometry},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::sdl::ChoosePainter(c.name), c.kind) << (c.name ? c.name : "(none)");
        // The rasterizer reads the pictures' pixels; a renderer's geometry does not.
        EXPECT_EQ(engine::sdl::PainterReadsPixels(c.kind), c.kind == PainterKind::Streaming);
    }
}

TEST_F(WindowPainter, SoftwareRendererShowsExactlyTheHeadlessPicture) {
    const DrawList list = SmallScene(picture);
    engine::sdl::SoftwarePainter headless(W, H);
    headless.Paint(list);
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(target.renderer, &info), 0);
    ASSERT_EQ(engine::sdl::ChoosePainter(info.name), PainterKind::Streaming);
    auto painter = engine::sdl::MakePainter(PainterKind::Streaming, target.renderer);
    // Twice: the second frame reuses the texture and repaints every pixel.
    painter->Paint(list);
    painter->Paint(list);
    const std::vector<uint32_t> expected = Opaque(headless.Pixels()), shown = target.Pixels();
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) differing += expected[i] != shown[i];
    EXPECT_EQ(differing, 0);
    // The scene is not one flat colour, so the match means something.
    EXPECT_NE(expected[static_cast<size_t>(8) * W + 8], expected[static_cast<size_t>(2) * W + 2]);
}

TEST_F(WindowPainter, AnotherPixelFormatOrASmallerTargetGivesTheSamePicture) {
    // A window's surface is usually B, G, R, X: the copy converts, exactly.
    const DrawList list = SmallScene(picture);
    engine::sdl::SoftwarePainter headless(W, H);
    headless.Paint(list);
    SoftwareTarget window(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(window.renderer, nullptr) << SDL_GetError();
    auto painter = engine::sdl::MakePainter(PainterKind::Streaming, window.renderer);
    painter->Paint(list);
    EXPECT_EQ(window.Pixels(), Opaque(headless.Pixels()));
    // On a smaller target (a window made smaller) it paints that size: the
    // part of the frame inside it, nothing past it.
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, W / 2, H / 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* halfRenderer = SDL_CreateSoftwareRenderer(half);
    ASSERT_NE(halfRenderer, nullptr);
    auto halfPainter = engine::sdl::MakePainter(PainterKind::Streaming, halfRenderer);
    halfPainter->Paint(list);
    std::vector<uint32_t> got(static_cast<size_t>(W / 2) * (H / 2));
    SDL_ConvertPixels(W / 2, H / 2, half->format->format, half->pixels, half->pitch, SDL_PIXELFORMAT_RGBA32, got.data(),
                      W / 2 * 4);
    const std::vector<uint32_t> whole = Opaque(headless.Pixels());
    int differing = 0;
    for (int y = 0; y < H / 2; ++y)
        for (int x = 0; x < W / 2; ++x)
            differing +=
                (got[static_cast<size_t>(y) * (W / 2) + x] | 0xFF000000u) != whole[static_cast<size_t>(y) * W + x];
    EXPECT_EQ(differing, 0);
    halfPainter.reset();
    SDL_DestroyRenderer(halfRenderer);
    SDL_FreeSurface(half);
}

TEST_F(WindowPainter, PixelsGoOnceTheTextureIsMadeOnlyWhenNotKept) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    TextureStore& store = TextureStore::Get();
    const size_t before = store.SurfaceBytes();
    ASSERT_NE(store.GetSurface(picture), nullptr);

    // Kept (the default): the rasterizer can still read them.
    ASSERT_NE(store.GetTexture(target.renderer, picture), nullptr);
    EXPECT_NE(store.GetSource(picture).pixels, nullptr);
    EXPECT_EQ(store.SurfaceBytes(), before);

    // Not kept: a picture whose texture is made lets its pixels go, one whose
    // texture is not made yet keeps them until it is.
    const int second = MakePicture();
    store.DropTextures();
    store.SetKeepPixels(false);
    ASSERT_NE(store.GetTexture(target.renderer, picture), nullptr);
    EXPECT_EQ(store.GetSurface(picture), nullptr);
    EXPECT_EQ(store.GetSource(picture).pixels, nullptr);
    EXPECT_TRUE(store.Has(picture)); // still drawn: the texture is all it needs
    EXPECT_NE(store.GetSurface(second), nullptr);
    EXPECT_EQ(store.SurfaceBytes(), before); // the second's 256 bytes in place of the first's
    // The same texture comes back on later draws.
    SDL_Texture* made = store.GetTexture(target.renderer, picture);
    EXPECT_EQ(store.GetTexture(target.renderer, picture), made);
    store.Remove(second);
    EXPECT_FALSE(store.Has(second));
    EXPECT_EQ(store.SurfaceBytes(), before - 256);
}
