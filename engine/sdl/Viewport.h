// SPDX-License-Identifier: MIT
#pragma once

namespace engine::sdl {

struct Viewport {
    int x = 0, y = 0, w = 0, h = 0; // window pixels
    float factor = 1.0f;            // window pixels per interface pixel
    int scale = 1;                  // the factor's whole part, at least 1
};

// A whole factor is used when it is at least this share of the largest
// factor that fits.
inline constexpr float WHOLE_FACTOR_SHARE = 0.8f;

// Where the 270 x 480 canvas goes in a window: centred, letter-boxed, by a
// whole factor where one fills the window well, else by the largest factor
// that fits.
Viewport ComputeViewport(int windowW, int windowH);

// Room kept above a window for its title bar when it opens.
inline constexpr int TITLE_BAR_ROOM = 40;

// The size a window opens at on a display whose usable area (less the task
// bars) is usableW x usableH: the canvas as ComputeViewport draws it in
// that area, less room for the title bar, so the window is as large as the
// display allows and shows the game without bars. Larger or smaller than
// the default 540 x 960 as the display is.
void OpeningWindowSize(int usableW, int usableH, int& w, int& h);

} // namespace engine::sdl
