// SPDX-License-Identifier: MIT
#include "engine/sdl/Viewport.h"

#include "engine/Ui.h"

#include <algorithm>

namespace engine::sdl {

Viewport ComputeViewport(int windowW, int windowH) {
    Viewport v;
    windowW = std::max(0, windowW);
    windowH = std::max(0, windowH);
    const float fit = std::max(0.01f, std::min(static_cast<float>(windowW) / Canvas::REFERENCE_WIDTH,
                                               static_cast<float>(windowH) / Canvas::REFERENCE_HEIGHT));
    // Whole factors keep every pixel square; one is taken when it fills most
    // of the window, else the game is drawn as large as it fits.
#ifdef TOCKLARK_WEB
    // A phone's page: the game fills the width (or the height) whatever the
    // factor; at a phone's pixel density uneven pixel rows do not show.
    v.factor = fit;
#else
    const int whole = static_cast<int>(fit);
    v.factor = whole >= 1 && whole >= fit * WHOLE_FACTOR_SHARE ? static_cast<float>(whole) : fit;
#endif
    v.scale = std::max(1, static_cast<int>(v.factor));
    v.w = std::min(windowW, static_cast<int>(Canvas::REFERENCE_WIDTH * v.factor + 0.5f));
    v.h = std::min(windowH, static_cast<int>(Canvas::REFERENCE_HEIGHT * v.factor + 0.5f));
    v.x = (windowW - v.w) / 2;
    v.y = (windowH - v.h) / 2;
    return v;
}

void OpeningWindowSize(int usableW, int usableH, int& w, int& h) {
    if (usableW <= 0 || usableH - TITLE_BAR_ROOM <= 0) return;
    const Viewport fit = ComputeViewport(usableW, usableH - TITLE_BAR_ROOM);
    if (fit.w <= 0 || fit.h <= 0) return;
    w = fit.w;
    h = fit.h;
}

} // namespace engine::sdl
