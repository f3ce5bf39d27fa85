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

} // namespace engine::sdl
