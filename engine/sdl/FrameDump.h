// SPDX-License-Identifier: MIT
#pragma once
// A drawn frame written out as plain files, for programs outside the game
// that draw the same quads (the bare SDL2 baseline of the benchmarks):
// frame.txt lists the quads in drawing order, picture-N.bmp holds each
// picture the frame draws from. Engine-internal.
//
// frame.txt, one item a line:
//   frame W H                      the target's size in pixels
//   picture N FILE                 picture N is in FILE (beside frame.txt)
//   clip X Y W H  |  clip none     the rectangle the quads after it stay in
//   quad N SX SY SW SH  X0 Y0 X1 Y1 X2 Y2 X3 Y3  R G B A (x4)
// Corners and colours are as in RasterQuad (lower-left, lower-right,
// upper-right, upper-left of the source; colour channels 0 to 255).
#include "engine/DrawList.h"

#include <string>

namespace engine::sdl {

// Writes the list into dir (made if missing); false, with why, when a file
// cannot be written or a picture's pixels are no longer kept.
bool WriteFrameDump(const DrawList& list, int width, int height, const std::string& dir, std::string& error);

} // namespace engine::sdl
