// SPDX-License-Identifier: MIT
#include "engine/TextMeasure.h"

#include "engine/Ui.h"

#include "engine/sdl/FontLibrary.h"

#include <algorithm>

namespace engine {

TextExtent MeasureText(const std::string& text, int fontSize, float boxWidth, bool wrap, int windowScale) {
    TextExtent e;
    const sdl::FontLibrary* ttf = sdl::FontLibrary::Get();
    if (!ttf) return e;
    // Our own hold on the font library, taken once and kept: the one face
    // kept below stays valid when an application's end lets go of its hold.
    static const bool held = ttf->Init() == 0;
    if (!held) return e;
    const int px = std::max(1, fontSize * windowScale);
    // One face, kept and set to each size (as the renderer does): texts are
    // measured often (line breaking).
    // Opened again when the font file changes (the web build's whole font
    // came after its first one).
    static TTF_Font* font = nullptr;
    static unsigned generation = 0;
    static bool tried = false;
    if (tried && generation != sdl::FontLibrary::FontGeneration()) {
        if (font) ttf->CloseFont(font);
        font = nullptr;
        tried = false;
    }
    if (!tried) {
        tried = true;
        generation = sdl::FontLibrary::FontGeneration();
        font = ttf->OpenFont(sdl::FontLibrary::FontFile(), px);
    }
    if (!font || ttf->SetFontSize(font, px) != 0) return e;
    // The renderer's line breaks: CR LF, LF or CR alone, each one break.
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines += text[i];
        }
    }
    e.measured = true;
    if (!lines.empty()) {
        const int wrapPx = wrap ? std::max(1, static_cast<int>(boxWidth * static_cast<float>(windowScale))) : 0;
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surf = wrapPx > 0 || lines.find('\n') != std::string::npos
                                ? ttf->RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, wrapPx)
                                : ttf->RenderUTF8_Blended(font, lines.c_str(), white);
        if (surf) {
            e.width = static_cast<float>(surf->w) / static_cast<float>(windowScale);
            e.height = static_cast<float>(surf->h) / static_cast<float>(windowScale);
            SDL_FreeSurface(surf);
        } else {
            e.measured = false;
        }
    }
    return e;
}

TextExtent MeasureText(const UiText& text, int windowScale) {
    return MeasureText(text.GetText(), text.GetFontSize(), text.GetSize().x, text.GetWrap(), windowScale);
}

} // namespace engine
