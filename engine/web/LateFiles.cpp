// SPDX-License-Identifier: MIT
// The page tells the game when the files it loads after the start (the
// music and the whole font, in a package of their own) are in the file
// system.
#include "engine/DebugLog.h"
#include "engine/Sound.h"
#include "engine/sdl/FontLibrary.h"

#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void tocklark_late_files_arrived() {
    engine::DebugLog::Write("page: the late files are in");
    engine::SoundBackend::Current().LateFilesArrived();
    engine::sdl::FontLibrary::LookForFullFont();
}
