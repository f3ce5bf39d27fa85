// SPDX-License-Identifier: MIT
#include "engine/Resources.h"

#include "engine/DebugLog.h"
#include "engine/Sound.h"
#include "engine/sdl/MixerLibrary.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SoundPrefetch.h"
#include "engine/sdl/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace engine {
namespace {
std::string& AssetDir() {
    static std::string dir;
    return dir;
}
// The caches are never destroyed: an application kept in a static (the
// benchmarks') goes after the function statics and still gives its sounds'
// samples back, and its objects may still hold the pictures.
std::map<std::string, std::unique_ptr<SpriteSheet>>& Sheets() {
    static auto* m = new std::map<std::string, std::unique_ptr<SpriteSheet>>();
    return *m;
}
std::map<std::string, std::unique_ptr<Sprite>>& Pictures() {
    static auto* m = new std::map<std::string, std::unique_ptr<Sprite>>();
    return *m;
}
std::map<std::string, std::unique_ptr<SoundClip>>& Sounds() {
    static auto* m = new std::map<std::string, std::unique_ptr<SoundClip>>();
    return *m;
}

// Resource paths are relative names inside the asset folder.
bool PathIsSafe(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    // Whole path parts are compared, so a name like a..b passes while a/../b is refused.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// True when every pixel of the rectangle has alpha 0. The surface must have four bytes a pixel
// with alpha in the last one. Parts beyond the right or bottom edge are not read and count as
// empty.
bool RectIsEmpty(SDL_Surface* s, int x, int y, int w, int h) {
    if (!s) return true;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int j = y; j < y + h && j < s->h; ++j)
        for (int i = x; i < x + w && i < s->w; ++i)
            if (px[j * s->pitch + i * 4 + 3] != 0) return false;
    return true;
}
} // namespace

namespace {
// Erasing returns the next position, so the loop steps on by itself only over entries it keeps.
template <class Map> void ForgetMisses(Map& cache) {
    for (auto it = cache.begin(); it != cache.end();) it = it->second ? std::next(it) : cache.erase(it);
}
} // namespace

void Resources::SetAssetDir(const std::string& dir) {
    if (dir == AssetDir()) return;
    AssetDir() = dir;
    // What was missing in the old folder may well be in the new one; what
    // was loaded stays (its pictures are in the texture store).
    ForgetMisses(Sheets());
    ForgetMisses(Pictures());
    ForgetMisses(Sounds());
}
const std::string& Resources::GetAssetDir() { return AssetDir(); }

const SpriteSheet* Resources::LoadSheet(const std::string& path) {
    auto& cache = Sheets();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<SpriteSheet> sheet;
    if (PathIsSafe(path)) {
        std::string base = AssetDir() + "/" + path;
        SDL_Surface* surface = sdl::ReadPng(base + ".png");
        std::ifstream slices(base + ".txt");
        if (surface && slices) {
            int id = sdl::TextureStore::Get().Add(surface);
            SDL_Surface* rgba = sdl::TextureStore::Get().GetSurface(id);
            sheet = std::make_unique<SpriteSheet>();
            sheet->path = path;
            std::string line;
            while (std::getline(slices, line)) {
                std::istringstream ls(line);
                Sprite s;
                if (!(ls >> s.x >> s.y >> s.w >> s.h)) continue;
                s.texture = id;
                s.empty = RectIsEmpty(rgba, s.x, s.y, s.w, s.h);
                sheet->sprites.push_back(s);
            }
            sdl::TextureStore::Get().PixelsRead(id);
        } else if (surface) {
            SDL_FreeSurface(surface);
        }
    }
    if (!sheet) DebugLog::Write("resources: no sprite sheet '" + path + "'");
    const SpriteSheet* raw = sheet.get();
    cache[path] = std::move(sheet); // a miss is remembered too
    return raw;
}

const Sprite* Resources::LoadPicture(const std::string& path) {
    auto& cache = Pictures();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (PathIsSafe(path)) {
        SDL_Surface* surface = sdl::ReadPng(AssetDir() + "/" + path + ".png");
        if (surface) {
            int w = surface->w, h = surface->h;
            int id = sdl::TextureStore::Get().Add(surface);
            if (id >= 0) {
                sprite = std::make_unique<Sprite>();
                sprite->texture = id;
                sprite->w = w;
                sprite->h = h;
                sdl::TextureStore::Get().PixelsRead(id);
            }
        }
    }
    if (!sprite) DebugLog::Write("resources: no picture '" + path + "'");
    const Sprite* raw = sprite.get();
    cache[path] = std::move(sprite);
    return raw;
}

// Each value holds red in its highest byte and alpha in its lowest: 0xFF8000FF is written as the
// bytes 255, 128, 0, 255. Bad sizes, too few values or a failed surface give back a default
// Sprite.
Sprite Resources::MakeTexture(int width, int height, const std::vector<unsigned>& rgba) {
    Sprite s;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width * height)) return s;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return s;
    auto* px = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned c = rgba[y * width + x];
            // Rows are stepped by the surface's pitch, which may be larger than width * 4.
            uint8_t* p = px + y * surface->pitch + x * 4;
            p[0] = (c >> 24) & 0xFF;
            p[1] = (c >> 16) & 0xFF;
            p[2] = (c >> 8) & 0xFF;
            p[3] = c & 0xFF;
        }
    s.texture = sdl::TextureStore::Get().Add(surface);
    s.w = width;
    s.h = height;
    return s;
}

// Made on the first call and shared from then on; callers tint it to draw plain coloured
// rectangles.
const Sprite* Resources::WhiteSprite() {
    static Sprite white = MakeTexture(1, 1, {0xFFFFFFFFu});
    return &white;
}

bool Resources::LoadText(const std::string& path, std::string& out) {
    out.clear();
    if (!PathIsSafe(path)) return false;
    // The name with .txt is tried before the bare name, so "a" finds a.txt even if a file called a
    // exists. Binary mode keeps line breaks as they are in the file.
    for (const char* ext : {".txt", ""}) {
        std::ifstream in(AssetDir() + "/" + path + ext, std::ios::binary);
        if (in) {
            std::ostringstream ss;
            ss << in.rdbuf();
            out = ss.str();
            return true;
        }
    }
    DebugLog::Write("resources: no text '" + path + "'");
    return false;
}

namespace {
// The mixer, when the audio device is open.
const sdl::MixerLibrary* OpenDevice() {
    int freq = 0;
    Uint16 fmt = 0;
    int ch = 0;
    const sdl::MixerLibrary* mix = sdl::MixerLibrary::IfLoaded();
    return mix && mix->QuerySpec(&freq, &fmt, &ch) ? mix : nullptr;
}

// The samples of a sound file, when the audio device is open (never while
// the short sounds' thread decodes one).
void* LoadChunk(const std::string& file) {
    return OpenDevice() ? sdl::SoundPrefetch::Decode(file) : nullptr;
}

// The files that come after the start (the web build loads its music once
// the game runs): the asset folder's late-files.txt, one path a line,
// relative to the folder. Read when the folder is first asked for a sound.
bool IsLateFile(const std::string& relative) {
    static std::string listedFor;
    static std::vector<std::string> late;
    if (listedFor != AssetDir()) {
        listedFor = AssetDir();
        late.clear();
        std::ifstream in(AssetDir() + "/late-files.txt");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) late.push_back(line);
        }
    }
    return std::find(late.begin(), late.end(), relative) != late.end();
}

std::string SoundFile(const std::string& path) {
    for (const char* ext : {".ogg", ".wav"}) {
        std::string f = AssetDir() + "/" + path + ext;
        if (std::filesystem::exists(f)) return f;
    }
    // Not here yet, but coming: the clip streams it once it is.
    if (IsLateFile(path + ".ogg")) return AssetDir() + "/" + path + ".ogg";
    return "";
}

bool IsCompressed(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
}
} // namespace

// Also the compressed clips' samples that the mixer back end decoded.
void sdl::FreeLoadedSounds() {
    const sdl::MixerLibrary* mix = sdl::MixerLibrary::IfLoaded();
    for (auto& [path, clip] : Sounds())
        if (clip && clip->GetChunk()) {
            if (mix) mix->FreeChunk(static_cast<Mix_Chunk*>(clip->GetChunk()));
            clip->SetChunk(nullptr);
        }
}

const SoundClip* Resources::LoadSound(const std::string& path) {
    auto& cache = Sounds();
    auto it = cache.find(path);
    if (it != cache.end()) {
        // Loaded before the device opened (or after an earlier one closed).
        // A compressed clip waits for its first play instead.
        if (SoundClip* clip = it->second.get(); clip && !clip->GetChunk() && clip->GetFile().empty() && OpenDevice())
            if (const std::string file = SoundFile(path); !file.empty()) clip->SetChunk(LoadChunk(file));
        return it->second.get();
    }
    std::unique_ptr<SoundClip> clip;
    if (PathIsSafe(path)) {
        if (const std::string file = SoundFile(path); IsCompressed(file)) {
            // Decoded (or streamed) by the mixer back end when it is first
            // played, on the device it plays on.
            clip = std::make_unique<SoundClip>(path, nullptr, file);
        } else if (!file.empty()) {
            // Only with the audio device open (a window's) does a clip get
            // its samples; headless runs keep the clip without them.
            clip = std::make_unique<SoundClip>(path, LoadChunk(file));
        }
    }
    if (!clip) DebugLog::Write("resources: no sound '" + path + "'");
    const SoundClip* raw = clip.get();
    cache[path] = std::move(clip);
    return raw;
}

} // namespace engine
