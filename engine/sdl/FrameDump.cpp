// SPDX-License-Identifier: MIT
#include "engine/sdl/FrameDump.h"

#include "engine/sdl/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine::sdl {

namespace {
// Turns a finished draw list into a text file and one bitmap per picture, in two passes over the
// batches. The first pass saves each picture and gives it a number; the second writes clip changes
// and quads and looks those numbers up, so it relies on the first having met every texture. Colour
// channels are clamped and rounded on the way out: 0.5 becomes 128. A failure returns false with
// the reason in error and leaves the files written so far in place.
int ToByte(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }
} // namespace

bool WriteFrameDump(const DrawList& list, int width, int height, const std::string& dir, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error, and the call returns false for it, so ec is tested
    // and not the result.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot make " + dir + ": " + ec.message();
        return false;
    }
    std::ofstream out(dir + "/frame.txt");
    if (!out) {
        error = "cannot write " + dir + "/frame.txt";
        return false;
    }
    out << "frame " << width << " " << height << "\n";
    // Pictures are numbered in the order the frame first uses them.
    std::map<int, int> numberOf;
    const TextureStore& store = TextureStore::Get();
    for (const DrawBatch& b : list.Batches()) {
        if (numberOf.count(b.texture)) continue;
        SDL_Surface* s = store.GetSurface(b.texture);
        if (!s) {
            error = "the pixels of picture " + std::to_string(b.texture) + " are no longer kept";
            return false;
        }
        // The size before the insertion is the next free number: 0 for the first picture, then 1,
        // 2 and so on.
        const int n = static_cast<int>(numberOf.size());
        const std::string file = "picture-" + std::to_string(n) + ".bmp";
        if (SDL_SaveBMP(s, (dir + "/" + file).c_str()) != 0) {
            error = "cannot write " + file + ": " + SDL_GetError();
            return false;
        }
        numberOf[b.texture] = n;
        out << "picture " << n << " " << file << "\n";
    }
    bool clipped = false;
    PixelRect clip;
    bool first = true;
    for (const DrawBatch& b : list.Batches()) {
        // The first batch gets a clip line even when it is unclipped; later ones only on a change.
        // Unclipped, clip A, clip A, unclipped gives three lines: none, A, none.
        if (first || b.clipped != clipped || (b.clipped && !(b.clip == clip))) {
            if (b.clipped) out << "clip " << b.clip.x << " " << b.clip.y << " " << b.clip.w << " " << b.clip.h << "\n";
            else out << "clip none\n";
            clipped = b.clipped;
            clip = b.clip;
            first = false;
        }
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            const RasterQuad& q = list.Quads()[i];
            out << "quad " << numberOf[b.texture] << " " << q.src.x << " " << q.src.y << " " << q.src.w << " "
                << q.src.h;
            for (const Vec2& c : q.corners) out << " " << c.x << " " << c.y;
            for (const Color& c : q.colors)
                out << " " << ToByte(c.r) << " " << ToByte(c.g) << " " << ToByte(c.b) << " " << ToByte(c.a);
            out << "\n";
        }
    }
    // Closing flushes the buffer, so a full disk may show only here; a write that failed earlier
    // has left the stream failed too.
    out.close();
    if (!out) {
        error = "cannot write " + dir + "/frame.txt";
        return false;
    }
    return true;
}

} // namespace engine::sdl
